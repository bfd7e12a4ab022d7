// The visit around the game, as a player has it: a phone held upright and
// sideways, its taps and gestures, modifier keys after a result, the page
// while its files arrive or fail, the second visit without a network and
// its versions, installing, the licences, the favicon and the zip for a game
// portal.
//
//   QW_SITE=build/web QW_NODE_MODULES=... node --test tests/web/visit.test.mjs
//
// QW_SHOTS names a folder that keeps the screenshots a person should look at.

import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, readdirSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {assertOnScreen, EmptyBoard, kind, same, shoot, startBrowser, waitUntilKept} from "./lib.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const site = resolve(process.env.QW_SITE || join(root, "build/web"));
const Red3 = "0000000/0000000/0000000/0000000/0000000/0001000";

let browser;
const scratch = mkdtempSync(join(tmpdir(), "qw-visit-"));
before(async () => {
  browser = await startBrowser(site);
});
after(async () => {
  await browser?.close();
  rmSync(scratch, {recursive: true, force: true});
});

// --- Phones ---------------------------------------------------------------

for (const {name, viewport} of [
  {name: "upright", viewport: {width: 390, height: 844}},
  {name: "sideways", viewport: {width: 844, height: 390}},
]) {
  test(`a phone held ${name}: the whole picture and the save dialog on screen, a tap drops a piece`, async () => {
    const game = await browser.open({viewport, ratio: 3, phone: true});
    const {page} = game;
    await assertOnScreen(page, "#canvas");
    await assertOnScreen(page, "#qw-help");
    await game.tapColumn(3);
    await game.waitBoard(Red3, "a tap on column 3");
    await shoot(page, `phone-${name}`);
    await game.tap(40, 4 + 56 * 1 + 26); // "Speichern"
    await game.dialog();
    await assertOnScreen(page, "#qw-dialog");
    await shoot(page, `phone-${name}-speichern`);
  });
}

// Touches sent as a touch screen sends them (Chromium's own touch events).
async function touches(game) {
  const cdp = await game.page.context().newCDPSession(game.page);
  const send = (type, at) =>
    cdp.send("Input.dispatchTouchEvent", {type, touchPoints: at.map(([x, y], id) => ({x, y, id}))});
  const at = async (x, y) => {
    const p = await game.onPage(x, y);
    return [p.x, p.y];
  };
  return {send, at};
}

test("on a touch screen a swipe, a pinch or a long press drops nothing; a tap does", async () => {
  const game = await browser.open({viewport: {width: 390, height: 844}, ratio: 3, phone: true});
  const {send, at} = await touches(game);
  const column = (c) => at(112 + 54 * c + 27, 200);

  const [x, y] = await column(1);
  await send("touchStart", [[x, y]]); // a swipe from column 1 across to column 5
  for (let step = 1; step <= 5; step++) await send("touchMove", [[x + step * 40, y]]);
  await send("touchEnd", []);

  const [a, b] = [await column(2), await column(4)]; // a pinch between columns 2 and 4
  await send("touchStart", [a]);
  await send("touchStart", [a, b]);
  await send("touchMove", [
    [a[0] - 30, a[1]],
    [b[0] + 30, b[1]],
  ]);
  await send("touchEnd", [[b[0] + 30, b[1]]]);
  await send("touchEnd", []);

  const held = await column(6); // a long press on column 6
  await send("touchStart", [held]);
  await game.page.waitForTimeout(900);
  await send("touchEnd", []);

  await game.page.waitForTimeout(700);
  assert.equal(await game.board(), EmptyBoard, "a gesture dropped a piece");
  await send("touchStart", [await column(3)]);
  await send("touchEnd", []);
  await game.waitBoard(Red3, "a tap on column 3");
});

// Red wins in column 0; the band says "Druecke eine Taste".
async function win(game, drop) {
  for (const column of [0, 1, 0, 1, 0, 1, 0]) await drop(column);
  await game.waitFor(async () => same(await game.pixel(100, 5), [0, 0, 0]), "the band after a win");
}

test("after a result a tap starts the next game on a phone, without dropping a piece", async () => {
  const game = await browser.open({viewport: {width: 390, height: 844}, ratio: 3, phone: true});
  let expected = 0;
  await win(game, async (column) => {
    await game.tapColumn(column);
    expected++;
    await game.waitFor(async () => (await game.board()).replace(/[0/]/g, "").length === expected, `piece ${expected}`);
  });
  await game.tapColumn(5);
  await game.waitBoard(EmptyBoard, "a tap starts the next game");
  await game.page.waitForTimeout(500);
  assert.equal(await game.board(), EmptyBoard, "the tap that started the game also dropped a piece");
  await game.tapColumn(5);
  await game.waitBoard("0000000/0000000/0000000/0000000/0000000/0000020", "yellow, the loser, begins with a tap");
});

test("after a result Shift, Ctrl, Alt or Meta alone starts nothing; a letter does", async () => {
  const game = await browser.open();
  let expected = 0;
  await win(game, async (column) => {
    await game.clickColumn(column);
    expected++;
    await game.waitFor(async () => (await game.board()).replace(/[0/]/g, "").length === expected, `piece ${expected}`);
  });
  for (const key of ["Shift", "Control", "Alt", "Meta", "CapsLock"]) {
    await game.page.keyboard.press(key);
  }
  await game.page.waitForTimeout(600);
  assert.ok(same(await game.pixel(100, 5), [0, 0, 0]), "a modifier alone started the next game");
  await game.page.keyboard.press("a");
  await game.waitBoard(EmptyBoard, "a letter starts the next game");
});

// --- Loading ----------------------------------------------------------------

// Chromium's network emulation: `megabits` per second, `milliseconds` each way and back.
async function throttle(page, megabits, milliseconds) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: milliseconds,
    downloadThroughput: (megabits * 1e6) / 8,
    uploadThroughput: (megabits * 1e6) / 8,
  });
  return cdp;
}

test("on a slow link the page counts the bytes on a bar, and fetches code and data beside the script", async () => {
  const game = await browser.open({load: "none"});
  const {page} = game;
  await throttle(page, 1.6, 150);
  const navigation = page.goto(browser.site.url);
  await page.locator("#qw-progress").waitFor();
  await game.waitFor(
    async () =>
      Number((await page.locator("#qw-progress").getAttribute("value")) ?? 0) > 0 ||
      (await page.locator("#qw-progress").evaluate((bar) => bar.value)) > 0,
    "the bar moving",
  );
  const text = await page.locator("#qw-loading-text").textContent();
  assert.match(text, /^Das Spiel wird geladen: \d+ von \d+ kB$/);
  await shoot(page, "loading");
  await navigation;
  await page.waitForFunction(() => document.body.classList.contains("qw-running"), null, {timeout: 30000});
  assert.equal(await page.locator("#qw-loading").isVisible(), false, "the bar stays after the start");
  // Each of the three began before the others had ended.
  const timing = await page.evaluate(() =>
    Object.fromEntries(
      performance
        .getEntriesByType("resource")
        .filter((entry) => /quarzwiesel\.(js|wasm|data)/.test(entry.name))
        .map((entry) => [entry.name.match(/quarzwiesel\.(js|wasm|data)/)[1], [entry.startTime, entry.responseEnd]]),
    ),
  );
  const starts = Object.values(timing).map(([start]) => start);
  const ends = Object.values(timing).map(([, end]) => end);
  assert.equal(starts.length, 3, JSON.stringify(timing));
  assert.ok(Math.max(...starts) < Math.min(...ends), `the files came one after another: ${JSON.stringify(timing)}`);
});

for (const file of ["quarzwiesel.js", "quarzwiesel.wasm", "quarzwiesel.data"]) {
  test(`a missing ${file} is named in German, and "Neu laden" starts the game once it is there`, async () => {
    let missing = true;
    const game = await browser.open({
      load: "page",
      beforeStart: (context) =>
        context.route(new RegExp(file.replace(".", "\\.") + "(\\?|$)"), (route) =>
          missing ? route.fulfill({status: 404}) : route.continue(),
        ),
    });
    const {page} = game;
    const reload = page.locator("#qw-reload");
    await reload.waitFor({timeout: 10000});
    const text = await page.locator("#qw-loading").textContent();
    assert.match(text, new RegExp(`Die Datei ${file.replace(".", "\\.")} konnte nicht geladen werden`));
    assert.doesNotMatch(text, /failed|error|abort/i);
    if (file === "quarzwiesel.wasm") await shoot(page, "loading-failed");
    missing = false;
    await reload.click();
    await game.waitFor(
      () => game.pixel(95, 200).then((p) => same(p, [148, 73, 0])),
      'the first picture after "Neu laden"',
    );
  });
}

// --- The kept site ----------------------------------------------------------

test("after one visit a reload without a network starts the game, and the browser offers to install it", async () => {
  const game = await browser.open({kept: true});
  const {page} = game;
  // More than ten files: the game's, the page's, its icons and the licences.
  await waitUntilKept(page, {least: 11});
  const cdp = await page.context().newCDPSession(page);
  const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(
    installabilityErrors.map((e) => e.errorId),
    [],
    "Chromium would not install the game",
  );
  const {url} = await cdp.send("Page.getAppManifest");
  assert.match(url, /quarzwiesel\.webmanifest$/);

  await page.context().setOffline(true);
  await game.load();
  await game.clickColumn(3);
  await game.waitBoard(Red3, "a move offline");
  // The licences are kept too, also at their address without its slash.
  for (const path of ["Lizenzen/", "Lizenzen"]) {
    await page.goto(browser.site.url + path);
    assert.ok((await page.locator("li a").count()) > 3, `the licences are not kept at ${path}`);
  }
  await page.context().setOffline(false);
});

// A page asks for each file with its version; the kept copy answers with that
// version's file or with a failure, never with another version's file (an
// old script with new code).
test("the kept site answers a page only with files of the page's own version", async () => {
  const game = await browser.open({kept: true});
  const {page} = game;
  const name = await waitUntilKept(page, {least: 11});
  const version = name.replace("quarzwiesel-", "");
  await page.context().setOffline(true);
  const answers = await page.evaluate(async (version) => {
    const ask = (query) =>
      fetch("quarzwiesel.js" + query).then(
        (response) => response.status,
        () => "failed",
      );
    return {none: await ask(""), own: await ask("?v=" + version), other: await ask("?v=0123456789ab")};
  }, version);
  await page.context().setOffline(false);
  assert.deepEqual(answers, {none: 200, own: 200, other: "failed"});
});

// --- The page ---------------------------------------------------------------

test("the page says how to play, links the licences, and asks for nothing that is not there", async () => {
  const failures = [];
  const game = await browser.open({
    load: "none",
    beforeStart: (context) =>
      context.on("response", (response) => {
        if (response.status() >= 400) failures.push(`${response.status()} ${response.url()}`);
      }),
  });
  const {page} = game;
  await game.load();
  await page.waitForLoadState("load");
  await page.waitForTimeout(300); // the favicon comes after the load
  assert.deepEqual(failures, []);
  assert.match(
    await page.locator("#qw-help").textContent(),
    /Ein Klick \(oder Tippen\) auf eine Spalte wirft dort einen Stein der Seite am Zug ein,\s+„PC spielt“ lässt den Computer für sie ziehen/,
  );
  await shoot(page, "desktop");

  await page.getByRole("link", {name: "Lizenzen"}).click();
  await page.waitForURL(/Lizenzen\/$/);
  await page.waitForLoadState("load");
  await page.waitForTimeout(300);
  assert.deepEqual(failures, [], "the licences' page asks for what is not there");
  // A page without an icon of its own sends the browser to /favicon.ico,
  // which no site of the game has (headless Chromium does not ask).
  const icon = await page.locator("link[rel=icon]").evaluate((link) => link.href);
  assert.equal((await page.request.get(icon)).status(), 200, icon);
  const links = await page.locator("li a").evaluateAll((anchors) => anchors.map((a) => a.href));
  assert.ok(
    links.some((link) => link.endsWith("SDL2.txt")),
    links.join(" "),
  );
  for (const link of links) {
    const response = await page.request.get(link);
    assert.equal(response.status(), 200, link);
  }
});

test("the zip has index.html at its root and plays from any folder of a portal", async () => {
  const zip = readdirSync(site).find((name) => name.endsWith(".zip"));
  assert.ok(zip, `no zip in ${site}`);
  const folder = join(scratch, "portal", "spiele", "quarzwiesel");
  mkdirSync(folder, {recursive: true});
  execFileSync("cmake", ["-E", "tar", "xf", join(site, zip)], {cwd: folder});
  const top = readdirSync(folder).sort();
  assert.ok(top.includes("index.html"), `the zip's root holds ${top.join(", ")}`);
  const server = await startBrowser(join(scratch, "portal"));
  try {
    const game = await server.open({path: "spiele/quarzwiesel/"});
    await game.clickColumn(3);
    await game.waitBoard(Red3, "a move from the portal's folder");
    assert.equal(kind(await game.pixel(112 + 3 * 54 + 27, 334 + 27)), "rot");
  } finally {
    await server.close();
  }
});
