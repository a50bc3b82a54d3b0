#pragma once
// The vault's document commands: import a picked file, write bytes, list,
// read, open, bin, and the record folder's path and opening. `racine` is the
// optional vault root, `sous_dossier` the record's folder key as received.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coffre/ecriture_atomique.hpp"
#include "commun/resultat.hpp"
#include "plateforme/systeme.hpp"

namespace orv::coffre {

using Racine = std::optional<std::string>;

// Copies the regular file `source` into the record folder under the first
// free name made from `nom_cible`; gives the name used. Prepares the folder,
// its marker and the notice first. Everything created in the vault is the
// user's alone (folders 0700, files 0600).
Resultat<std::string> importer_document(const plateforme::Systeme& systeme, const std::string& source,
                                        std::string_view sous_dossier, std::string_view nom_cible,
                                        const Racine& racine);

// Stores `octets` under the cleaned `nom`, or leaves the file there when it
// already holds exactly these bytes, or else takes the first numbered free name.
Resultat<std::string> ecrire_document_coffre(const plateforme::Systeme& systeme,
                                             std::string_view sous_dossier, std::string_view nom,
                                             std::span<const std::uint8_t> octets, const Racine& racine,
                                             const Pause& pause = pause_reelle);

// A record's vault document as the backup run copied it into its own folder.
struct PieceSauvegardee {
  std::uint64_t taille = 0;            // 0: an empty document, not copied
  std::uint32_t empreinte = 0;         // the CRC-32 of the bytes read
  std::optional<std::string> fichier;  // the name stored under; none when the copy failed
  std::string erreur;                  // why the copy failed
};

// The name, size and CRC-32 the record's last backup stored a document under.
struct PiecePrecedente {
  std::string fichier;
  std::uint64_t taille = 0;
  std::uint32_t empreinte = 0;
};

// Reads the vault document `nom` once and stores those very bytes, as
// ecrire_document_coffre does, into the same record folder under the backup's
// documents root: under `precedente`'s name when its size and CRC-32 are the
// bytes', else under `nom`. Fails only when the vault document cannot be read;
// a failed copy is reported in the result, with the size and CRC-32 read.
Resultat<PieceSauvegardee> copier_document_sauvegarde(const plateforme::Systeme& systeme,
                                                      std::string_view sous_dossier, std::string_view nom,
                                                      const Racine& racine,
                                                      const std::string& racine_sauvegarde,
                                                      const std::optional<PiecePrecedente>& precedente,
                                                      const Pause& pause = pause_reelle);

// The record folder's visible documents (regular files, UTF-8 names not
// starting with "." and not a write's temporary file), in folder order;
// empty when the folder is absent, an error when it cannot be reached.
// Stale temporary files are removed on the way.
Resultat<std::vector<std::string>> lister_documents_coffre(const plateforme::Systeme& systeme,
                                                           std::string_view sous_dossier,
                                                           const Racine& racine);

// At most kTailleMaxLecture bytes of a regular file.
Resultat<std::vector<std::uint8_t>> lire_document_coffre(const plateforme::Systeme& systeme,
                                                         std::string_view sous_dossier, std::string_view nom,
                                                         const Racine& racine);

Resultat<void> ouvrir_document(plateforme::Systeme& systeme, std::string_view sous_dossier,
                               std::string_view nom, const Racine& racine);

// A document already gone counts as binned; a folder is never binned.
Resultat<void> corbeille_document(plateforme::Systeme& systeme, std::string_view sous_dossier,
                                  std::string_view nom, const Racine& racine);

// The record folder's path; nothing is created.
Resultat<std::string> chemin_coffre(const plateforme::Systeme& systeme, std::string_view sous_dossier,
                                    const Racine& racine);

// Creates the record folder (marked when the key is not blank) and the root's
// notice, then shows the folder in the file manager.
Resultat<void> ouvrir_coffre(plateforme::Systeme& systeme, std::string_view sous_dossier,
                             const Racine& racine);

}  // namespace orv::coffre
