/*
 * Answers the requests that the web view makes on the application's own URI scheme. sur_requete
 * sorts them by path: those under the bridge path become a RequetePont handed to the program, and
 * the others go to the development server when one is set, or else are served from the embedded
 * files. The security policy worked out in the constructor accompanies pages from either source.
 * Bridge replies may come later than the call, so the request is kept alive until one is given.
 */
#include "plateforme/gtk/schema_gtk.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "plateforme/gtk/objets.hpp"

namespace orv::plateforme::gtk {

namespace {

using Entetes = std::vector<std::pair<std::string, std::string>>;
using LireBloc = decltype(RequetePont::lire_corps);

// Answers a request; the header map replaces every header, so it carries the
// content type too.
void repondre(WebKitURISchemeRequest* requete, guint statut, const std::string& type, std::string corps,
              const Entetes& entetes) {
  // The body is moved to the heap and lent to GBytes without a copy of its bytes; the free
  // function deletes the string once the last user of the bytes has finished.
  auto* tas = new std::string(std::move(corps));
  GBytes* octets = g_bytes_new_with_free_func(
      tas->data(), tas->size(), +[](gpointer p) { delete static_cast<std::string*>(p); }, tas);
  Objet<GInputStream> flux(g_memory_input_stream_new_from_bytes(octets));
  const auto taille = static_cast<gint64>(g_bytes_get_size(octets));
  // The stream keeps its own reference to the bytes, so ours can go as soon as the size has been
  // read.
  g_bytes_unref(octets);
  Objet<WebKitURISchemeResponse> reponse(webkit_uri_scheme_response_new(flux.get(), taille));
  webkit_uri_scheme_response_set_status(reponse.get(), statut, nullptr);
  webkit_uri_scheme_response_set_content_type(reponse.get(), type.c_str());
  SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(h, "Content-Type", type.c_str());
  soup_message_headers_replace(h, "Cache-Control", "no-store");
  soup_message_headers_replace(h, "X-Content-Type-Options", "nosniff");
  // Set last and by replacement, so a caller's header wins over the defaults above.
  for (const auto& [n, v] : entetes) soup_message_headers_replace(h, n.c_str(), v.c_str());
  // The response takes ownership of the headers, so they are not released here.
  webkit_uri_scheme_response_set_http_headers(reponse.get(), h);
  webkit_uri_scheme_request_finish_with_response(requete, reponse.get());
}

// The request's body stream, read by the bridge when it takes the request.
LireBloc lecteur_corps(WebKitURISchemeRequest* requete) {
  GInputStream* flux = webkit_uri_scheme_request_get_http_body(requete);
  // A request without a body gives an empty reader, which its user has to test before calling.
  if (!flux) return nullptr;
  // Shared so that copies of the reader go on from the same position in one stream, released with
  // the last of them.
  auto tenu = std::make_shared<Objet<GInputStream>>(flux);
  return [tenu](char* tampon, std::size_t taille) -> Resultat<std::size_t> {
    GError* e = nullptr;
    // Blocks until some data is available, and may return less than asked for; 0 marks the end of
    // the body.
    const gssize n = g_input_stream_read(tenu->get(), tampon, taille, nullptr, &e);
    if (n < 0) {
      Erreur erreur(e);
      return echec(e && e->message ? e->message : "lecture impossible");
    }
    return static_cast<std::size_t>(n);
  };
}

std::string decoder_chemin(const char* chemin) {
  // Turns a%20b into "a b". A malformed escape makes the conversion fail, and the result is then
  // an empty name.
  Texte decode(g_uri_unescape_string(chemin, nullptr));
  return decode ? decode.get() : "";
}

}  // namespace

// The origin is stored with a closing slash so that a prefix test cannot stop in the middle of a
// name: an origin ending in "main" does not match an address that goes on with "main2".
SchemaApplication::SchemaApplication(const config::AppContext& contexte,
                                     std::function<void(RequetePont)> repartir,
                                     const std::string& serveur_developpement)
    : contexte_(contexte),
      repartir_(std::move(repartir)),
      politique_(config::politique_securite(contexte)),
      prefixe_origine_(config::origine(contexte.configuration) + "/") {
  if (serveur_developpement.empty()) return;
  serveur_ = std::make_unique<ServeurDeveloppement>(serveur_developpement);
  // Must follow the creation of the server, which supplies the connection sources added to the
  // policy.
  politique_ = politique_developpement(politique_, serveur_->sources_connexion());
}

void SchemaApplication::enregistrer(WebKitWebContext* contexte_web) {
  const char* schema = contexte_.configuration.schema.c_str();
  WebKitSecurityManager* securite = webkit_web_context_get_security_manager(contexte_web);
  // Declared secure so that WebKit treats these pages like encrypted ones and does not count their
  // requests as mixed content.
  webkit_security_manager_register_uri_scheme_as_secure(securite, schema);
  // The context keeps this object as a bare pointer with no destroy notify, so the object must
  // live as long as requests can arrive.
  webkit_web_context_register_uri_scheme(contexte_web, schema, &SchemaApplication::sur_requete, this,
                                         nullptr);
}

bool SchemaApplication::page_locale(WebKitURISchemeRequest* requete) const {
  // Judges the page currently shown by the view that sent the request, not the address requested.
  // Without a view or an address the answer is no.
  WebKitWebView* vue = webkit_uri_scheme_request_get_web_view(requete);
  const char* uri = vue ? webkit_web_view_get_uri(vue) : nullptr;
  return uri && std::string_view(uri).starts_with(prefixe_origine_);
}

void SchemaApplication::sur_requete(WebKitURISchemeRequest* requete, gpointer donnees) {
  auto* self = static_cast<SchemaApplication*>(donnees);
  const std::string chemin = webkit_uri_scheme_request_get_path(requete);
  const std::string& pont = self->contexte_.configuration.chemin_pont;
  // Tested first, so a bridge call is never relayed to the development server. What follows the
  // prefix, once decoded, is the command's name.
  if (chemin.starts_with(pont))
    return self->servir_pont(requete, decoder_chemin(chemin.c_str() + pont.size()));
  if (self->serveur_) {
    // The path as the page wrote it, query included: the development server
    // tells its module versions apart by it.
    const std::string_view uri = webkit_uri_scheme_request_get_uri(requete);
    // The prefix counts one slash more than the origin, so cutting at its size minus one keeps the
    // leading slash: with an 11 character prefix the rest starts at index 10. The minimum keeps
    // substr from throwing on a shorter address.
    const std::string reste(uri.substr(std::min(uri.size(), self->prefixe_origine_.size() - 1)));
    return self->serveur_->relayer(requete, reste.empty() || reste == "/" ? "/index.html" : reste,
                                   self->politique_);
  }
  // Called from the web view's C code: nothing may be thrown through it.
  try {
    self->servir_fichier(requete, chemin.empty() || chemin == "/" ? "/index.html" : chemin);
  } catch (const std::exception& e) {
    // The message goes through "%s" so that a percent sign in it is not read as a format.
    Erreur erreur(g_error_new(G_IO_ERROR, G_IO_ERROR_FAILED, "%s", e.what()));
    webkit_uri_scheme_request_finish_error(requete, erreur.get());
  }
}

void SchemaApplication::servir_fichier(WebKitURISchemeRequest* requete, const std::string& chemin) {
  const config::FichierEmbarque* fichier = contexte_.fichiers->trouver(chemin);
  // A file that is absent and one that cannot be decompressed end the same way, with a not found
  // error.
  auto contenu = fichier ? config::decompresser(*fichier) : std::nullopt;
  if (!contenu) {
    Erreur e(g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "fichier absent : %s", chemin.c_str()));
    webkit_uri_scheme_request_finish_error(requete, e.get());
    return;
  }
  // The type depends on the path and on the first 16 bytes, so it has to be worked out before the
  // content is moved into the reply.
  const std::string type = config::type_contenu(chemin, std::string_view(*contenu).substr(0, 16));
  Entetes entetes;
  if (type == "text/html") entetes.emplace_back("Content-Security-Policy", politique_);
  // Text types get the charset added, so text/css becomes "text/css; charset=utf-8", while
  // image/png stays as it is.
  repondre(requete, 200, type == "text/html" || type.starts_with("text/") ? type + "; charset=utf-8" : type,
           std::move(*contenu), entetes);
}

void SchemaApplication::servir_pont(WebKitURISchemeRequest* requete, const std::string& nom) {
  const char* methode = webkit_uri_scheme_request_get_http_method(requete);
  // Refused before the request is referenced, so this early return has nothing to release.
  if (!methode || std::strcmp(methode, "POST") != 0) {
    repondre(requete, 405, "text/plain; charset=utf-8", "méthode refusée", {});
    return;
  }
  RequetePont r;
  r.nom = nom;
  if (SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(requete)) {
    SoupMessageHeadersIter it;
    soup_message_headers_iter_init(&it, h);
    const char *n, *v;
    while (soup_message_headers_iter_next(&it, &n, &v)) r.entetes.emplace_back(n, v);
    if (const char* t = soup_message_headers_get_one(h, "Content-Type")) r.type_contenu = t;
  }
  r.lire_corps = lecteur_corps(requete);
  r.libelle_fenetre = "main";
  // Evaluated now rather than at reply time, as the view may have moved to another page by then.
  r.page_locale = page_locale(requete);
  // Keeps the request alive past this function, since the reply may come later; whichever reply
  // function runs first releases it.
  g_object_ref(requete);
  // Shared by both reply functions: the first call answers and later ones do nothing, because
  // finishing or releasing the request twice would be an error.
  auto repondu = std::make_shared<bool>(false);
  r.repondre = [requete, repondu](Resultat<std::string> reponse) {
    if (*repondu) return;
    *repondu = true;
    // A failure is sent as status 400 with its message as plain text, which lets the page tell it
    // from a JSON result.
    if (reponse)
      repondre(requete, 200, "application/json", std::move(*reponse), {});
    else
      repondre(requete, 400, "text/plain; charset=utf-8", std::move(reponse.error()), {});
    g_object_unref(requete);
  };
  // Same contract as repondre, for raw bytes that need no JSON encoding; it has no failure form,
  // so errors go through the other function.
  r.repondre_octets = [requete, repondu](std::string octets) {
    if (*repondu) return;
    *repondu = true;
    repondre(requete, 200, "application/octet-stream", std::move(octets), {});
    g_object_unref(requete);
  };
  repartir_(std::move(r));
}

}  // namespace orv::plateforme::gtk
