// What the browser tests and the benchmark share: headless Chromium driven by
// playwright-core, the site served on 127.0.0.1 with every other request
// refused, and the game's canvas read as the window tests read the window.
//
// QW_NODE_MODULES names the folder whose node_modules holds the tests' node
// packages, playwright-core among them (scripts/web installs them),
// QW_CHROMIUM the browser (/usr/bin/chromium).

import assert from "node:assert/strict";
import {mkdirSync} from "node:fs";
import {mkdtemp, rm} from "node:fs/promises";
import {createRequire} from "node:module";
import {tmpdir} from "node:os";
import {join} from "node:path";

import {serve} from "./serve.mjs";

const require = createRequire(join(process.env.QW_NODE_MODULES || ".", "node_modules") + "/");
const {chromium} = require("playwright-core");

export const Title = "Vier-gewinnt-Gegner: Quarzwiesel";
export const Brown = [148, 73, 0];
export const EmptyBoard = "0000000/0000000/0000000/0000000/0000000/0000000";
const Timeout = 15000;

// Chromium as the tests run it: no sandbox (root), no GPU, nothing of its
// own on the network and no address but 127.0.0.1, sound allowed without a
// click so that the audio starts the same way every time.
const ChromiumArguments = [
  "--no-sandbox",
  "--headless",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--autoplay-policy=no-user-gesture-required",
  "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
];

// The site at an address of its own, and a browser with a fresh profile.
// Returns {site, open(options), close()}; open() gives the game (openGame) in
// a browser of its own: options.viewport, options.ratio (device pixels per
// CSS pixel), options.phone (a touch screen, as a phone's browser has it),
// options.path (a page below the site's address), options.kept (the page's
// service worker answers: Playwright's routing, which refuses every other
// address besides the resolver's rule, would pass it by), options.beforeStart(context),
// options.load ("picture": load and wait for the first picture; "page": load
// only; "none": not even that).
export async function startBrowser(folder) {
  const site = await serve(folder);
  const profile = await mkdtemp(join(tmpdir(), "qw-chromium-"));
  const contexts = [];
  return {
    site,
    async open(options = {}) {
      // Each context its own persistent profile folder, fresh, so that its
      // IndexedDB outlives a reload as a real browser's does.
      const folder = await mkdtemp(join(profile, "kontext-"));
      const context = await chromium.launchPersistentContext(folder, {
        executablePath: process.env.QW_CHROMIUM || "/usr/bin/chromium",
        headless: true,
        args: ChromiumArguments,
        viewport: options.viewport || {width: 800, height: 600},
        deviceScaleFactor: options.ratio || 1,
        isMobile: Boolean(options.phone),
        hasTouch: Boolean(options.phone),
        acceptDownloads: true,
      });
      contexts.push(context);
      if (!options.kept) {
        await context.route("**/*", (route) => {
          const url = route.request().url();
          if (url.startsWith(site.url) || url.startsWith("blob:") || url.startsWith("data:")) return route.continue();
          return route.abort();
        });
      }
      if (options.beforeStart) await options.beforeStart(context);
      const page = context.pages()[0] || (await context.newPage());
      return openGame(page, site.url + (options.path || ""), options.load || "picture");
    },
    async close() {
      for (const context of contexts) await context.close().catch(() => {});
      site.server.close();
      await rm(profile, {recursive: true, force: true});
    },
  };
}

// The game on `page`: loads `url` and waits for its first picture, as far as
// `load` says (see startBrowser). Positions are the game's own pixels; the
// canvas's place and scale on the page are read anew for each click.
export async function openGame(page, url, load = "picture") {
  const messages = [];
  page.on("console", (message) => messages.push(`${message.type()}: ${message.text()}`));
  page.on("pageerror", (error) => messages.push(`pageerror: ${error.message}`));

  const game = {
    page,
    messages,
    async load(wait = true) {
      await page.goto(url);
      if (wait) await game.waitFor(() => game.pixel(95, 200).then((p) => same(p, Brown)), "the first picture");
    },
    // A pixel of the canvas, as SDL drew it (the canvas's own pixels, not a
    // screenshot: no scaling in between).
    async pixel(x, y) {
      return page.evaluate(
        ([x, y]) => {
          const data = document.getElementById("canvas").getContext("2d").getImageData(x, y, 1, 1).data;
          return [data[0], data[1], data[2]];
        },
        [x, y],
      );
    },
    // The 42 cells as the position files write them, row 5 first: 0 empty,
    // 1 red, 2 yellow, ? anything else, judged by the pixel at each cell's
    // centre (as the window tests' qw_board).
    async board() {
      const centres = await page.evaluate(() => {
        const data = document.getElementById("canvas").getContext("2d").getImageData(0, 0, 504, 396).data;
        const cells = [];
        for (let r = 5; r >= 0; r--) {
          for (let c = 0; c < 7; c++) {
            const i = ((334 - 54 * r + 27) * 504 + 112 + 54 * c + 27) * 4;
            cells.push([data[i], data[i + 1], data[i + 2]]);
          }
        }
        return cells;
      });
      const rows = [];
      for (let r = 0; r < 6; r++) {
        rows.push(
          centres
            .slice(r * 7, r * 7 + 7)
            .map((p) => ({leer: "0", rot: "1", gelb: "2"})[kind(p)] || "?")
            .join(""),
        );
      }
      return rows.join("/");
    },
    async waitBoard(board, what) {
      await game.waitFor(
        async () => (await game.board()) === board,
        what,
        async () => `the board shows ${await game.board()}`,
      );
    },
    // Page coordinates of the game's pixel (x, y) at the canvas's present scale.
    async onPage(x, y) {
      const box = await page.locator("#canvas").boundingBox();
      return {x: box.x + ((x + 0.5) * box.width) / 504, y: box.y + ((y + 0.5) * box.height) / 396};
    },
    async move(x, y) {
      const at = await game.onPage(x, y);
      await page.mouse.move(at.x, at.y);
    },
    async click(x, y) {
      const at = await game.onPage(x, y);
      await page.mouse.click(at.x, at.y);
    },
    // A finger's short touch on a touch screen (options.phone).
    async tap(x, y) {
      const at = await game.onPage(x, y);
      await page.touchscreen.tap(at.x, at.y);
    },
    tapColumn: (column) => game.tap(112 + 54 * column + 27, 200),
    clickColumn: (column) => game.click(112 + 54 * column + 27, 200),
    clickButton: (button) => game.click(40, 4 + 56 * button + 26),
    // The page's dialog once it is open: {caption, text, buttons}.
    async dialog() {
      const dialog = page.locator("#qw-dialog[open]");
      await dialog.waitFor({timeout: Timeout});
      return {
        caption: await dialog.locator("h2").textContent(),
        text: (await dialog.locator(".qw-text").allTextContents()).join("\n"),
        buttons: await dialog.locator(".qw-buttons button").allTextContents(),
        locator: dialog,
      };
    },
    async dialogClosed() {
      await page.locator("#qw-dialog[open]").waitFor({state: "detached", timeout: Timeout});
    },
    // The game in another tab of the same browser (the same profile and
    // storage), loaded as far as `load` says.
    async openTab(load = "picture") {
      return openGame(await page.context().newPage(), url, load);
    },
    async waitFor(condition, what, describe) {
      const until = Date.now() + Timeout;
      for (;;) {
        if (await condition()) return;
        if (Date.now() > until) {
          const detail = describe ? `: ${await describe()}` : "";
          throw new Error(`waited in vain for ${what}${detail}\n${messages.join("\n")}`);
        }
        await page.waitForTimeout(50);
      }
    },
  };
  if (load !== "none") await game.load(load === "picture");
  return game;
}

// Waits until the site is kept for a visit without a network: a service
// worker controls the page and is active, and its one copy is filled. The
// options say what the copy must be: `name`, if given, its name; `files` the
// number of files it holds, or else at least `least`. Resolves to the copy's
// name.
export async function waitUntilKept(page, {name = null, files = null, least = 1, timeout = 20000} = {}) {
  // Asked from here rather than through waitForFunction: that takes the
  // promise of an async check for a true answer, and so would not wait.
  // A page that navigates meanwhile has no answer yet.
  const until = Date.now() + timeout;
  for (;;) {
    const seen = await page
      .evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const names = await caches.keys();
        return {
          controlled: Boolean(navigator.serviceWorker.controller),
          state: registration?.active?.state || null,
          names,
          count: names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0,
        };
      })
      .catch(() => null);
    const filled = seen && (files === null ? seen.count >= least : seen.count === files);
    if (filled && seen.controlled && seen.state === "activated" && (!name || seen.names[0] === name)) break;
    if (Date.now() > until) {
      throw new Error(
        `waited in vain for the kept site (${name || "any version"}, ${files ?? `at least ${least}`} files): ` +
          JSON.stringify(seen),
      );
    }
    await page.waitForTimeout(300);
  }
  // Right after the copy is written Chromium's service worker may not see it
  // yet; a player's next visit comes later.
  await page.waitForTimeout(1500);
  const [kept] = await page.evaluate(() => caches.keys());
  return kept;
}

export function same(a, b) {
  return a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
}

// What a player would call the colour at a piece's centre (as the window
// tests' qw_kind).
export function kind([r, g, b]) {
  if (same([r, g, b], Brown)) return "leer";
  if (r > 150 && g > 150 && b < 110) return "gelb";
  if (r > 150 && g < 110 && b < 110) return "rot";
  if (b > 120 && r < 110) return "blau";
  return `anders(${r} ${g} ${b})`;
}

// The six board lines of a position file, joined by "/".
export function boardOf(fileText) {
  return fileText.split("\r\n").slice(2, 8).join("/");
}

// The box of `selector` lies wholly in the page's window, and the page
// neither scrolls nor is zoomed out to hold it.
export async function assertOnScreen(page, selector) {
  const {box, view} = await page.evaluate((selector) => {
    const rect = document.querySelector(selector).getBoundingClientRect();
    return {
      box: {left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom},
      view: {
        width: innerWidth,
        height: innerHeight,
        scale: visualViewport.scale,
        scrollWidth: document.documentElement.scrollWidth,
      },
    };
  }, selector);
  const size = await page.viewportSize();
  assert.deepEqual(
    [view.width, view.height, view.scale],
    [size.width, size.height, 1],
    `the page is laid out wider than the screen: ${JSON.stringify(view)}`,
  );
  assert.ok(view.scrollWidth <= size.width, `the page is ${view.scrollWidth} px wide on a screen of ${size.width}`);
  assert.ok(
    box.left >= 0 && box.top >= 0 && box.right <= size.width + 0.5 && box.bottom <= size.height + 0.5,
    `${selector} lies at ${JSON.stringify(box)}, beyond the screen of ${size.width} x ${size.height}`,
  );
}

// QW_SHOTS names a folder that keeps the screenshots a person should look
// at; without it they are not taken.
export async function shoot(page, name, options = {}) {
  const shots = process.env.QW_SHOTS;
  if (!shots) return;
  mkdirSync(shots, {recursive: true});
  await page.screenshot({path: join(shots, name + ".png"), ...options});
}

// "Laden" of the shipped example `name`, chosen in the page's dialog; the
// button pressed by `press` (game.click, or game.tap on a phone).
export async function loadExample(game, name, press = game.click) {
  await press(40, 4 + 56 * 2 + 26);
  const dialog = await game.dialog();
  await dialog.locator.locator("select").selectOption(name);
  await game.page.keyboard.press("Enter");
  await game.dialogClosed();
}
