// The site kept in the browser, so that a later visit starts the game without
// a network, and so that the browser offers to install it.
//
// One cache per version of the site, named by a hash of all its files. The
// build's seal writes the version and the SHA-256 of every file kept below.
// A version is kept whole and checked, or not at all: a file whose bytes are
// not the sealed ones (an upload of a new version that has reached the server
// only in part: a new worker beside an old script) fails the install, the
// copy begun is dropped, and the version kept so far stays. The browser tries
// again at a later visit, once the server holds the whole new version.
//
// The page asks for each file with its own version ("quarzwiesel.wasm?v=...")
// and is answered from that version's copy: a page of one version never gets
// the script or the code of another from here. A new version is fetched in the
// background while the player plays the old one, and waits until no page of
// the old one is open (the browser's rule for a new service worker): the next
// visit after that is the new version, and the old copy is deleted.

const Version = "@QW_VERSION@";
// (A template literal: the sealed JSON is full of double quotes.)
const Files = JSON.parse(`@QW_SITE_FILES@`); // {file: its SHA-256, in hex}
const Kept = "quarzwiesel-" + Version;

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// Where the page may have asked for `file` on this visit: the browser's cache
// holds those answers, and a first visit takes them from there rather than
// downloading the game a second time.
const PageAddresses = (file) => (file === "index.html" ? ["./", file] : [file + "?v=" + Version, file]);

// The bytes of `file` as this version has them, as a response to keep; fails
// when the server has other bytes.
async function verified(file) {
  const keepable = async (response) => {
    const bytes = await response.arrayBuffer();
    if ((await sha256(bytes)) !== Files[file]) return null;
    return new Response(bytes, {headers: {"Content-Type": response.headers.get("Content-Type") || ""}});
  };
  for (const address of PageAddresses(file)) {
    const cached = await fetch(address, {cache: "only-if-cached", mode: "same-origin"}).catch(() => null);
    const kept = cached && cached.ok && (await keepable(cached));
    if (kept) return kept;
  }
  const response = await fetch(file + "?v=" + Version, {cache: "reload"});
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const kept = await keepable(response);
  if (!kept) throw new Error(`${file} is not the file of version ${Version}: the server holds another`);
  return kept;
}

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const responses = await Promise.all(Object.keys(Files).map(async (file) => [file, await verified(file)]));
      try {
        const cache = await caches.open(Kept);
        await Promise.all(responses.map(([file, response]) => cache.put(file, response)));
      } catch (error) {
        // A store that is full keeps no half copy.
        await caches.delete(Kept);
        throw error;
      }
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith("quarzwiesel-") && name !== Kept).map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  const path = url.pathname.slice(scope.pathname.length);
  // A folder is its index page, as on a static server, which sends the
  // address without its slash on to the one with it.
  if (Files[path + "/index.html"]) {
    event.respondWith(Response.redirect(new URL(path + "/", scope).href, 301));
    return;
  }
  const file = path === "" || path.endsWith("/") ? path + "index.html" : path;
  if (!Files[file]) return;
  const wanted = url.searchParams.get("v") || Version;
  event.respondWith(
    (async () => {
      // What the copy of the page's version lacks (a page of a version no
      // longer kept) comes from the server; the page checks it against its
      // own seal and says so when it is not its version's.
      const kept = await caches.match(file, {cacheName: "quarzwiesel-" + wanted});
      return kept || fetch(request);
    })(),
  );
});
