// Where the player's positions are kept in the browser: emscripten runs this
// after page.js and before saves.js (--pre-js), inside the module, where FS is
// at hand.
//
// 1. The browser's IndexedDB, one record per file, each written, listed,
//    read and deleted there in a transaction of its own, so that every tab
//    sees what any tab stored and none can undo another's save. Without
//    IndexedDB, the game's folder in the page's memory, for as long as the
//    page is open, said once.
// 2. Once per browser: the positions the earlier page kept (a whole folder
//    mirrored by emscripten's IDBFS) and the shipped examples go into the
//    store, each only where the store has nothing of that name.
//
// Every wait here ends: an IndexedDB transaction ends in "complete", "error"
// or "abort", and each is answered.

Module.qwStore = (() => {
  const {say} = Module.qwPage;

  const Database = "Quarzwiesel";
  const Positions = "Stellungen"; // file name -> the file's bytes
  const Settings = "Einrichtung"; // "eingerichtet" -> true, once part 2 is done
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
    say(
      (standing =
        "Dieser Browser gibt dem Spiel keinen dauerhaften Speicher (privates Fenster, oder der Speicher ist voll): " +
        "gespeicherte Stellungen gehen beim Verlassen der Seite verloren. Herunterladen bewahrt sie auf."),
    );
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
          const bytes = entry.value && entry.value.contents; // an Int8Array; none for a folder
          if (
            String(entry.key).startsWith(folder) &&
            !name.includes("/") &&
            name !== EarlierTemp &&
            (ArrayBuffer.isView(bytes) || Array.isArray(bytes))
          ) {
            found.set(
              name,
              ArrayBuffer.isView(bytes)
                ? new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength)
                : Uint8Array.from(bytes),
            );
          }
          entry.continue();
        };
        finished(transaction)
          .then(() => resolve(found), reject)
          .finally(() => db.close());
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

  return {ready, standing: () => standing};
})();
