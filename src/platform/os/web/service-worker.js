// The site kept in the browser, so that a later visit starts the game without
// a network, and so that the browser offers to install it.
//
// One cache per version of the site, named by a hash of all its files (the
// build writes the version and the list of files below). A version is kept
// whole or not at all: installing fetches every file of it past the browser's
// own cache, and only a complete copy becomes the one that answers. The page
// asks for each file with its own version ("quarzwiesel.wasm?v=..."), and is
// answered from that version's copy only: a page of one version never gets the
// script or the code of another. A new version is fetched in the background
// while the player plays the old one, and waits until no page of the old one
// is open (the browser's rule for a new service worker): the next visit after
// that is the new version, and the old copy is deleted.

const Version = "@QW_VERSION@";
const Files = JSON.parse('@QW_SITE_FILES@');
const Kept = "quarzwiesel-" + Version;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(Kept)
      .then((cache) => cache.addAll(Files.map((file) => new Request(file, {cache: "reload"})))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("quarzwiesel-") && name !== Kept)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  // A folder is its index page, as on the static server.
  const scope = new URL(self.registration.scope);
  const path = url.pathname.endsWith("/") ? url.pathname + "index.html" : url.pathname;
  if (!path.startsWith(scope.pathname)) return;
  const file = path.slice(scope.pathname.length);
  if (!Files.includes(file)) return;
  const wanted = url.searchParams.get("v") || Version;
  event.respondWith((async () => {
    // A page of another version is answered from its own copy while that is
    // kept; once it is gone, with a failure that the page shows with a
    // button to load the site anew, never with this version's files.
    const name = "quarzwiesel-" + wanted;
    const kept = (await caches.has(name)) && (await (await caches.open(name)).match(file));
    if (kept) return kept;
    if (wanted !== Version) return Response.error();
    return fetch(request);
  })());
});
