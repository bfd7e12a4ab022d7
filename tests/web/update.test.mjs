// A new version of the site as an operator publishes it and a player meets
// it: two versions, served from one address to a browser that keeps its
// profile between visits, in the orders an upload passes through (the new
// worker first, everything but the script), a release dated as the last one,
// a kept copy gone bad, and the requests of a first visit.
//
//   QW_SITE=build/web QW_NODE_MODULES=... node --test tests/web/update.test.mjs

import assert from "node:assert/strict";
import {createHash} from "node:crypto";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {openGame, startBrowser, waitUntilKept} from "./lib.mjs";
import {filesOf, mixed, sameDates, secondVersion, versionOf} from "./versions.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const site = resolve(process.env.QW_SITE || join(root, "build/web"));
const Red3 = "0000000/0000000/0000000/0000000/0000000/0001000";

const scratch = mkdtempSync(join(tmpdir(), "qw-update-"));
const second = secondVersion(site, join(scratch, "zweite"));
const First = versionOf(site);
const Second = versionOf(second);

let browser;
before(async () => {
  assert.notEqual(First, Second);
  browser = await startBrowser(site);
});
after(async () => {
  await browser?.close();
  rmSync(scratch, {recursive: true, force: true});
});

// Waits until `version` is the kept copy that answers the page: its worker
// controls the page, and its copy is the only one and holds every file.
// Resolves to {file: SHA-256} of the kept files.
async function keptAs(page, version) {
  const files = filesOf(version === First ? site : second).filter((file) => file !== "service-worker.js");
  await waitUntilKept(page, {name: "quarzwiesel-" + version, files: files.length});
  return page.evaluate(
    async ([name, files]) => {
      const cache = await caches.open(name);
      const hashes = {};
      for (const file of files) {
        const kept = await cache.match(file);
        if (!kept) return `${file} is not kept, but ${(await cache.keys()).map((request) => request.url).join(" ")}`;
        const digest = await crypto.subtle.digest("SHA-256", await kept.arrayBuffer());
        hashes[file] = Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
      }
      return hashes;
    },
    ["quarzwiesel-" + version, files],
  );
}

function hashesOf(folder) {
  return Object.fromEntries(
    filesOf(folder)
      .filter((file) => file !== "service-worker.js")
      .map((file) => [
        file,
        createHash("sha256")
          .update(readFileSync(join(folder, file)))
          .digest("hex"),
      ]),
  );
}

// The visit's look for a new version, once played out: resolves to whether a
// new version waits, and the kept copies.
async function checked(page) {
  await page.waitForFunction(() => document.body.dataset.kept === "geprueft", null, {timeout: 20000});
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return {waiting: Boolean(registration.waiting), kept: await caches.keys()};
  });
}

// The game in a new tab of `game`'s browser once all its tabs are closed: the
// version that waited becomes the one that answers. The browser hands over
// only once the old version has no page left, which may be a moment after the
// tab is closed: a tab opened before that is the old version's again, and
// is closed to come back later, as a player would.
async function nextVisit(game) {
  const context = game.page.context();
  await game.page.close();
  for (let visit = 1; ; visit++) {
    const next = await openGame(await context.newPage(), browser.site.url);
    const waits = await next.page.evaluate(async () =>
      Boolean((await navigator.serviceWorker.getRegistration())?.waiting),
    );
    if (!waits) return next;
    assert.ok(visit < 10, `the new version still waits after ${visit} visits`);
    await next.page.close();
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
}

test("a first visit fetches each file once, the kept copy included", async () => {
  browser.site.use(site);
  browser.site.requests();
  const game = await browser.open({kept: true});
  await keptAs(game.page, First);
  const asked = browser.site.requests().map((path) => (path.endsWith("/") ? path + "index.html" : path));
  assert.deepEqual(
    asked.filter((path, at) => asked.indexOf(path) !== at),
    [],
    `asked for: ${asked.join(" ")}`,
  );
  await game.page.context().close();
});

// What an upload has put on the server when it stops part of the way.
for (const {upload, from} of [
  {upload: "the new worker, before the rest", from: () => ({"service-worker.js": second})},
  {
    upload: "everything but the script",
    from: () =>
      Object.fromEntries(
        filesOf(second)
          .filter((file) => file !== "quarzwiesel.js")
          .map((file) => [file, second]),
      ),
  },
]) {
  test(`an upload stopped at ${upload}: the kept version plays on, and the new one comes whole once it is there`, async () => {
    browser.site.use(site);
    const game = await browser.open({kept: true});
    await keptAs(game.page, First);

    browser.site.use(mixed(site, from(), join(scratch, "halb")));
    await game.load();
    assert.deepEqual(
      await checked(game.page),
      {waiting: false, kept: ["quarzwiesel-" + First]},
      "a half-uploaded version was kept",
    );
    await game.clickColumn(3);
    await game.waitBoard(Red3, "a move during the upload");

    browser.site.use(second);
    await game.load();
    assert.equal((await checked(game.page)).waiting, true, "the whole new version is not taken");
    const next = await nextVisit(game);
    assert.deepEqual(await keptAs(next.page, Second), hashesOf(second));
    await next.clickColumn(3);
    await next.waitBoard(Red3, "a move in the new version");
    await next.page.context().close();
  });
}

test("a release dated as the last one (the same second, a rollback) is found all the same", async () => {
  browser.site.use(site);
  const game = await browser.open({kept: true});
  await keptAs(game.page, First);
  const dated = secondVersion(site, join(scratch, "gleich-datiert"));
  sameDates(site, dated);
  browser.site.use(dated);
  await game.load();
  assert.equal((await checked(game.page)).waiting, true, "the new version was missed");
  await game.page.context().close();
});

test('a first visit during an upload names the file of another version, and "Neu laden" plays once the upload is whole', async () => {
  browser.site.use(mixed(second, {"quarzwiesel.js": site}, join(scratch, "altes-skript")));
  const game = await browser.open({kept: true, load: "page"});
  const {page} = game;
  await page.locator("#qw-reload").waitFor({timeout: 15000});
  const text = await page.locator("#qw-loading-text").textContent();
  assert.match(text, /^Die Datei quarzwiesel\.js gehört zu einer anderen Version des Spiels als diese Seite/);
  assert.doesNotMatch(text, /Verbindung/);
  browser.site.use(second);
  await page.locator("#qw-reload").click();
  await game.waitFor(
    async () => (await game.board()) === "0000000/0000000/0000000/0000000/0000000/0000000",
    'the game after "Neu laden"',
  );
  await page.context().close();
});

test("a kept copy gone bad is never run: the page says so, and the next load comes from the server and keeps it anew", async () => {
  browser.site.use(site);
  const game = await browser.open({kept: true});
  const {page} = game;
  await keptAs(page, First);
  // An empty module: wasm that compiles, of no version of the game.
  await page.evaluate(async (name) => {
    const empty = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]);
    await (
      await caches.open(name)
    ).put("quarzwiesel.wasm", new Response(empty, {headers: {"Content-Type": "application/wasm"}}));
  }, "quarzwiesel-" + First);
  await game.load(false);
  await page.locator("#qw-reload").waitFor({timeout: 15000});
  assert.match(
    await page.locator("#qw-loading-text").textContent(),
    /^Die Datei quarzwiesel\.wasm gehört zu einer anderen Version des Spiels als diese Seite/,
  );
  await page.locator("#qw-reload").click();
  await game.waitFor(async () => (await game.board()).startsWith("0000000/"), 'the game after "Neu laden"');
  assert.deepEqual(await keptAs(page, First), hashesOf(site));
  await page.context().close();
});
