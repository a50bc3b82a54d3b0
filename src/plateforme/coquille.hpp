#pragma once
// The desktop application shell as the program's logic sees it: the main
// window and its web view, the menu, the bridge requests of the page and a
// timer on the event loop. plateforme/gtk implements it; tests use fakes.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commun/resultat.hpp"
#include "plateforme/menu.hpp"
#include "plateforme/systeme.hpp"

namespace orv::config {
struct AppContext;
}

namespace orv::plateforme {

template <class T>
using Rappel = std::function<void(Resultat<T>)>;

struct FiltreFichiers {
  std::string nom;
  std::vector<std::string> extensions;
};

struct DemandeMessage {
  enum class Genre { Info, Avertissement, Erreur };
  enum class Boutons { Ok, OkAnnuler, OuiNon };
  std::string message;
  std::string titre;
  Genre genre = Genre::Info;
  Boutons boutons = Boutons::Ok;
  std::string libelle_ok;
  std::string libelle_annuler;
};

// Where a file dialog opens: an existing folder, or none (the dialog's own choice).
struct DemandeOuverture {
  std::string titre;
  bool dossier = false;
  bool plusieurs = false;
  std::optional<std::filesystem::path> dossier_initial;
  std::vector<FiltreFichiers> filtres;
};

struct DemandeEnregistrement {
  std::string titre;
  std::optional<std::filesystem::path> dossier_initial;
  std::string nom_initial;
  std::vector<FiltreFichiers> filtres;
};

class Fenetre {
 public:
  virtual ~Fenetre() = default;
  // Runs a script in the page without waiting for it; its outcome is ignored.
  virtual void evaluer_script(const std::string& script) = 0;
  virtual Resultat<void> sortir_de_la_reduction() = 0;
  virtual Resultat<void> montrer() = 0;
  virtual Resultat<void> prendre_le_focus() = 0;
  virtual Resultat<void> detruire() = 0;
  virtual Resultat<void> regler_zoom(double facteur) = 0;
  // The dialogs answer later, on the main thread: true when OK/Yes was chosen;
  // the chosen paths; no value when the dialog was dismissed.
  virtual void dialogue_message(const DemandeMessage& demande, Rappel<bool> rappel) = 0;
  virtual void dialogue_ouvrir(const DemandeOuverture& demande,
                               Rappel<std::optional<std::vector<std::string>>> rappel) = 0;
  virtual void dialogue_enregistrer(const DemandeEnregistrement& demande,
                                    Rappel<std::optional<std::string>> rappel) = 0;
};

// A bridge request of the page, as the web view delivered it.
struct RequetePont {
  std::string nom;
  std::string type_contenu;
  std::vector<std::pair<std::string, std::string>> entetes;
  // The body, read by the bridge when it takes the request: at most `taille`
  // bytes into `tampon`, the number read (0 at the end) or the error text.
  // No reader: no body.
  std::function<Resultat<std::size_t>(char* tampon, std::size_t taille)> lire_corps;
  std::string libelle_fenetre;
  bool page_locale = false;
  // Called exactly once, this or `repondre_octets`: the reply's JSON text, or
  // the error text.
  std::function<void(Resultat<std::string>)> repondre;
  // A successful reply of raw bytes (sent as "application/octet-stream").
  std::function<void(std::string octets)> repondre_octets;
};

using ElementsMenu = std::map<std::string, std::shared_ptr<ElementMenu>, std::less<>>;

// What the program hands to the shell before it runs.
struct Enregistrements {
  // A second launch of the program reached this instance.
  std::function<void()> sur_seconde_instance;
  // Every bridge request, in arrival order, on the main thread.
  std::function<void(RequetePont)> repartir;
  // A load of the page begins: the bridge script to inject at its document
  // start (into the program's own pages only, never into another document).
  std::function<std::string()> script_de_page;
  // The setup step, run once the main window exists.
  std::function<Resultat<void>()> preparer;
  // The user asked to close the window; true when the page takes it over.
  std::function<bool()> fermeture_demandee;
  // Files dragged over or dropped on the window ("enter", "over", "leave", "drop").
  std::function<void(std::string_view genre, const std::vector<std::string>& chemins)> glisser_deposer;
};

// What a test run or the development build may change in the shell. Only
// those builds of the executable ever set any of it; in the product
// everything stays as here.
struct ReglagesEssai {
  bool automatisation = false;          // the window may be driven through WebDriver
  std::string identifiant_application;  // another application identifier; empty: the real one
  std::string script;                   // a script run once in the page after its first load
  std::string impression;               // a PDF file the print dialog proposes to print to
  bool console = false;                 // the page's console messages on standard output
  std::string panne;                    // the start-up step made to fail
  // Development build only: the page's files come from this local server
  // (hot reload of the interface) instead of the executable.
  std::string serveur_developpement;
};

class Coquille {
 public:
  virtual ~Coquille() = default;
  virtual Fenetre* fenetre(std::string_view libelle) = 0;
  // Installs the application menu; gives the handles of the identified items.
  virtual Resultat<ElementsMenu> installer_menu(
      const BarreMenu& barre, std::function<void(std::string_view identifiant)> sur_evenement) = 0;
  // Runs `action` on the main thread after `delai`.
  virtual void programmer(std::chrono::milliseconds delai, std::function<void()> action) = 0;
  // Runs `action` on the main thread as soon as it is free, in the order
  // posted; may be called from any thread.
  virtual void poster(std::function<void()> action) = 0;
  virtual Systeme& systeme() = 0;
  // Runs the event loop until the application ends; the process exit status.
  virtual int executer() = 0;
};

// Builds the real shell. A failure here is fatal for the program.
Resultat<std::unique_ptr<Coquille>> creer_coquille(const config::AppContext& contexte,
                                                   Enregistrements enregistrements, ReglagesEssai essai = {});

}  // namespace orv::plateforme
