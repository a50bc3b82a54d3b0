#pragma once
// Runs one command from a JSON body text through the dispatcher, as the bridge does.
#include <gtest/gtest.h>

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

}  // namespace orv::test
