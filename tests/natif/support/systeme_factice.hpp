#pragma once
// A platform that records what the commands ask of it, with folders and a
// clock set by the test.
#include <map>
#include <vector>

#include "plateforme/systeme.hpp"

namespace orv::test {

class SystemeFactice : public plateforme::Systeme {
 public:
  std::map<plateforme::DossierConnu, std::filesystem::path> dossiers;
  std::chrono::system_clock::time_point horloge{};
  std::vector<std::string> adresses_ouvertes;
  std::vector<std::filesystem::path> chemins_ouverts;
  std::vector<std::filesystem::path> mis_a_la_corbeille;
  std::string erreur_ouverture;  // when set, opening fails with this text
  std::string erreur_corbeille;  // when set, the recycle bin fails with this text

  Resultat<std::filesystem::path> dossier_connu(plateforme::DossierConnu d) const override {
    auto it = dossiers.find(d);
    if (it == dossiers.end()) return echec(plateforme::kCheminInconnu);
    return it->second;
  }
  Resultat<void> ouvrir_adresse(const std::string& adresse) override {
    if (!erreur_ouverture.empty()) return echec(erreur_ouverture);
    adresses_ouvertes.push_back(adresse);
    return {};
  }
  Resultat<void> ouvrir_chemin(const std::filesystem::path& chemin) override {
    if (!erreur_ouverture.empty()) return echec(erreur_ouverture);
    chemins_ouverts.push_back(chemin);
    return {};
  }
  Resultat<void> mettre_a_la_corbeille(const std::filesystem::path& chemin) override {
    if (!erreur_corbeille.empty()) return echec(erreur_corbeille);
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
    if (ec) return echec(texte_erreur_systeme(ec));
    mis_a_la_corbeille.push_back(chemin);
    return {};
  }
  std::chrono::system_clock::time_point maintenant() const override { return horloge; }
};

}  // namespace orv::test
