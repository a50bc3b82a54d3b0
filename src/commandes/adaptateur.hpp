#pragma once
// Turns a body's value-or-error result into the command's reply.
#include <utility>

#include "commandes/encodage.hpp"
#include "commandes/requete.hpp"

namespace orv::commandes {

template <class T, class Encodeur>
Reponse repondre(Resultat<T>&& resultat, Encodeur encoder) {
  if (!resultat) return echec(std::move(resultat.error()));
  return encoder(*resultat);
}

inline Reponse repondre(Resultat<void>&& resultat) {
  if (!resultat) return echec(std::move(resultat.error()));
  return encoder_rien();
}

}  // namespace orv::commandes
