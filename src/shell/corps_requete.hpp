#pragma once
// Reading a bridge request's body. The web view tells no length for the
// requests of the program's own scheme, so the bridge script announces each
// body's length in bytes itself. A body that ends before that length (the
// page went away, the web view's reader failed) is not a shorter file to
// write: it fails the request.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commun/resultat.hpp"

namespace orv::shell {

// Reads at most `taille` bytes into `tampon`: the number read, 0 at the end,
// or the read's error text.
using LireBloc = std::function<Resultat<std::size_t>(char* tampon, std::size_t taille)>;

// A header's decimal number (digits only), or no value.
std::optional<std::uint64_t> nombre_entete(std::optional<std::string_view> texte);

// The header in which the bridge script announces the body's length.
inline constexpr std::string_view kEnteteLongueur = "x-orv-longueur";

// The whole body, which must be exactly `annoncee` bytes long (the header's
// text, a decimal number). No reader means an empty body.
Resultat<std::string> lire_corps(const LireBloc& lire, std::optional<std::string_view> annoncee);

}  // namespace orv::shell
