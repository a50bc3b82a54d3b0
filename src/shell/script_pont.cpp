#include "shell/script_pont.hpp"

#include <nlohmann/json.hpp>

namespace orv::shell {

namespace {

// Requests are numbered within the page load so that the shell runs them in
// the order sent even when the web view delivers them out of order. Bodies are
// always byte arrays: a Blob body breaks the web view's reader.
// The load's token stays in this closure; requests leave through the fetch
// the document started with, before any page script could replace it, and
// their headers are a fresh object (no setter of the page sees them). Every
// body goes as bytes with its length announced: the shell is told no length
// by the web view, and must refuse a body that arrives short.
constexpr const char* kScript = R"JS((() => {
  'use strict';
  if (window.__ORV_NATIF__ || window.top !== window) return;
  const CHEMIN = __CHEMIN__;
  const JETON = __JETON__;
  const envoi = window.fetch.bind(window);
  const encodeur = new TextEncoder();
  let sequence = 0;
  const ecouteurs = new Map();
  const identifiants = new Map();

  async function envoyer(nom, corps, entetes) {
    const numero = ++sequence;
    const reponse = await envoi(CHEMIN + encodeURIComponent(nom), {
      method: 'POST',
      body: corps,
      headers: {
        ...entetes,
        'x-orv-jeton': JETON,
        'x-orv-sequence': String(numero),
        'x-orv-longueur': String(corps.byteLength),
      },
      cache: 'no-store',
    });
    if (reponse.ok && (reponse.headers.get('content-type') || '').startsWith('application/octet-stream'))
      return new Uint8Array(await reponse.arrayBuffer());
    const texte = await reponse.text();
    if (!reponse.ok) throw new Error(texte);
    return texte === '' ? null : JSON.parse(texte);
  }

  function invoquer(nom, args) {
    const corps = encodeur.encode(JSON.stringify(args === undefined ? {} : args));
    return envoyer(String(nom), corps, { 'content-type': 'application/json' });
  }

  // A command that replies with bytes gives them as a Uint8Array.
  function invoquerOctets(nom, args) {
    const corps = encodeur.encode(JSON.stringify(args === undefined ? {} : args));
    return envoyer(String(nom), corps, { 'content-type': 'application/json', 'x-orv-reponse': 'octets' });
  }

  function invoquerBrut(nom, octets, entetes) {
    let corps = octets;
    if (corps instanceof ArrayBuffer) corps = new Uint8Array(corps);
    else if (!(corps instanceof Uint8Array)) corps = Uint8Array.from(corps || []);
    return envoyer(String(nom), corps, { ...(entetes || {}), 'content-type': 'application/octet-stream' });
  }

  function ecouter(evenement, rappel) {
    let ensemble = ecouteurs.get(evenement);
    if (!ensemble) {
      ensemble = new Set();
      ecouteurs.set(evenement, ensemble);
      identifiants.set(evenement, invoquer('plugin:event|listen', { event: evenement }).catch(() => null));
    }
    ensemble.add(rappel);
    let actif = true;
    return () => {
      if (!actif) return;
      actif = false;
      ensemble.delete(rappel);
      if (ensemble.size === 0 && ecouteurs.get(evenement) === ensemble) {
        ecouteurs.delete(evenement);
        const id = identifiants.get(evenement);
        identifiants.delete(evenement);
        Promise.resolve(id).then((eventId) => {
          if (typeof eventId === 'number') invoquer('plugin:event|unlisten', { event: evenement, eventId }).catch(() => {});
        });
      }
    };
  }

  function recevoir(evenement, charge) {
    const ensemble = ecouteurs.get(evenement);
    if (!ensemble) return;
    for (const rappel of Array.from(ensemble)) {
      try { rappel(charge); } catch (e) { console.error(e); }
    }
  }

  const natif = Object.freeze({ invoquer, invoquerOctets, invoquerBrut, ecouter, __recevoir: recevoir });
  Object.defineProperty(window, '__ORV_NATIF__', { value: natif, writable: false, configurable: false, enumerable: false });
})();)JS";

}  // namespace

std::string script_pont(const std::string& chemin_pont, const std::string& jeton) {
  std::string s = kScript;
  for (const auto& [marque, valeur] : {std::pair<std::string, const std::string&>{"__CHEMIN__", chemin_pont},
                                       std::pair<std::string, const std::string&>{"__JETON__", jeton}})
    s.replace(s.find(marque), marque.size(), nlohmann::json(valeur).dump());
  return s;
}

}  // namespace orv::shell
