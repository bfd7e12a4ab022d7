// The page around the picture, as a player and a screen reader meet it: the
// moves written out as they fall, a position sent as a link and opened in a
// fresh tab (also without a network), links that hold no position, and what
// Chromium's accessibility tree offers: the voice after a move, the board as
// a table, the dialogs named and left with Escape.
//
//   QW_SITE=build/web QW_NODE_MODULES=... node --test tests/web/partie.test.mjs
//
// QW_SHOTS names a folder that keeps the screenshots a person should look at.

import assert from "node:assert/strict";
import {join} from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {EmptyBoard, loadExample, openGame, shoot, startBrowser, waitUntilKept} from "./lib.mjs";
import {differingPixels, readPng} from "./png.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const Example = "Rot gewinnt in drei Zuegen.txt";
const ExampleBoard = "0000000/0000000/0000200/0000100/0022110/0022110";

let browser;
before(async () => {
  browser = await startBrowser(process.env.QW_SITE || join(root, "build/web"));
});
after(async () => {
  await browser?.close();
});

// The board picture's place in the game's 504 x 396 pixels.
const Board = {x: 97, y: 57, width: 504 - 97, height: 396 - 57};

function crop(picture, {x, y, width, height}) {
  const rgba = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; ++row) {
    const from = ((y + row) * picture.width + x) * 4;
    picture.rgba.copy(rgba, row * width * 4, from, from + width * 4);
  }
  return {width, height, rgba};
}

// The moves as the page lists them: {start, moves, end}.
async function listed(page) {
  return page.evaluate(() => ({
    start: document.getElementById("qw-moves-start").textContent,
    moves: Array.from(document.querySelectorAll("#qw-moves-list .qw-move"), (item) => item.textContent),
    end: document.getElementById("qw-moves-end").textContent,
  }));
}

async function drop(game, column, board) {
  await game.clickColumn(column);
  await game.waitBoard(board, `a piece in column ${column}`);
}

// Plays `columns` from `rows` with `side` to move, by clicks (or taps), each
// awaited on the board; the last move may end the game.
async function play(game, columns, {rows = EmptyBoard, side = 1, tap = false} = {}) {
  const board = rows.split("/").map((line) => line.split(""));
  for (const column of columns) {
    let row = board.length - 1;
    while (board[row][column] !== "0") --row;
    board[row][column] = String(side);
    side = 3 - side;
    await (tap ? game.tapColumn(column) : game.clickColumn(column));
    await game.waitBoard(board.map((line) => line.join("")).join("/"), `a piece in column ${column + 1}`);
  }
}

async function loadExampleShown(game) {
  await loadExample(game, Example);
  await game.waitBoard(ExampleBoard, "the example loaded");
}

// Chromium's own accessibility tree, as a screen reader gets it: the nodes
// with their role, name, properties and children, by id.
async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const shown = (node) => ({
    role: node.role?.value,
    name: node.name?.value,
    properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value])),
    node,
  });
  const text = (node) =>
    node.role?.value === "StaticText"
      ? node.name?.value || ""
      : (node.childIds || [])
          .map((id) => byId.get(id))
          .filter(Boolean)
          .map(text)
          .join(" ");
  return {
    all: nodes.filter((node) => !node.ignored).map(shown),
    text,
  };
}

test("the moves under the picture: as they fall, from a loaded file, anew after Neu, with the result", async () => {
  const game = await browser.open();
  const {page} = game;
  assert.deepEqual(await listed(page), {start: "Neues Spiel, Rot beginnt:", moves: [], end: ""});
  await drop(game, 3, "0000000/0000000/0000000/0000000/0000000/0001000");
  await drop(game, 3, "0000000/0000000/0000000/0000000/0002000/0001000");
  await drop(game, 2, "0000000/0000000/0000000/0000000/0002000/0011000");
  assert.deepEqual((await listed(page)).moves, ["1. Rot 4", "2. Gelb 4", "3. Rot 3"]);
  assert.equal(
    await page.locator("#qw-moves").innerText(),
    "Neues Spiel, Rot beginnt: 1. Rot 4 \u00b7 2. Gelb 4 \u00b7 3. Rot 3",
    "the list as a person reads it",
  );

  await loadExampleShown(game);
  assert.deepEqual(await listed(page), {start: `Ab \u201e${Example}\u201c, Rot am Zug:`, moves: [], end: ""});
  await drop(game, 0, "0000000/0000000/0000200/0000100/0022110/1022110");
  assert.deepEqual((await listed(page)).moves, ["1. Rot 1"]);

  // "Neu": the side to move begins.
  await game.clickButton(3);
  await game.waitBoard(EmptyBoard, '"Neu"');
  assert.deepEqual(await listed(page), {start: "Neues Spiel, Gelb beginnt:", moves: [], end: ""});
  await play(game, [0, 1, 0, 1, 0, 1], {side: 2});
  await game.clickColumn(0);
  await game.waitFor(async () => (await listed(page)).end === "Gelb gewinnt.", "the result in the list");
  assert.equal((await listed(page)).moves.length, 7);
  assert.equal(await page.locator("#qw-link").isDisabled(), true, "a link to a game that is over");

  // The loser begins the next game, and the list begins anew.
  await page.keyboard.press("Space");
  await game.waitBoard(EmptyBoard, "the next game");
  assert.deepEqual(await listed(page), {start: "Neues Spiel, Rot beginnt:", moves: [], end: ""});
  assert.equal(await page.locator("#qw-link").isDisabled(), false);
});

test("on a phone held upright a long list wraps under the picture, which keeps its size and place", async () => {
  const game = await browser.open({viewport: {width: 320, height: 568}, ratio: 2, phone: true});
  const {page} = game;
  const canvas = page.locator("#canvas");
  const before = await canvas.boundingBox();
  // Columns 1 to 3 filled, 18 moves without a four.
  await play(game, [0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2], {tap: true});
  await game.waitFor(async () => (await listed(page)).moves.length === 18, "18 moves listed");
  // The page places the picture anew whenever the window changes (a phone's
  // address bar coming or going): the moves must not count then either.
  await page.evaluate(() => window.dispatchEvent(new Event("resize")));
  const list = await page.locator("#qw-moves").boundingBox();
  const after = await canvas.boundingBox();
  assert.deepEqual(after, before, "the picture moved or changed its size");
  assert.ok(list.y >= after.y + after.height, `the list covers the picture: ${JSON.stringify({list, after})}`);
  assert.ok(list.height > 60, `the list does not wrap: ${JSON.stringify(list)}`);
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(width <= 320, `the page is ${width} px wide`);
  await shoot(page, "phone-moves", {fullPage: true});
});

test("a link to the position on the board opens it in a fresh tab, with the same picture as the file", async () => {
  const origin = new URL(browser.site.url).origin;
  const clipboard = (context) => context.grantPermissions(["clipboard-read", "clipboard-write"], {origin});

  // From the empty board: the moves, in the players' notation.
  const played = await browser.open({beforeStart: clipboard});
  await drop(played, 3, "0000000/0000000/0000000/0000000/0000000/0001000");
  await drop(played, 3, "0000000/0000000/0000000/0000000/0002000/0001000");
  await drop(played, 4, "0000000/0000000/0000000/0000000/0002000/0001100");
  await played.page.getByRole("button", {name: "Link kopieren"}).click();
  const copied = await played.page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, browser.site.url + "#445");
  assert.equal(await played.page.locator("#qw-line a").getAttribute("href"), copied, "the link under the picture");

  const opened = await browser.open({path: "#445"});
  await opened.waitBoard("0000000/0000000/0000000/0000000/0002000/0001100", "the position of the link");
  await opened.waitFor(
    async () => (await opened.page.locator("#qw-line").textContent()) === "Die Stellung aus dem Link ist geladen.",
    "the page saying so",
  );
  assert.deepEqual(await listed(opened.page), {
    start: "Ab der Stellung aus dem Link, Gelb am Zug:",
    moves: [],
    end: "",
  });
  await drop(opened, 0, "0000000/0000000/0000000/0000000/0002000/2001100");

  // A loaded position: the board and the side to move, the same picture.
  const fromFile = await browser.open({beforeStart: clipboard});
  await loadExampleShown(fromFile);
  await fromFile.page.getByRole("button", {name: "Link kopieren"}).click();
  const link = await fromFile.page.evaluate(() => navigator.clipboard.readText());
  assert.equal(link, `${browser.site.url}#${ExampleBoard}-1`);
  const fromLink = await browser.open({path: "#" + ExampleBoard + "-1"});
  await fromLink.waitBoard(ExampleBoard, "the position of the link");
  // The board and its pieces, pixel for pixel; above and beside it the
  // pointer's traces differ (a piece hovers where it last was, a button is
  // framed until it has been over the picture).
  const board = async (game) => crop(readPng(await game.page.locator("#canvas").screenshot()), Board);
  const [linked, loaded] = [await board(fromLink), await board(fromFile)];
  await shoot(fromLink.page, "link");
  await shoot(fromFile.page, "file");
  assert.equal(differingPixels(linked, loaded), 0, "the pictures differ");
});

test("a link without a position is explained in German, and the game starts as usual", async () => {
  const game = await browser.open({path: "#4444444"});
  const {page} = game;
  await game.waitFor(
    async () => /Spalte 4 ist im 7\. Zug schon voll/.test(await page.locator("#qw-line").textContent()),
    "the message",
  );
  assert.equal(
    await page.locator("#qw-line").textContent(),
    "Der Link enth\u00e4lt keine m\u00f6gliche Stellung: Spalte 4 ist im 7. Zug schon voll. Das Spiel beginnt wie sonst.",
  );
  assert.equal(await game.board(), EmptyBoard);
  assert.deepEqual(await listed(page), {start: "Neues Spiel, Rot beginnt:", moves: [], end: ""});

  // What the page makes of other addresses, read as it reads its own.
  const NoPosition =
    "Der Link enth\u00e4lt keine Stellung: nach dem \u201e#\u201c stehen weder Spalten von 1 bis 7 " +
    "(etwa \u201e#4453\u201c) noch sechs Reihen aus 0, 1 und 2 mit der Seite am Zug.";
  const Impossible = "Der Link enth\u00e4lt keine m\u00f6gliche Stellung: ";
  const cases = [
    ["#", null],
    ["#4453", {rows: "0000000/0000000/0000000/0000000/0002000/0021100", side: 1}],
    ["#gelb-4", {rows: "0000000/0000000/0000000/0000000/0000000/0002000", side: 1}],
    ["#ROT-", {rows: EmptyBoard, side: 1}],
    [`#${ExampleBoard}%202`, {rows: ExampleBoard, side: 2}],
    ["#hallo", {error: NoPosition}],
    ["#44%", {error: NoPosition}],
    ["#0000000/0000000-1", {error: NoPosition}],
    ["#448", {error: Impossible + "Spalte 8 gibt es nicht (Zug 3)."}],
    ["#1212121", {error: Impossible + "mit dem 7. Zug hat Rot schon gewonnen."}],
    ["#12121212", {error: Impossible + "mit dem 7. Zug hat Rot schon gewonnen."}],
    [
      "#0000000/0000000/0000000/0000000/0001000/0000000-1",
      {error: Impossible + "in Spalte 4 schwebt ein Stein \u00fcber einem leeren Feld."},
    ],
    [
      "#0000000/0000000/0000000/0000000/0000000/0003000-1",
      {error: Impossible + "in Reihe 1 steht eine 3; nur 0, 1 und 2 sind Felder."},
    ],
    [`#${ExampleBoard}-0`, {error: Impossible + "am Zug ist 1 (Rot) oder 2 (Gelb), nicht 0."}],
  ];
  const read = await page.evaluate(
    (fragments) => fragments.map((f) => Module.qwLink.read(f)),
    cases.map(([f]) => f),
  );
  cases.forEach(([fragment, expected], k) => assert.deepEqual(read[k], expected, fragment));
});

test("a link opens without a network from the kept site", async () => {
  const game = await browser.open({kept: true});
  const {page} = game;
  await waitUntilKept(page, {least: 11});
  await page.context().setOffline(true);
  // A link opened in a new tab of the browser that kept the site.
  const offline = await openGame(await page.context().newPage(), browser.site.url + "#gelb-44");
  await offline.waitBoard("0000000/0000000/0000000/0000000/0001000/0002000", "the link's position offline");
  await page.context().setOffline(false);
});

test("a screen reader hears each move and the result, reads the board as a table, and uses the dialogs", async () => {
  const game = await browser.open();
  const {page} = game;
  const tree = await accessibilityTree(page);
  assert.ok(
    tree.all.some((n) => n.role === "image" && /^Das Spielfeld von Vier gewinnt/.test(n.name)),
    "the picture has no text",
  );
  assert.ok(!tree.all.some((n) => n.role === "application"), "role=application");

  await drop(game, 3, "0000000/0000000/0000000/0000000/0000000/0001000");
  await game.waitFor(async () => {
    const {all, text} = await accessibilityTree(page);
    const live = all.find((n) => n.properties.live === "polite");
    return live && text(live.node).endsWith("Rot wirft in Spalte 4.");
  }, "the voice saying the move");

  const {all, text} = await accessibilityTree(page);
  const table = all.find((n) => n.role === "table");
  assert.equal(table?.name, "Das Spielfeld, Gelb ist am Zug.");
  // (The tree need not keep the rows in the page's order.)
  const rows = all.filter((n) => n.role === "row").map((row) => text(row.node).trim());
  assert.equal(rows.length, 7, rows.join("\n"));
  for (const row of [
    "Spalte 1 Spalte 2 Spalte 3 Spalte 4 Spalte 5 Spalte 6 Spalte 7",
    "Reihe 1 leer leer leer Rot leer leer leer",
    "Reihe 2 leer leer leer leer leer leer leer",
  ]) {
    assert.ok(rows.includes(row), `no row "${row}" in:\n${rows.join("\n")}`);
  }

  // "Speichern": a dialog named by its caption, the focus in its name field,
  // Escape closes it and the focus is back on the game.
  await game.clickButton(1);
  await game.dialog();
  const named = await accessibilityTree(page);
  const dialog = named.all.find((n) => n.role === "dialog");
  assert.equal(dialog?.name, "Speicher Vier-gewinnt-Spiel");
  const field = named.all.find((n) => n.role === "textbox");
  assert.deepEqual([field?.name, field?.properties.focused], ["Dateiname", true], "the focus in the name field");
  await page.keyboard.press("Escape");
  await game.dialogClosed();
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas");

  // The result, said once the band is up.
  await play(game, [4, 3, 4, 3, 4], {rows: "0000000/0000000/0000000/0000000/0000000/0001000", side: 2});
  await game.clickColumn(3);
  await game.waitFor(async () => {
    const {all, text} = await accessibilityTree(page);
    const live = all.find((n) => n.properties.live === "polite");
    return live && text(live.node).endsWith("Rot wirft in Spalte 4. Rot gewinnt.");
  }, "the voice saying the result");
});
