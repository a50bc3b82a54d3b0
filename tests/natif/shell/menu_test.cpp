/*
 * Checks the menu bar's content and starting states, the scripts that menu items run in the page,
 * and the switching of the three edit items that depend on an open file. Positions in the bar and
 * script texts are compared exactly, so a new entry or a reworded script must be reflected here.
 */
#include "shell/menu.hpp"

#include <gtest/gtest.h>

namespace orv::shell {
namespace {

class ElementFactice : public plateforme::ElementMenu {
 public:
  explicit ElementFactice(bool echoue = false) : echoue_(echoue) {}
  Resultat<void> activer(bool a) override {
    // A refusal leaves `actif_` as it was, so a test can tell a failed change from one that was
    // made.
    if (echoue_) return echec("changement refusé");
    actif_ = a;
    return {};
  }
  bool actif() const override { return actif_; }

 private:
  bool echoue_;
  bool actif_ = false;
};

TEST(Menu, BarreDansLOrdreAvecLesEtatsDeDepart) {
  auto barre = barre_menu();
  ASSERT_EQ(barre.size(), 4u);
  EXPECT_EQ(barre[0].texte, "Fichier");
  EXPECT_EQ(barre[1].texte, "Édition");
  EXPECT_EQ(barre[2].texte, "Affichage");
  EXPECT_EQ(barre[3].texte, "Aide");
  const auto& edition = barre[1].entrees;
  ASSERT_EQ(edition.size(), 9u);
  EXPECT_EQ(edition[3].texte, "Récupérer une version antérieure\xE2\x80\xA6");
  for (int i : {0, 1, 3}) EXPECT_FALSE(edition[i].actif);
  EXPECT_EQ(edition[2].genre, plateforme::EntreeMenu::Genre::Separateur);
  EXPECT_EQ(edition[8].texte, "Tout sélectionner");
  EXPECT_EQ(barre[3].entrees[0].texte, "À propos de ORV Lumesse");
  EXPECT_TRUE(barre[2].entrees[0].actif);
}

TEST(Menu, ScriptsDesElementsIdentifies) {
  // dispatchEvent returns false when a listener cancels a cancelable event, so the page can
  // prevent the reload by calling preventDefault.
  EXPECT_EQ(script_evenement_menu("recharger"),
            "window.dispatchEvent(new CustomEvent('app:recharger', { cancelable: true })) && "
            "window.location.reload()");
  EXPECT_EQ(script_evenement_menu("aide-apropos"), "window.dispatchEvent(new CustomEvent('app:apropos'))");
  EXPECT_EQ(script_evenement_menu("edition-recuperer"),
            "window.dispatchEvent(new CustomEvent('app:recuperer'))");
  for (const char* autre : {"", "Recharger", "recharger ", "quitter"})
    EXPECT_EQ(script_evenement_menu(autre), std::nullopt);
}

TEST(Menu, MenuDossierOuvertBasculeLesTroisEtSArreteALaPremiereErreur) {
  auto a = std::make_shared<ElementFactice>(), r = std::make_shared<ElementFactice>(),
       v = std::make_shared<ElementFactice>();
  MenuEdition etat{a, r, v};
  ASSERT_TRUE(menu_dossier_ouvert(etat, true));
  // The repeated call shows that the state is set, not toggled.
  ASSERT_TRUE(menu_dossier_ouvert(etat, true));
  EXPECT_TRUE(a->actif() && r->actif() && v->actif());
  ASSERT_TRUE(menu_dossier_ouvert(etat, false));
  EXPECT_FALSE(a->actif() || r->actif() || v->actif());

  auto casse = std::make_shared<ElementFactice>(true);
  MenuEdition partiel{a, casse, v};
  auto rep = menu_dossier_ouvert(partiel, true);
  ASSERT_FALSE(rep);
  EXPECT_EQ(rep.error(), "changement refusé");
  // The items are changed in order with no rollback: the first stays active, the second fails and
  // the third is not reached.
  EXPECT_TRUE(a->actif());
  EXPECT_FALSE(v->actif());
}

}  // namespace
}  // namespace orv::shell
