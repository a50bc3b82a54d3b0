#include "shell/script_pont.hpp"

#include <nlohmann/json.hpp>

namespace orv::shell {

namespace {

// Requests are numbered within the page load so that the shell runs them in
// the order sent even when the web view delivers them out of order. Bodies are
// always byte arrays or strings: a Blob body breaks the web view's reader.
constexpr const char* kScript = R"JS((() => {
  'use strict';
  if (window.__ORV_NATIF__ || window.top !== window) return;
  const CHEMIN = __CHEMIN__;
  const page = (crypto.randomUUID && crypto.randomUUID()) || String(Date.now()) + String(Math.random()).slice(2);
  let sequence = 0;
  const ecouteurs = new Map();
  const identifiants = new Map();

  async function envoyer(nom, corps, entetes) {
    const numero = ++sequence;
    const reponse = await fetch(CHEMIN + encodeURIComponent(nom), {
      method: 'POST',
      body: corps,
      headers: Object.assign({}, entetes, { 'x-orv-page': page, 'x-orv-sequence': String(numero) }),
      cache: 'no-store',
    });
    const texte = await reponse.text();
    if (!reponse.ok) throw new Error(texte);
    return texte === '' ? null : JSON.parse(texte);
  }

  function invoquer(nom, args) {
    return envoyer(String(nom), JSON.stringify(args === undefined ? {} : args), { 'content-type': 'application/json' });
  }

  function invoquerBrut(nom, octets, entetes) {
    let corps = octets;
    if (corps instanceof ArrayBuffer) corps = new Uint8Array(corps);
    else if (!(corps instanceof Uint8Array)) corps = Uint8Array.from(corps || []);
    return envoyer(String(nom), corps, Object.assign({}, entetes || {}, { 'content-type': 'application/octet-stream' }));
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

  const natif = Object.freeze({ invoquer, invoquerBrut, ecouter, __recevoir: recevoir });
  Object.defineProperty(window, '__ORV_NATIF__', { value: natif, writable: false, configurable: false, enumerable: false });
})();)JS";

}  // namespace

std::string script_pont(const std::string& chemin_pont) {
  std::string s = kScript;
  const std::string marque = "__CHEMIN__";
  s.replace(s.find(marque), marque.size(), nlohmann::json(chemin_pont).dump());
  return s;
}

}  // namespace orv::shell
