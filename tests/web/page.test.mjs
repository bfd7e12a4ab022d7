// The browser edition in headless Chromium, played as a person would: the
// start picture, moves, "PC spielt", a notice, a won game and the key after
// it (and what the page around the picture hears of them), saving, a reload, loading, an imported file, the download, the scaled
// picture, a browser without lasting storage, and the ends.
//
//   QW_SITE=build/web QW_NODE_MODULES=... node --test tests/web/page.test.mjs

import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {Brown, EmptyBoard, Title, boardOf, kind, same, startBrowser} from "./lib.mjs";
import {differingPixels, readPng} from "./png.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const examples = join(root, "Beispiel-Situationen");
const startPicture = readPng(readFileSync(join(root, "tests/linux-game/data/start.png")));
const example = "Rot gewinnt in drei Zuegen.txt";
const exampleText = readFileSync(join(examples, example), "latin1");

let browser;
before(async () => {
  browser = await startBrowser(process.env.QW_SITE || join(root, "build/web"));
});
after(async () => {
  await browser?.close();
});

// A position file as the game writes it, with these six board lines.
function positionFile(rows, side) {
  const lines = exampleText.split("\r\n");
  return [...lines.slice(0, 2), ...rows, lines[8], `${side} ist am Zug`, ""].join("\r\n");
}

async function canvasPicture(game) {
  return readPng(await game.page.locator("#canvas").screenshot());
}

test("the start picture, the title, and no scroll bars", async () => {
  const game = await browser.open();
  // The pointer has not been over the canvas yet: as in the desktop window,
  // "PC spielt" is framed and no piece hovers.
  assert.equal(
    differingPixels(await canvasPicture(game), startPicture),
    0,
    "the start picture differs from tests/linux-game/data/start.png",
  );
  assert.equal(await game.page.title(), Title);
  const scrolls = await game.page.evaluate(
    () => document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
  );
  assert.equal(scrolls, false, "the page scrolls");
});

test('a click drops a red piece, "PC spielt" answers, a notice keeps its click', async () => {
  const game = await browser.open();
  await game.clickColumn(3);
  await game.waitBoard("0000000/0000000/0000000/0000000/0000000/0001000", "a red piece in column 3");
  // The first click started the page's sound.
  assert.equal(await game.page.evaluate(() => Module.SDL2?.audioContext?.state), "running");

  await game.clickButton(0);
  await game.waitBoard("0000000/0000000/0000000/0000000/0002000/0001000", '"PC spielt" for yellow');

  await game.clickButton(5);
  const notice = await game.dialog();
  assert.equal(notice.caption, Title);
  assert.match(notice.text, /weitere Funktion/);
  await game.page.keyboard.press("Enter");
  await game.dialogClosed();
  await game.move(112 + 54 * 5 + 27, 200);
  await game.page.waitForTimeout(700);
  assert.equal(
    await game.board(),
    "0000000/0000000/0000000/0000000/0002000/0001000",
    "the click on the notice's button acted on the board",
  );
});

test("a win shows the band, a click does not end it, a key starts the next game; the page hears each", async () => {
  const game = await browser.open();
  await game.page.evaluate(() => {
    window.qwEvents = [];
    window.addEventListener("quarzwiesel", (event) => window.qwEvents.push(event.detail));
  });
  const moves = [
    [0, "0000000/0000000/0000000/0000000/0000000/1000000"],
    [1, "0000000/0000000/0000000/0000000/0000000/1200000"],
    [0, "0000000/0000000/0000000/0000000/1000000/1200000"],
    [1, "0000000/0000000/0000000/0000000/1200000/1200000"],
    [0, "0000000/0000000/0000000/1000000/1200000/1200000"],
    [1, "0000000/0000000/0000000/1200000/1200000/1200000"],
  ];
  for (const [column, board] of moves) {
    await game.clickColumn(column);
    await game.waitBoard(board, `a click on column ${column}`);
  }
  await game.clickColumn(0);
  await game.waitFor(async () => same(await game.pixel(100, 5), [0, 0, 0]), "the band");
  assert.equal(kind(await game.pixel(112 + 27, 334 - 54 * 3 + 27)), "rot", "the winning piece under the band");
  await game.clickColumn(4);
  await game.page.waitForTimeout(500);
  assert.ok(same(await game.pixel(100, 5), [0, 0, 0]), "a click ended the wait for a key");

  await game.page.keyboard.press("Space");
  await game.move(112 + 54 * 6 + 27, 200);
  await game.waitBoard(EmptyBoard, "a key starts the next game");
  await game.waitFor(
    async () => kind(await game.pixel(112 + 54 * 6 + 27, 29)) === "gelb",
    "yellow, the loser, hovering to begin",
  );

  // What the page around the picture heard: each piece where it landed, the
  // win with its line, and the next game, which yellow begins.
  const events = await game.page.evaluate(() => window.qwEvents);
  const pieces = events.filter((event) => event.kind === "stein").map((e) => [e.side, e.column, e.row]);
  assert.deepEqual(pieces, [
    [1, 0, 0],
    [2, 1, 0],
    [1, 0, 1],
    [2, 1, 1],
    [1, 0, 2],
    [2, 1, 2],
    [1, 0, 3],
  ]);
  const none = {column: -1, row: -1, board: "", line: []};
  assert.deepEqual(events.slice(-2), [
    {
      ...none,
      kind: "ende",
      side: 1,
      line: [
        [0, 0],
        [0, 1],
        [0, 2],
        [0, 3],
      ],
    },
    {...none, kind: "neu", side: 2},
  ]);
});

test("Speichern keeps the position through a reload; the download is the file the Linux game writes", async () => {
  const game = await browser.open();
  const {page} = game;

  // 1. An example loads from the list.
  await game.clickButton(2);
  let dialog = await game.dialog();
  assert.equal(dialog.caption, "Lade Vier-gewinnt-Spiel");
  await dialog.locator.locator("select").selectOption(example);
  await page.keyboard.press("Enter");
  await game.waitBoard(boardOf(exampleText), `the board of "${example}"`);

  // 2. Saved under a typed name without extension: "meine stellung.txt".
  await game.clickButton(1);
  dialog = await game.dialog();
  assert.equal(dialog.caption, "Speicher Vier-gewinnt-Spiel");
  await page.keyboard.type("meine stellung");
  await page.keyboard.press("Enter");
  await game.dialogClosed();
  const link = page.locator("#qw-download");
  await link.waitFor();
  assert.equal(await link.getAttribute("download"), "meine stellung.txt");

  // 3. The download: the example's own bytes, which the game's writer made.
  const [download] = await Promise.all([page.waitForEvent("download"), link.click()]);
  const saved = readFileSync(await download.path(), "latin1");
  assert.equal(saved.length, 170);
  assert.equal(saved, exampleText, "the downloaded file differs from what the game writes");

  // 4. After a reload the board is empty, and "Laden" lists the saved file.
  await game.load();
  assert.equal(await game.board(), EmptyBoard);
  await game.clickButton(2);
  dialog = await game.dialog();
  const names = await dialog.locator.locator("option").allTextContents();
  assert.ok(names.includes("meine stellung.txt"), `after a reload "Laden" lists ${names.join(", ")}`);
  assert.ok(names.includes("Eroeffnung.txt"), "the examples are still there");
  await dialog.locator.locator("select").selectOption("meine stellung.txt");
  await dialog.locator.getByRole("button", {name: "Laden", exact: true}).click();
  await game.waitBoard(boardOf(exampleText), "the saved position after a reload");

  // 5. The same name again, over another position: the dialog asks, "Nein"
  //    goes back to the dialog, and the file stays as it was.
  await game.clickColumn(6);
  await game.waitFor(async () => (await game.board()) !== boardOf(exampleText), "a move");
  await game.clickButton(1);
  await game.dialog();
  await page.keyboard.type("meine stellung.txt");
  await page.keyboard.press("Enter");
  const question = await game.dialog();
  assert.match(question.text, /gibt es schon/);
  assert.deepEqual(question.buttons, ["Ja", "Nein"]);
  await page.keyboard.press("Escape");
  assert.equal((await game.dialog()).caption, "Speicher Vier-gewinnt-Spiel");
  await page.keyboard.press("Escape");
  await game.dialogClosed();
  await game.clickButton(2);
  dialog = await game.dialog();
  await dialog.locator.locator("select").selectOption("meine stellung.txt");
  await page.keyboard.press("Enter");
  await game.waitBoard(boardOf(exampleText), 'the saved position, kept after "Nein"');
});

test("an imported bad file keeps the board and says why, as the desktop game does", async () => {
  const game = await browser.open();
  const {page} = game;
  await game.clickColumn(3);
  await game.waitBoard("0000000/0000000/0000000/0000000/0000000/0001000", "a red piece in column 3");

  const bad = exampleText.split("\r\n");
  bad[7] = "7" + bad[7].slice(1);
  await game.clickButton(2);
  const dialog = await game.dialog();
  const [chooser] = await Promise.all([
    page.waitForEvent("filechooser"),
    dialog.locator.getByRole("button", {name: /Vom Computer/}).click(),
  ]);
  await chooser.setFiles({name: "kaputt.txt", mimeType: "text/plain", buffer: Buffer.from(bad.join("\r\n"), "latin1")});
  const refusal = await game.dialog();
  assert.equal(refusal.caption, Title);
  assert.match(refusal.text, /^Die Spielsituation aus ".*kaputt\.txt" konnte nicht geladen werden:\nZeile 8/);
  await page.keyboard.press("Escape");
  await game.dialogClosed();
  assert.equal(
    await game.board(),
    "0000000/0000000/0000000/0000000/0000000/0001000",
    "the refused file changed the board",
  );
});

// The picture enlarged by whole numbers, with every pixel a sharp square,
// and clicks still on the column under the pointer.
for (const {viewport, ratio, scale} of [
  {viewport: {width: 1100, height: 900}, ratio: 1, scale: 2},
  {viewport: {width: 640, height: 480}, ratio: 2, scale: 2},
  {viewport: {width: 1700, height: 1300}, ratio: 1, scale: 3},
]) {
  test(`scale ${scale} at ${viewport.width} x ${viewport.height}, pixel ratio ${ratio}`, async () => {
    const game = await browser.open({viewport, ratio});
    assert.equal(await game.page.locator("#canvas").getAttribute("data-scale"), String(scale));
    assert.equal(
      differingPixels(await canvasPicture(game), startPicture, scale),
      0,
      `the picture is not the start picture enlarged ${scale} times without smoothing`,
    );
    await game.clickColumn(2);
    await game.waitBoard("0000000/0000000/0000000/0000000/0000000/0010000", "a click on column 2");
  });
}

// A window smaller than the picture: shrunk to fit, whole and not cut off,
// and clicks still land.
test("a window of 400 x 300 shows the whole picture, and a click hits its column", async () => {
  const game = await browser.open({viewport: {width: 400, height: 300}});
  const box = await game.page.locator("#canvas").boundingBox();
  assert.ok(
    box.x >= 0 && box.y >= 0 && box.x + box.width <= 400 && box.y + box.height <= 300,
    `the picture lies at ${JSON.stringify(box)}, beyond the window`,
  );
  assert.ok(Math.abs(box.width / box.height - 504 / 396) < 0.01, "the picture is not shrunk evenly");
  await game.clickColumn(5);
  await game.waitBoard("0000000/0000000/0000000/0000000/0000000/0000010", "a click on column 5");
});

test("without lasting storage the game says so once and plays on", async () => {
  const game = await browser.open({
    beforeStart: (context) =>
      context.addInitScript(() => {
        IDBFactory.prototype.open = () => {
          throw new DOMException("refused for the test", "InvalidStateError");
        };
      }),
  });
  const {page} = game;
  assert.match(await page.locator("#qw-line").textContent(), /keinen dauerhaften Speicher/);
  for (const name of ["erste", "zweite"]) {
    await game.clickButton(1);
    await game.dialog();
    await page.keyboard.type(name);
    await page.keyboard.press("Enter");
    if (name === "erste") {
      const told = await game.dialog();
      assert.match(told.text, /nur bis die Seite verlassen wird/);
      await page.keyboard.press("Enter");
    }
    await game.dialogClosed();
    await page.locator("#qw-download").waitFor();
    assert.equal(await page.locator("#qw-download").getAttribute("download"), `${name}.txt`);
  }
  await game.clickColumn(3);
  await game.waitBoard("0000000/0000000/0000000/0000000/0000000/0001000", "a move after the saves");
});

test('"PC spielt" on a full board: the message, then the page says the game is over and restarts it', async () => {
  const game = await browser.open();
  const {page} = game;
  const full = ["2122211", "1221121", "2212211", "1121122", "2212211", "1121122"];
  await game.clickButton(2);
  const dialog = await game.dialog();
  const [chooser] = await Promise.all([
    page.waitForEvent("filechooser"),
    dialog.locator.getByRole("button", {name: /Vom Computer/}).click(),
  ]);
  await chooser.setFiles({
    name: "voll.txt",
    mimeType: "text/plain",
    buffer: Buffer.from(positionFile(full, 1), "latin1"),
  });
  await game.waitBoard(full.join("/"), "the full board");

  await game.clickButton(0);
  const message = await game.dialog();
  assert.match(message.text, /Das Feld ist voll!/);
  await page.keyboard.press("Enter");
  const end = page.locator("#qw-end");
  await end.waitFor();
  assert.match(await end.textContent(), /Das Spiel ist zu Ende/);
  await page.locator("#qw-restart").click();
  await game.waitFor(async () => (await page.locator("#qw-end").isVisible()) === false, "the restart");
  await game.waitFor(() => game.pixel(95, 200).then((p) => same(p, Brown)), "the first picture after the restart");
  await game.clickColumn(3);
  await game.waitBoard("0000000/0000000/0000000/0000000/0000000/0001000", "a move after the restart");
});

test("a page that cannot load the game's data says so instead of hanging", async () => {
  const {page} = await browser.open({
    beforeStart: (context) => context.route(/quarzwiesel\.data(\?|$)/, (route) => route.fulfill({status: 404})),
    load: "page",
  });
  const loading = page.locator("#qw-loading");
  await page.locator("#qw-reload").waitFor({timeout: 5000});
  assert.match(await loading.textContent(), /quarzwiesel\.data konnte nicht geladen werden/);
});
