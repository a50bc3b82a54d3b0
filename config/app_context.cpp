#include "config/app_context.hpp"

namespace orv::config {

extern "C" const unsigned char orv_icone_fenetre[];
extern "C" const unsigned char orv_icone_fenetre_fin[];

const TableFichiers& table_fichiers() {
  static const TableFichiers table({kFichiersEmbarques, kNombreFichiersEmbarques},
                                   {kEmpreintesScripts, kNombreEmpreintesScripts});
  return table;
}

AppContext construire_contexte() {
  Configuration c;
  c.nom_produit = "ORV Lumesse";
  c.version = ORV_VERSION;
  c.identifiant = "fr.orv-lumesse.desktop";
  c.fenetres.push_back({
      .libelle = "main",
      .page = "index.html",
      .titre = "ORV Lumesse",
      .largeur = 1280,
      .hauteur = 860,
      .largeur_min = 1024,
      .hauteur_min = 640,
      .maximisee = true,
      .zoom_clavier = true,
      .glisser_deposer = true,
      .redimensionnable = true,
      .decorations = true,
  });
  c.schema = "orv";
  c.hote = "lumesse";
  c.chemin_pont = "/__pont/";
  // The page reaches only itself: its files and the bridge share its origin.
  // Media may also come from blobs: the web view's media player cannot read
  // the program's own address scheme, so the intro film is handed over as one.
  c.politique_securite_base =
      "default-src 'self'; img-src 'self' data: blob:; media-src 'self' blob:; font-src 'self' data:; "
      "style-src 'self' 'unsafe-inline'; script-src 'self'; connect-src 'self'; "
      "object-src 'none'; base-uri 'self'";

  AppContext contexte{
      .configuration = std::move(c),
      .paquet = {"ORV Lumesse", ORV_VERSION},
      .icone_rgba = {orv_icone_fenetre, static_cast<std::size_t>(orv_icone_fenetre_fin - orv_icone_fenetre)},
      .fichiers = &table_fichiers(),
      .permissions = &permissions(),
  };
  return contexte;
}

std::string politique_securite(const AppContext& contexte) {
  std::string base = contexte.configuration.politique_securite_base;
  std::string hashes;
  for (auto h : contexte.fichiers->empreintes_scripts()) {
    hashes += ' ';
    hashes += h;
  }
  const std::string directive = "script-src 'self'";
  auto pos = base.find(directive);
  if (pos != std::string::npos) base.insert(pos + directive.size(), hashes);
  return base;
}

std::string origine(const Configuration& c) {
  return c.schema + "://" + c.hote;
}

}  // namespace orv::config
