// The player's positions in the browser and the dialogs that choose them:
// emscripten runs this after page.js (--pre-js), inside the module, where FS
// is at hand.
//
// 1. Where positions are kept: the browser's IndexedDB, one record per file,
//    each written, listed and read there in a transaction of its own, so that
//    every tab sees what any tab stored and none can undo another's save.
//    Without IndexedDB, the game's folder in the page's memory, for as long
//    as the page is open, said once.
// 2. Once per browser: the positions the earlier page kept (a whole folder
//    mirrored by emscripten's IDBFS) and the shipped examples go into the
//    store, each only where the store has nothing of that name.
// 3. A save: the game's bytes to the store, awaited; a refusal goes back to
//    the game as its reason, and the bytes are offered as a download.
// 4. The file dialogs. A chosen position, stored or from the computer, is
//    handed to the game as a file in the page's memory and let go once the
//    game has read it.
//
// Every wait here ends: an IndexedDB transaction ends in "complete", "error"
// or "abort", and each is answered.

Module.qwSaves = (() => {
  const {say, element, show, modal, message, ask, dialog} = Module.qwPage;

  const Database = "Quarzwiesel";
  const Positions = "Stellungen";  // file name -> the file's bytes
  const Settings = "Einrichtung";  // "eingerichtet" -> true, once part 2 is done
  // Where the game finds a chosen position, for the moment it reads it.
  const HandOverFolder = "/Gewaehlt";

  const baseName = (path) => path.slice(path.lastIndexOf("/") + 1);
  const folderOf = (path) => path.slice(0, path.lastIndexOf("/") + 1);

  // The reason a refused save gives the game (os/web/Files.cpp), which says it
  // in the game's own words.
  const SaveResult = {kept: 0, notMine: 1, full: 2, failed: 3};

  // --- 1. Where positions are kept -----------------------------------------
  // The transaction's end: its result once complete, its error when it
  // failed or was aborted (a full store aborts it with QuotaExceededError).
  function finished(transaction, request) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve(request && request.result);
      transaction.onabort = () => reject(transaction.error || new DOMException("abgebrochen", "AbortError"));
    });
  }

  function browserStore(db) {
    const one = (mode, work) => {
      const transaction = db.transaction([Positions], mode);
      return finished(transaction, work(transaction.objectStore(Positions)));
    };
    return {
      kept: true,
      names: () => one("readonly", (store) => store.getAllKeys()),
      has: async (name) => (await one("readonly", (store) => store.getKey(name))) !== undefined,
      read: (name) => one("readonly", (store) => store.get(name)),
      write: (name, bytes) => one("readwrite", (store) => store.put(bytes, name)),
      remove: (name) => one("readwrite", (store) => store.delete(name)),
      setUp: (folder) => setUpStore(db, folder),
    };
  }

  // The game's own folder in the page's memory: the examples, which the game
  // put there, and what this page saved.
  function memoryStore() {
    let folder = null;
    return {
      kept: false,
      names: async () => (folder ? FS.readdir(folder).filter((name) => FS.isFile(FS.stat(folder + name).mode)) : []),
      has: async (name) => folder !== null && FS.analyzePath(folder + name).exists,
      read: async (name) => (FS.analyzePath(folder + name).exists ? FS.readFile(folder + name) : undefined),
      write: async (name, bytes) => FS.writeFile(folder + name, bytes),
      remove: async (name) => {
        if (FS.analyzePath(folder + name).exists) FS.unlink(folder + name);
      },
      setUp: async (gamesFolder) => {
        folder = gamesFolder;
      },
    };
  }

  // What the line under the picture says when it offers no download.
  let standing = Module.qwPage.line.textContent;

  function refused(error) {
    console.warn("IndexedDB:", error);
    say(standing = "Dieser Browser gibt dem Spiel keinen dauerhaften Speicher (privates Fenster, oder der Speicher ist voll): " +
        "gespeicherte Stellungen gehen beim Verlassen der Seite verloren. Herunterladen bewahrt sie auf.");
    return memoryStore();
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      if (!window.indexedDB) throw new Error("Dieser Browser hat kein IndexedDB.");
      const request = indexedDB.open(Database, 1);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(Positions);
        request.result.createObjectStore(Settings);
      };
      request.onsuccess = () => {
        const db = request.result;
        // A later version of the page, open in another tab, may need the
        // database changed: this tab lets go rather than block it.
        db.onversionchange = () => db.close();
        resolve(db);
      };
      request.onerror = () => reject(request.error);
      // Only a tab of a later page that does not let go holds this up.
      setTimeout(() => reject(new Error("IndexedDB antwortet nicht.")), 10000);
    });
  }

  // Asked from the start, so that a browser that keeps nothing is said at once.
  const store = openDatabase().then(browserStore, refused);

  // --- 2. Once per browser: the earlier page's positions and the examples ----
  // The earlier page kept the same folder as the game does now, the one it
  // names in its dialogs, and mirrored the folder around it (an installed
  // game's data folder) with IDBFS: a database named after that folder, its
  // files under their full paths. Its saves left a temporary file of one
  // name behind when they failed.
  const EarlierTemp = ".quarzwiesel-neu.tmp";

  // The earlier page's positions by name, for the game's `folder` ("/.../"),
  // none when it never ran here. A database that is there but cannot be read
  // fails, so that nothing is marked done before it was taken over.
  function earlierPositions(folder) {
    const mirrored = folder.slice(0, folder.lastIndexOf("/", folder.length - 2));
    return new Promise((resolve, reject) => {
      const found = new Map();
      const request = indexedDB.open(mirrored);
      let absent = false;
      // No such database: opening would make an empty one. Abandoned instead.
      request.onupgradeneeded = (event) => {
        absent = event.oldVersion === 0;
        request.transaction.abort();
      };
      request.onerror = (event) => {
        event.preventDefault();
        if (absent) resolve(found);
        else reject(request.error);
      };
      request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) {
          db.close();
          return resolve(found);
        }
        const transaction = db.transaction(["FILE_DATA"], "readonly");
        const cursor = transaction.objectStore("FILE_DATA").openCursor();
        cursor.onsuccess = () => {
          const entry = cursor.result;
          if (!entry) return;
          const name = String(entry.key).slice(folder.length);
          const bytes = entry.value && entry.value.contents;  // an Int8Array; none for a folder
          if (String(entry.key).startsWith(folder) && !name.includes("/") && name !== EarlierTemp &&
              (ArrayBuffer.isView(bytes) || Array.isArray(bytes))) {
            found.set(name, ArrayBuffer.isView(bytes) ? new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength)
                                                      : Uint8Array.from(bytes));
          }
          entry.continue();
        };
        finished(transaction).then(() => resolve(found), reject).finally(() => db.close());
      };
    });
  }

  // The shipped examples as the game put them into its folder in the page's
  // memory, by name.
  function examples(folder) {
    const found = new Map();
    try {
      for (const name of FS.readdir(folder)) {
        if (FS.isFile(FS.stat(folder + name).mode)) found.set(name, FS.readFile(folder + name));
      }
    } catch (error) {
      // No folder: the game has said why, and there is nothing to copy.
    }
    return found;
  }

  // One transaction, so that two tabs starting at once do it once between
  // them: the earlier page's positions, then the examples, each only where
  // nothing of that name is stored, and the mark that it is done.
  async function setUpStore(db, folder) {
    const transaction = db.transaction([Positions, Settings], "readonly");
    if (await finished(transaction, transaction.objectStore(Settings).get("eingerichtet"))) return;
    const wanted = examples(folder);
    (await earlierPositions(folder)).forEach((bytes, name) => wanted.set(name, bytes));

    const writing = db.transaction([Positions, Settings], "readwrite");
    const positions = writing.objectStore(Positions);
    const done = writing.objectStore(Settings).get("eingerichtet");
    done.onsuccess = () => {
      if (done.result) return;
      for (const [name, bytes] of wanted) {
        const there = positions.getKey(name);
        there.onsuccess = () => {
          if (there.result === undefined) positions.put(bytes, name);
        };
      }
      writing.objectStore(Settings).put(true, "eingerichtet");
    };
    await finished(writing);
  }

  // The store, set up for the game's folder. A set-up that failed is tried
  // again at the next use; the store serves meanwhile.
  let setUp = null;
  async function ready(folder) {
    const positions = await store;
    if (!setUp) {
      setUp = positions.setUp(folder).catch((error) => {
        console.warn("IndexedDB:", error);
        setUp = null;
      });
    }
    await setUp;
    return positions;
  }

  // --- 3. A save -------------------------------------------------------------
  let gamesFolder = null;  // the game's folder for positions, as its dialogs name it
  let refusalTold = false;
  let offered = null;  // the object URL of the last download offered

  // The same bytes as a file for the player's computer, where the desktop
  // game can load them; Enter and Space on the link take it, as on a button.
  function offer(name, bytes, text) {
    withdraw();
    offered = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
    const link = element("a", {id: "qw-download", href: offered, download: name, textContent: "herunterladen"});
    for (const kind of ["keydown", "keyup", "keypress"]) {
      link.addEventListener(kind, (event) => {
        // The game listens on the whole page and keeps the keys it gets.
        event.stopPropagation();
        if (kind === "keydown" && event.key === " ") {
          event.preventDefault();
          link.click();
        }
      });
    }
    say(text, link);
  }

  // The line as it was before the last offer: the file offered is no longer
  // the one on the board.
  function withdraw() {
    if (offered) URL.revokeObjectURL(offered);
    offered = null;
    say(standing);
  }

  // A name as the line under the picture shows it: a long one shortened in
  // its middle, so that a phone's line holds it and its ending.
  const Shown = {first: 24, last: 12};
  function shown(name) {
    const letters = Array.from(name);
    if (letters.length <= Shown.first + Shown.last + 1) return name;
    return letters.slice(0, Shown.first).join("") + "\u2026" + letters.slice(-Shown.last).join("");
  }

  // The game's save of `bytes` to `path`: SaveResult.notMine for a path
  // outside the game's folder, which the game writes itself. Whatever goes
  // wrong here is a failed save for the game, never a wait without end.
  async function keep(path, bytes) {
    if (gamesFolder === null || folderOf(path) !== gamesFolder) return SaveResult.notMine;
    try {
      return await keepInStore(baseName(path), bytes);
    } catch (error) {
      console.warn("Speichern:", error);
      return SaveResult.failed;
    }
  }

  async function keepInStore(name, bytes) {
    const positions = await ready(gamesFolder);
    try {
      await positions.write(name, bytes);
    } catch (error) {
      console.warn("IndexedDB:", error);
      offer(name, bytes, "\u201e" + shown(name) + "\u201c ist nicht gespeichert, laesst sich aber");
      return error && error.name === "QuotaExceededError" ? SaveResult.full : SaveResult.failed;
    }
    if (!positions.kept && !refusalTold) {
      refusalTold = true;
      await message(document.title,
                    "Die Stellung ist gespeichert, aber nur bis die Seite verlassen wird:\n" +
                    "dieser Browser gibt dem Spiel keinen dauerhaften Speicher.\n" +
                    "Unter dem Spielfeld kann sie heruntergeladen werden.");
    }
    if (positions.kept && navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().catch(() => {});
    }
    offer(name, bytes,
          "\u201e" + shown(name) + "\u201c gespeichert" + (positions.kept ? ":" : " (nur bis zum Verlassen der Seite):"));
    return SaveResult.kept;
  }

  // --- 4. The file dialogs -----------------------------------------------------
  // What the game reads from the page's memory: `bytes` under `name`, gone
  // again once the game has had its turn, which it uses to read the file
  // whole before it waits for anything.
  function handOver(name, bytes) {
    FS.mkdirTree(HandOverFolder);
    const path = HandOverFolder + "/" + name;
    FS.writeFile(path, bytes);
    setTimeout(() => {
      try {
        FS.unlink(path);
      } catch (error) {
        // Already gone.
      }
    }, 0);
    return path;
  }

  // What a dialog says when the store failed it: "" for the game, after a
  // message, so that nothing waits for an answer that does not come.
  async function storeFailed(error) {
    console.warn("IndexedDB:", error);
    await message(document.title, "Die gespeicherten Stellungen konnten nicht gelesen werden:\n" +
                                  (error && error.message ? error.message : String(error)));
    return "";
  }

  async function listed(positions, extension) {
    const ending = "." + extension.toLowerCase();
    const names = (await positions.names()).filter((name) => name.toLowerCase().endsWith(ending));
    return names.sort((a, b) => a.localeCompare(b, "de"));
  }

  function fileList(names, kind) {
    const list = element("select", {className: "qw-files", size: Math.max(2, Math.min(8, names.length))});
    for (const name of names) list.append(element("option", {value: name, textContent: name}));
    list.setAttribute("aria-label", kind);
    return list;
  }

  function sizeInWords(bytes) {
    if (bytes >= 1024 ** 3) return (bytes / 1024 ** 3).toFixed(1).replace(".", ",") + " GB";
    if (bytes >= 1024 ** 2) return (bytes / 1024 ** 2).toFixed(1).replace(".", ",") + " MB";
    return Math.ceil(bytes / 1024) + " kB";
  }

  // A file from the player's computer, handed to the game like any other:
  // "" when the player picked none, or after saying why it cannot be used.
  // No file larger than any position file can be is read at all.
  function importFile(largest) {
    return new Promise((resolve) => {
      const input = element("input", {type: "file", accept: ".txt,text/plain"});
      input.addEventListener("change", async () => {
        const file = input.files && input.files[0];
        if (!file) return resolve("");
        const name = baseName(file.name.replaceAll("\\", "/"));
        if (largest > 0 && file.size > largest) {
          await message(document.title, "Die Datei \"" + name + "\" ist zu gross fuer eine Spielsituation: " +
                                        sizeInWords(file.size) + ", hoechstens " + sizeInWords(largest) + ".");
          return resolve("");
        }
        let bytes;
        try {
          bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
          console.warn("Datei:", error);
          await message(document.title, "Die Datei \"" + name + "\" konnte nicht gelesen werden:\n" +
                                        "der Browser gibt sie nicht heraus (geloescht, gesperrt oder zu gross?).");
          return resolve("");
        }
        resolve(handOver(name, bytes));
      });
      input.addEventListener("cancel", () => resolve(""));
      input.click();
    });
  }

  // The stored positions to choose from, and the player's own files; a
  // stored one can be deleted here, after a question, the shipped examples
  // too (they are not put back).
  async function chooseToLoad(caption, title, kind, extension, largest) {
    const positions = await ready(gamesFolder);
    let selected = null;
    for (;;) {
      let names = [];
      let failure = null;
      try {
        names = await listed(positions, extension);
      } catch (error) {
        failure = error;
        console.warn("IndexedDB:", error);
      }
      const list = fileList(names, kind);
      const body = names.length
        ? [list]
        : [element("p", {className: "qw-text", textContent: failure
            ? "Die gespeicherten " + kind + " konnten nicht gelesen werden."
            : "Hier sind noch keine " + kind + " gespeichert."})];
      const buttons = [{text: "Laden", main: true, value: () => (list.value ? {name: list.value} : undefined)}];
      if (names.length) buttons.push({text: "Loeschen \u2026", value: () => (list.value ? {deleting: list.value} : undefined)});
      buttons.push({text: "Vom Computer laden \u2026", value: {importing: true}}, {text: "Abbrechen", value: {name: ""}});
      const choice = await show(title, body, buttons, {name: ""}, () => {
        if (!names.length) return false;
        list.selectedIndex = Math.max(0, names.indexOf(selected));
        list.addEventListener("dblclick", () => dialog.querySelector("button").click());
        list.focus();
        return true;
      });
      if (choice.importing) return importFile(largest);
      if (choice.deleting) {
        selected = names[names.indexOf(choice.deleting) + 1] || names[names.indexOf(choice.deleting) - 1];
        if (await ask(caption, "Soll \"" + choice.deleting + "\" geloescht werden?\n" +
                               "Das laesst sich nicht rueckgaengig machen.")) {
          try {
            await positions.remove(choice.deleting);
          } catch (error) {
            return storeFailed(error);
          }
        } else {
          selected = choice.deleting;
        }
        continue;
      }
      if (!choice.name) return "";
      // What is stored now, whichever tab stored it.
      let bytes;
      try {
        bytes = await positions.read(choice.name);
      } catch (error) {
        return storeFailed(error);
      }
      if (bytes === undefined) {
        await message(document.title, "\"" + choice.name + "\" ist nicht mehr gespeichert.");
        return "";
      }
      return handOver(choice.name, bytes);
    }
  }

  // Why a typed name cannot be a stored position's, or "" when it can.
  function badName(typed) {
    if (!typed) return "Bitte einen Namen eingeben.";
    if (typed.includes("/")) return "Bitte einen Namen ohne \u201e/\u201c.";
    // The game takes a name as the C library does, where the first NUL ends
    // it ("a\0b" would be saved as "a.txt"); no system's file dialog lets the
    // other control characters through either.
    if (/[\u0000-\u001f\u007f-\u009f]/.test(typed)) {
      return "Bitte einen Namen ohne Steuerzeichen (etwa einen Zeilenumbruch oder ein Nullzeichen).";
    }
    // Downloaded, such a name is a hidden file, which the desktop game's
    // dialogs do not show.
    if (typed.startsWith(".")) return "Bitte einen Namen, der nicht mit einem Punkt beginnt.";
    return "";
  }

  // `typed` with `.extension`, unless it ends so already, in any case: as the
  // game names the file it saves.
  function withExtension(typed, extension) {
    const ending = "." + extension;
    return typed.toLowerCase().endsWith(ending.toLowerCase()) ? typed : typed + ending;
  }

  async function chooseToSave(caption, title, kind, extension) {
    const positions = await ready(gamesFolder);
    let name = "";
    for (;;) {
      let names = [];
      try {
        names = await listed(positions, extension);
      } catch (error) {
        console.warn("IndexedDB:", error);
      }
      const field = element("input", {type: "text", className: "qw-name", value: name, spellcheck: false});
      field.setAttribute("aria-label", "Dateiname");
      const hint = element("p", {className: "qw-hint"});
      const list = fileList(names, kind);
      list.addEventListener("change", () => (field.value = list.value));
      const body = [element("label", {}, ["Name: ", field]), hint];
      if (names.length) body.push(element("p", {className: "qw-text", textContent: kind + ":"}), list);
      const chosen = await show(title, body, [
        {text: "Speichern", main: true, value: () => {
          const typed = field.value.trim();
          hint.textContent = badName(typed);
          return hint.textContent ? undefined : withExtension(typed, extension);
        }},
        {text: "Abbrechen", value: ""},
      ], "", () => {
        field.focus();
        return true;
      });
      if (!chosen) return "";
      // Asked before a stored position is replaced, as a save dialog does:
      // about what is stored at this moment, by whichever tab.
      let exists;
      try {
        exists = await positions.has(chosen);
      } catch (error) {
        return storeFailed(error);
      }
      if (!exists ||
          await ask(caption, "Die Datei \"" + chosen + "\" gibt es schon.\nSoll sie ersetzt werden?")) {
        return gamesFolder + chosen;
      }
      name = chosen;
    }
  }

  // `kind` names the files ("Spielsituationen"), `extension` ends their names,
  // `folder` is the game's folder for them; `largest` bounds what is read
  // from the computer (0: no bound). Always ends in a path or "", whatever
  // fails on the way.
  async function chooseFile(caption, title, kind, extension, save, folder, largest) {
    gamesFolder = folder;
    try {
      if (save) return await modal(chooseToSave(caption, title, kind, extension));
      const path = await modal(chooseToLoad(caption, title, kind, extension, largest));
      if (path) withdraw();
      return path;
    } catch (error) {
      if (dialog.open) dialog.close();
      return modal(storeFailed(error));
    }
  }

  return {chooseFile, keep, SaveResult};
})();
