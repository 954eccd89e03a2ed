// Keeps the site for offline play. Each version of the site has a cache of
// its own, filled whole before it takes over, so a page never mixes the
// files of two versions. make web writes the version and the file list.
"use strict";

const VERSION = "@VERSION@";
const CACHE = "fin-friends-" + VERSION;
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    // Checked with the server but not fetched again: the page has just
    // loaded these, so a first visit brings each file over once.
    cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" })))));
});

// A new version waits until no page uses the old one, or until a page
// that has not started the game yet asks for it (see fin-friends-page.js).
self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("fin-friends-") && k !== CACHE)
                                    .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The site's own files from this version's cache (the page's query string
// does not matter); anything else of the site, such as a test's scripts,
// from the network, kept for the next time offline.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((hit) => hit ||
      fetch(request).then((response) => {
        if (response.ok) cache.put(request, response.clone());
        return response;
      }).catch(() => cache.match(request)))));
});
