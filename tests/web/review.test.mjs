// "Partie ansehen" in headless Chromium: the control only after a result,
// the moves judged by the solver in its own worker with the one that threw a
// win away marked, the cancel, a worker whose code does not come, the
// review without a network from the kept site, and nothing of it fetched
// before the first picture.
//
//   QW_SITE=build/web QW_NODE_MODULES=... node --test tests/web/review.test.mjs
//
// QW_SHOTS names a folder that keeps the screenshots a person should look at.

import assert from "node:assert/strict";
import {join} from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {assertOnScreen, loadExample, shoot, startBrowser, waitUntilKept} from "./lib.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const ReviewFile = /quarzwiesel-review\.(js|wasm)/;

// "Rot gewinnt in drei Zuegen": red to move wins in columns 2, 4 or 6 and
// plays 1 instead; yellow then wins at once with its second piece.
const Example = "Rot gewinnt in drei Zuegen.txt";
const BlunderColumns = [0, 3, 0, 1];
const BlunderEnd = "0000000/0000000/0000200/0002100/1022110/1222110";
// What the tool's review says of the same game (quarzwiesel-cli review):
// number, side, column, score before, score after, what it threw away.
const BlunderRows = [
  ["1", "Rot", "1", "14", "-15", "verschenkt den Sieg"],
  ["2", "Gelb", "4", "15", "15", ""],
  ["3", "Rot", "1", "-15", "-15", ""],
  ["4", "Gelb", "2", "15", "15", ""],
];

let browser;
before(async () => {
  browser = await startBrowser(process.env.QW_SITE || join(root, "build/web"));
});
after(async () => {
  await browser?.close();
});

const offer = (game) => game.page.locator("#qw-review-start");
const status = (game) => game.page.locator("#qw-review-status");

// The example loaded and the blunder played to yellow's win, the control
// looked for after each move: it is there only once the game is over.
async function playBlunder(game, press = game.click) {
  await loadExample(game, Example, press);
  for (const column of BlunderColumns) {
    assert.equal(await offer(game).isVisible(), false, "the control is shown during the game");
    await press(112 + 54 * column + 27, 200);
    await game.page.waitForTimeout(400); // the piece falls
  }
  await game.waitBoard(BlunderEnd, "yellow's win");
  await offer(game).waitFor({state: "visible", timeout: 5000});
}

// The table of judged moves, once the worker has answered.
async function reviewRows(game) {
  await offer(game).click();
  // Until the review ends, with its table or with what went wrong.
  await game.page.locator("#qw-review-cancel").waitFor({state: "hidden", timeout: 120000});
  assert.equal(await game.page.locator("#qw-review table").count(), 1, await status(game).textContent());
  return game.page.evaluate(() =>
    Array.from(document.querySelectorAll("#qw-review tbody tr"), (row) =>
      Array.from(row.cells, (cell) => cell.textContent),
    ),
  );
}

// The panel lies wholly below the picture, and the page is no wider than the
// screen; where the screen is too short for both, the page scrolls to it.
async function assertBelowPicture(game) {
  await game.page.locator("#qw-review").scrollIntoViewIfNeeded();
  const [canvas, panel] = await game.page.evaluate(() =>
    ["#canvas", "#qw-review"].map((selector) => document.querySelector(selector).getBoundingClientRect().toJSON()),
  );
  assert.ok(panel.top >= canvas.bottom - 0.5, `the panel at ${panel.top} covers the picture down to ${canvas.bottom}`);
  await assertOnScreen(game.page, "#qw-review");
}

test("after a lost game the review marks exactly the move that threw the win away; a new game takes the control away", async () => {
  const requests = [];
  const game = await browser.open({
    // The page's own requests, as on the bench's first visit: the service
    // worker, which keeps the whole site once the page is in, is left out.
    beforeStart: async (context) => {
      context.on("request", (request) => requests.push(request.url()));
      await context.addInitScript(() => (ServiceWorkerContainer.prototype.register = () => new Promise(() => {})));
    },
  });
  assert.deepEqual(
    requests.filter((url) => ReviewFile.test(url)),
    [],
    "the review's files are fetched before the first picture",
  );
  await playBlunder(game);
  assert.deepEqual(
    requests.filter((url) => ReviewFile.test(url)),
    [],
    "the review's files are fetched before they are asked for",
  );
  assert.deepEqual(await reviewRows(game), BlunderRows);
  assert.match(await status(game).textContent(), /^4 Züge beurteilt/);
  // For a screen reader: a region named by its heading, holding the table.
  assert.equal(await game.page.getByRole("region", {name: "Die Partie, Zug für Zug"}).getByRole("table").count(), 1);
  await assertBelowPicture(game);
  await shoot(game.page, "review-desktop");

  // A key for the picture after the result starts the next game.
  await game.click(250, 200);
  await game.page.keyboard.press("Enter");
  await game.page.locator("#qw-review").waitFor({state: "hidden", timeout: 5000});
});

test("on a phone held upright the review wraps below the picture", async () => {
  const game = await browser.open({viewport: {width: 320, height: 568}, ratio: 2, phone: true});
  await playBlunder(game, game.tap);
  assert.deepEqual(await reviewRows(game), BlunderRows);
  await assertBelowPicture(game);
  await shoot(game.page, "review-phone-upright");
});

test("Abbrechen ends the worker of a long review, and the control offers it again", async () => {
  // Each worker the page ends is noted.
  const game = await browser.open({
    beforeStart: (context) =>
      context.addInitScript(() => {
        const terminate = Worker.prototype.terminate;
        window.qwEnded = 0;
        Worker.prototype.terminate = function () {
          window.qwEnded++;
          return terminate.call(this);
        };
      }),
  });
  // From the empty board red wins in row 0; its early positions take the
  // solver minutes.
  for (const column of [0, 0, 1, 1, 2, 2, 3]) {
    await game.clickColumn(column);
    await game.page.waitForTimeout(400);
  }
  await game.waitBoard("0000000/0000000/0000000/0000000/2220000/1111000", "red's win");
  await offer(game).click();
  await status(game)
    .filter({hasText: /^Position 2 von 7 ist gelöst\.$/})
    .waitFor({timeout: 30000})
    .catch(async (error) => assert.fail(`${error.message}\nthe status says: ${await status(game).textContent()}`));
  await game.page.locator("#qw-review-cancel").click();
  assert.equal(await game.page.evaluate(() => window.qwEnded), 1, "the worker is not ended");
  assert.equal(await status(game).textContent(), "Abgebrochen.");
  assert.equal(await offer(game).isVisible(), true, "the control is not offered again");
  assert.equal(await game.page.locator("#qw-review table").count(), 0);
});

test("a solver whose code does not come is named on the page, in German", async () => {
  const game = await browser.open({
    beforeStart: (context) => context.route("**/quarzwiesel-review.wasm*", (route) => route.abort()),
  });
  await playBlunder(game);
  await offer(game).click();
  await status(game)
    .filter({hasText: "Die Datei quarzwiesel-review.wasm konnte nicht geladen werden (keine Verbindung)."})
    .waitFor({timeout: 10000});
  assert.equal(await game.page.locator("#qw-review table").count(), 0);
  assert.equal(await offer(game).isVisible(), true, "the control is not offered again");
});

test("the review works without a network from the kept site", async () => {
  const game = await browser.open({kept: true});
  const {page} = game;
  await waitUntilKept(page, {least: 13});
  const kept = await page.evaluate(async () => {
    const [name] = await caches.keys();
    return (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname);
  });
  for (const file of ["/quarzwiesel-review.js", "/quarzwiesel-review.wasm"]) {
    assert.ok(kept.includes(file), `the kept site lacks ${file}: ${kept.join(" ")}`);
  }
  await page.context().setOffline(true);
  try {
    await game.load();
    await playBlunder(game);
    assert.deepEqual(await reviewRows(game), BlunderRows);
  } finally {
    await page.context().setOffline(false);
  }
});
