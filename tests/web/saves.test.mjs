// The player's positions in the browser, tried as players treat them: two
// tabs of one browser saving and loading in turn, a tab closed after saving,
// saves of the earlier page, a full store (Chromium's quota emulation), a
// browser without IndexedDB, files from the computer that cannot or should
// not be read, names the list would never show, and the download link from
// the keyboard.
//
//   QW_SITE=build/web QW_NODE_MODULES=... node --test tests/web/saves.test.mjs

import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {mkdtemp, rm, truncate, writeFile} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {fileURLToPath} from "node:url";
import {after, before, test} from "node:test";

import {assertOnScreen, boardOf, startBrowser} from "./lib.mjs";

const root = fileURLToPath(new URL("../..", import.meta.url));
const exampleText = readFileSync(join(root, "Beispiel-Situationen", "Rot gewinnt in drei Zuegen.txt"), "latin1");
const Empty = "0000000/0000000/0000000/0000000/0000000";

// A position file as the game writes it, with this board ("/" between rows).
function withBoard(board) {
  const lines = exampleText.split("\r\n");
  lines.splice(2, 6, ...board.split("/"));
  return lines.join("\r\n");
}

let browser;
before(async () => {
  browser = await startBrowser(process.env.QW_SITE || join(root, "build/web"));
});
after(async () => {
  await browser?.close();
});

// "Speichern" under `name`, typed and confirmed with Enter; the dialog is left
// open for what follows (a question, a message, a hint).
async function startSaving(game, name) {
  await game.clickButton(1);
  await game.dialog();
  await game.page.keyboard.type(name);
  await game.page.keyboard.press("Enter");
}

async function save(game, name) {
  await startSaving(game, name);
  await game.dialogClosed();
  await game.page.locator("#qw-download").waitFor();
}

// The names "Laden" lists when it opens; the dialog is left open.
async function listed(game) {
  await game.clickButton(2);
  const dialog = await game.dialog();
  return dialog.locator.locator("option").allTextContents();
}

async function load(game, name) {
  const names = await listed(game);
  assert.ok(names.includes(name), `"Laden" lists ${names.join(", ")}, not ${name}`);
  await game.page.locator("#qw-dialog select").selectOption(name);
  await game.page.keyboard.press("Enter");
  await game.dialogClosed();
}

async function cancel(game) {
  await game.page.keyboard.press("Escape");
  await game.dialogClosed();
}

async function drop(game, column, board) {
  await game.clickColumn(column);
  await game.waitBoard(board, `a piece in column ${column}`);
}

test("two tabs keep each other's saves, in either order, also after one is closed", async () => {
  const a = await browser.open();
  const b = await a.openTab();
  await drop(b, 1, `${Empty}/0100000`);
  await save(b, "b");

  // A only looks and cancels: B's save stays, and A sees it.
  assert.ok((await listed(a)).includes("b.txt"), "A's \"Laden\" does not list B's save");
  await cancel(a);
  await drop(a, 5, `${Empty}/0000010`);
  await save(a, "a");

  const names = await listed(b);
  assert.ok(names.includes("a.txt") && names.includes("b.txt"), `B lists ${names.join(", ")}`);
  await cancel(b);

  // B saves and is closed; A finds its save and loads it as B stored it.
  await drop(b, 2, `${Empty}/0120000`);
  await save(b, "c");
  await b.page.close();
  await load(a, "c.txt");
  await a.waitBoard(`${Empty}/0120000`, "B's position, loaded in A");

  const c = await a.openTab();
  const all = await listed(c);
  for (const name of ["a.txt", "b.txt", "c.txt", "Eroeffnung.txt"]) {
    assert.ok(all.includes(name), `a new tab lists ${all.join(", ")}, without ${name}`);
  }
});

test("the same name from another tab is asked about, and loads as last stored", async () => {
  const a = await browser.open();
  const b = await a.openTab();
  await drop(a, 0, `${Empty}/1000000`);
  await save(a, "gleich");

  await drop(b, 6, `${Empty}/0000001`);
  await startSaving(b, "gleich");
  const question = await b.dialog();
  assert.equal(question.text, 'Die Datei "gleich.txt" gibt es schon.\nSoll sie ersetzt werden?');
  await b.page.keyboard.press("Enter");
  await b.dialogClosed();

  // A's own copy was its memory's; "Laden" reads what is stored.
  await drop(a, 3, `${Empty}/1002000`);
  await load(a, "gleich.txt");
  await a.waitBoard(`${Empty}/0000001`, "B's position under the same name");
});

// What the earlier page kept: emscripten's IDBFS, one database named after
// the folder it mirrored, each folder and file under its full path, a file's
// bytes as an Int8Array (as that page left them).
const OldFolder = "/home/web_user/.local/share/quarzwiesel";
async function storeAsEarlierPage(page, files) {
  await page.evaluate(
    ([folder, files]) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open(folder, 21);
        request.onupgradeneeded = () => {
          request.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", {unique: false});
        };
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const db = request.result;
          const transaction = db.transaction(["FILE_DATA"], "readwrite");
          const store = transaction.objectStore("FILE_DATA");
          const time = new Date(2026, 0, 1);
          store.put({timestamp: time, mode: 0o40777}, folder + "/Beispiel-Situationen");
          for (const [name, text] of Object.entries(files)) {
            const contents = Int8Array.from(text, (c) => c.charCodeAt(0));
            store.put({timestamp: time, mode: 0o100666, contents}, folder + "/Beispiel-Situationen/" + name);
          }
          transaction.oncomplete = () => {
            db.close();
            resolve();
          };
          transaction.onerror = () => reject(transaction.error);
        };
      }),
    [OldFolder, files],
  );
}

test("saves of the earlier page are found, and the examples fill only what is not there", async () => {
  const game = await browser.open({load: "none"});
  await game.page.goto(browser.site.url + "Lizenzen/SDL2.txt");
  const own = withBoard(`${Empty}/0000001`);
  await storeAsEarlierPage(game.page, {"alt.txt": exampleText, "Eroeffnung.txt": own});
  await game.load();

  const names = await listed(game);
  for (const name of ["alt.txt", "Eroeffnung.txt", "Rot gewinnt in drei Zuegen.txt"]) {
    assert.ok(names.includes(name), `"Laden" lists ${names.join(", ")}, without ${name}`);
  }
  await cancel(game);
  await load(game, "alt.txt");
  await game.waitBoard(boardOf(exampleText), "the earlier page's save");
  // The player's own "Eroeffnung.txt" stands, not the shipped one.
  await load(game, "Eroeffnung.txt");
  await game.waitBoard(boardOf(own), "the player's own Eroeffnung.txt");

  // Once: a save made now is not undone by the earlier page's at a reload.
  await startSaving(game, "alt");
  assert.match((await game.dialog()).text, /gibt es schon/);
  await game.page.keyboard.press("Enter");
  await game.dialogClosed();
  await game.load();
  await load(game, "alt.txt");
  await game.waitBoard(boardOf(own), "the new alt.txt after a reload");
});

// A save the browser refuses: its storage full (Chromium's quota emulation),
// or the save's transaction aborted.
for (const {what, name, reason, refuse} of [
  {
    what: "a full store",
    name: "voll",
    reason: "Auf dem Datentraeger ist kein Platz mehr frei.",
    refuse: async (page) => {
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Storage.overrideQuotaForOrigin", {origin: new URL(browser.site.url).origin, quotaSize: 1});
    },
  },
  {
    what: "an aborted transaction",
    name: "abgebrochen",
    reason: "Der Datentraeger meldet einen Schreibfehler.",
    refuse: (page) =>
      page.evaluate(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...values) {
          const request = put.apply(this, values);
          this.transaction.abort();
          return request;
        };
      }),
  },
]) {
  test(`${what} refuses the save with the game's message; the position stays and the game plays on`, async () => {
    const game = await browser.open();
    const {page} = game;
    await drop(game, 3, `${Empty}/0001000`);
    await refuse(page);

    await startSaving(game, name);
    const message = await game.dialog();
    assert.equal(message.text, `Die Spielsituation konnte nicht in "${name}.txt" gespeichert werden:\n${reason}`);
    await page.keyboard.press("Enter");
    await game.dialogClosed();
    assert.equal(await game.board(), `${Empty}/0001000`, "the refused save changed the board");

    await drop(game, 4, `${Empty}/0001200`);
    await game.clickButton(0);
    await game.waitFor(async () => (await game.board()).replace(/[0/]/g, "").length === 3, '"PC spielt"');
    assert.ok(!(await listed(game)).includes(`${name}.txt`), '"Laden" lists the refused save');
    await cancel(game);
  });
}

test("without IndexedDB the game starts, says once that nothing is kept, and saves until the page is left", async () => {
  const game = await browser.open({
    beforeStart: (context) =>
      context.addInitScript(() => {
        Object.defineProperty(window, "indexedDB", {value: undefined});
      }),
  });
  const {page} = game;
  assert.match(await page.locator("#qw-line").textContent(), /keinen dauerhaften Speicher/);
  await drop(game, 2, `${Empty}/0010000`);
  await startSaving(game, "erste");
  assert.match((await game.dialog()).text, /nur bis die Seite verlassen wird/);
  await page.keyboard.press("Enter");
  await game.dialogClosed();
  await save(game, "zweite");
  await load(game, "erste.txt");
  await game.waitBoard(`${Empty}/0010000`, "the position saved in the page");
});

// The files the page was handed from the computer, wherever it put them.
function filesInPage(page, names) {
  return page.evaluate((names) => {
    const found = [];
    const walk = (folder) => {
      for (const entry of FS.readdir(folder)) {
        if (entry === "." || entry === "..") continue;
        const path = (folder === "/" ? "" : folder) + "/" + entry;
        if (path === "/dev" || path === "/proc") continue;
        if (FS.isDir(FS.stat(path).mode)) walk(path);
        else if (names.includes(entry)) found.push(path);
      }
    };
    walk("/");
    return found;
  }, names);
}

async function importFile(game, file) {
  await game.clickButton(2);
  const dialog = await game.dialog();
  const [chooser] = await Promise.all([
    game.page.waitForEvent("filechooser"),
    dialog.locator.getByRole("button", {name: /Vom Computer/}).click(),
  ]);
  await chooser.setFiles(file);
}

test("a file from the computer that cannot or should not be read is refused before it is read, and the game goes on", async () => {
  const folder = await mkdtemp(join(tmpdir(), "qw-gross-"));
  try {
    const huge = join(folder, "riesig.txt");
    await writeFile(huge, "");
    await truncate(huge, 3 * 1024 ** 3);
    const game = await browser.open({
      // What Chromium says of a file it cannot read (gone, locked, too big).
      beforeStart: (context) =>
        context.addInitScript(() => {
          const read = File.prototype.arrayBuffer;
          File.prototype.arrayBuffer = function () {
            if (this.name === "unlesbar.txt")
              return Promise.reject(new DOMException("refused for the test", "NotReadableError"));
            return read.call(this);
          };
        }),
    });
    await drop(game, 3, `${Empty}/0001000`);
    for (const [file, refusal] of [
      [huge, /^Die Datei "riesig\.txt" ist zu groß für eine Spielsituation/],
      [
        {name: "unlesbar.txt", mimeType: "text/plain", buffer: Buffer.from(exampleText, "latin1")},
        /^Die Datei "unlesbar\.txt" konnte nicht gelesen werden/,
      ],
    ]) {
      await importFile(game, file);
      const message = await game.dialog();
      assert.match(message.text, refusal);
      await game.page.keyboard.press("Enter");
      await game.dialogClosed();
      assert.equal(await game.board(), `${Empty}/0001000`, "the refused file changed the board");
    }
    await drop(game, 4, `${Empty}/0001200`);
  } finally {
    await rm(folder, {recursive: true, force: true});
  }
});

test("an imported file is named by its name, and let go once the game has read it", async () => {
  const game = await browser.open();
  const bad = exampleText.split("\r\n");
  bad[7] = "7" + bad[7].slice(1);
  await importFile(game, {name: "kaputt.txt", mimeType: "text/plain", buffer: Buffer.from(bad.join("\r\n"), "latin1")});
  assert.match(
    (await game.dialog()).text,
    /^Die Spielsituation aus "kaputt\.txt" konnte nicht geladen werden:\nZeile 8/,
  );
  await game.page.keyboard.press("Enter");
  await game.dialogClosed();

  await importFile(game, {name: "gut.txt", mimeType: "text/plain", buffer: Buffer.from(exampleText, "latin1")});
  await game.waitBoard(boardOf(exampleText), "the imported position");
  await game.page.waitForTimeout(200);
  assert.deepEqual(await filesInPage(game.page, ["kaputt.txt", "gut.txt"]), [], "imported files kept in the page");
});

test("an empty name and one the list would never show get a hint, and the dialog stays", async () => {
  const game = await browser.open();
  const {page} = game;
  await game.clickButton(1);
  const dialog = await game.dialog();
  const hint = dialog.locator.locator(".qw-hint");
  const field = dialog.locator.locator("input");
  // A NUL would end the name for the game ("a\0b" saved as "a.txt", with no
  // question); a tab or a bell is no part of a name either.
  for (const [name, expected] of [
    ["", /Namen/],
    ["   ", /Namen/],
    [".versteckt", /Punkt/],
    ["a\u0000b", /Steuerzeichen/],
    ["a\tb", /Steuerzeichen/],
    ["a\u0007", /Steuerzeichen/],
  ]) {
    await field.evaluate((node, name) => (node.value = name), name);
    await page.keyboard.press("Enter");
    await game.waitFor(
      async () => expected.test(await hint.textContent()),
      `a hint for "${name}"`,
      async () => `the hint says "${await hint.textContent()}"`,
    );
    assert.ok(await dialog.locator.isVisible(), `the dialog closed on "${name}"`);
    await hint.evaluate((node) => (node.textContent = ""));
  }
  await field.fill("sichtbar");
  await page.keyboard.press("Enter");
  await game.dialogClosed();
  const names = await listed(game);
  assert.ok(names.includes("sichtbar.txt"), `"Laden" lists ${names.join(", ")}`);
  assert.ok(!names.some((name) => name.startsWith(".") || /^a\W/.test(name)), `"Laden" lists ${names.join(", ")}`);
});

test("a stored position and a shipped example can be deleted, after a question, and stay deleted", async () => {
  const game = await browser.open();
  const {page} = game;
  await save(game, "weg");
  const remove = async (name, answer) => {
    await listed(game);
    await page.locator("#qw-dialog select").selectOption(name);
    await page.getByRole("button", {name: "Löschen \u2026"}).click();
    const question = await game.dialog();
    assert.equal(question.text, `Soll "${name}" gelöscht werden?\nDas lässt sich nicht rückgängig machen.`);
    await page.getByRole("button", {name: answer}).click();
    return game.dialog(); // "Laden" again, with what is left
  };
  const left = async (dialog) => dialog.locator.locator("option").allTextContents();

  assert.ok((await left(await remove("weg.txt", "Nein"))).includes("weg.txt"), '"Nein" deleted it');
  await cancel(game);
  assert.ok(!(await left(await remove("weg.txt", "Ja"))).includes("weg.txt"), '"Ja" kept it');
  await cancel(game);
  assert.ok(!(await left(await remove("Eroeffnung.txt", "Ja"))).includes("Eroeffnung.txt"));
  await cancel(game);

  // The next visit finds neither back.
  const next = await game.openTab();
  const names = await listed(next);
  assert.ok(!names.includes("weg.txt") && !names.includes("Eroeffnung.txt"), `"Laden" lists ${names.join(", ")}`);
});

test("on a small phone a long name wraps or is shortened; a position loaded after a save withdraws its download", async () => {
  const game = await browser.open({viewport: {width: 320, height: 568}, ratio: 2, phone: true});
  const {page} = game;
  const line = page.locator("#qw-line");
  const standing = await line.textContent();
  for (const length of [40, 300]) {
    const name = "x".repeat(length);
    await save(game, name);
    await assertOnScreen(page, "#canvas");
    await assertOnScreen(page, "#qw-line");
    assert.equal(await page.locator("#qw-download").getAttribute("download"), name + ".txt");
  }
  await load(game, "Eroeffnung.txt");
  await game.waitFor(
    async () => (await page.locator("#qw-download").count()) === 0,
    "the download withdrawn",
    async () => `the line says "${await line.textContent()}"`,
  );
  assert.equal(await line.textContent(), standing);
});

test("the download link works from the keyboard, with Enter and with Space", async () => {
  const game = await browser.open();
  const {page} = game;
  await save(game, "taste");
  for (const key of ["Enter", "Space"]) {
    for (let tab = 0; tab < 5 && (await page.evaluate(() => document.activeElement?.id)) !== "qw-download"; tab++) {
      await page.keyboard.press("Tab");
    }
    assert.equal(await page.evaluate(() => document.activeElement?.id), "qw-download", "Tab does not reach the link");
    const [download] = await Promise.all([page.waitForEvent("download", {timeout: 5000}), page.keyboard.press(key)]);
    assert.equal(download.suggestedFilename(), "taste.txt", `${key} on the link`);
  }
});
