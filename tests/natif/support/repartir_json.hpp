#pragma once
// Runs one command from a JSON body text through the dispatcher, as the bridge does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "commandes/repartir_commande.hpp"

namespace orv::test {

inline commandes::Reponse repartir_json(commandes::Contexte& contexte, std::string nom,
                                        std::string_view corps) {
  auto requete = commandes::lire_requete_json(std::move(nom), corps);
  EXPECT_TRUE(requete) << requete.error();
  if (!requete) return commandes::Reponse{};
  auto reponse = commandes::repartir_commande(*requete, contexte);
  EXPECT_TRUE(reponse) << "not dispatched";
  return reponse ? *reponse : commandes::Reponse{};
}

// A body of a table of cases in which "@" stands for a folder of the test.
inline std::string avec_dossier(std::string corps, const std::filesystem::path& dossier) {
  for (std::size_t i; (i = corps.find('@')) != std::string::npos;) corps.replace(i, 1, dossier.string());
  return corps;
}

}  // namespace orv::test
