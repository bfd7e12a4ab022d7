// The player's saves and the dialogs that choose positions: emscripten runs
// this after page.js and store.js (--pre-js), inside the module, where FS is
// at hand. Where the positions are kept is store.js's.
//
// 1. A save: the game's bytes to the store, awaited; a refusal goes back to
//    the game as its reason, and the bytes are offered as a download.
// 2. The file dialogs. A chosen position, stored or from the computer, is
//    handed to the game as a file in the page's memory and let go once the
//    game has read it. "Laden" can delete a stored position.
//
// Whatever fails on the way ends in an answer to the game, never a wait
// without end.

Module.qwSaves = (() => {
  const {say, restore, element, show, modal, message, ask, dialog} = Module.qwPage;
  const {ready, standing} = Module.qwStore;
  const {nextLoadFrom} = Module.qwPartie;

  // Where the game finds a chosen position, for the moment it reads it.
  const HandOverFolder = "/Gewaehlt";

  const baseName = (path) => path.slice(path.lastIndexOf("/") + 1);
  const folderOf = (path) => path.slice(0, path.lastIndexOf("/") + 1);

  // The reason a refused save gives the game (os/web/Files.cpp), which says it
  // in the game's own words.
  const SaveResult = {kept: 0, notMine: 1, full: 2, failed: 3};

  // --- 1. A save -------------------------------------------------------------
  let gamesFolder = null; // the game's folder for positions, as its dialogs name it
  let refusalTold = false;
  let offered = null; // the object URL of the last download offered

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
    restore(standing());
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
      offer(name, bytes, "\u201e" + shown(name) + "\u201c ist nicht gespeichert, lässt sich aber");
      return error && error.name === "QuotaExceededError" ? SaveResult.full : SaveResult.failed;
    }
    if (!positions.kept && !refusalTold) {
      refusalTold = true;
      await message(
        document.title,
        "Die Stellung ist gespeichert, aber nur bis die Seite verlassen wird:\n" +
          "dieser Browser gibt dem Spiel keinen dauerhaften Speicher.\n" +
          "Unter dem Spielfeld kann sie heruntergeladen werden.",
      );
    }
    if (positions.kept && navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().catch(() => {});
    }
    offer(
      name,
      bytes,
      "\u201e" + shown(name) + "\u201c gespeichert" + (positions.kept ? ":" : " (nur bis zum Verlassen der Seite):"),
    );
    return SaveResult.kept;
  }

  // --- 2. The file dialogs -----------------------------------------------------
  // What the game reads from the page's memory: `bytes` under `name`, gone
  // again once the game has dealt with the dialog's answer, which it does by
  // reading the file whole.
  function handOver(name, bytes) {
    FS.mkdirTree(HandOverFolder);
    const path = HandOverFolder + "/" + name;
    FS.writeFile(path, bytes);
    // The moves under the picture begin anew from it, and name it.
    nextLoadFrom("\u201e" + shown(name) + "\u201c");
    Module.qwAfterAnswer(() => {
      try {
        FS.unlink(path);
      } catch (error) {
        // Already gone.
      }
    });
    return path;
  }

  // What a dialog says when the store failed it: "" for the game, after a
  // message, so that nothing waits for an answer that does not come.
  async function storeFailed(error) {
    console.warn("IndexedDB:", error);
    await message(
      document.title,
      "Die gespeicherten Stellungen konnten nicht gelesen werden:\n" +
        (error && error.message ? error.message : String(error)),
    );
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
          await message(
            document.title,
            'Die Datei "' +
              name +
              '" ist zu groß für eine Spielsituation: ' +
              sizeInWords(file.size) +
              ", höchstens " +
              sizeInWords(largest) +
              ".",
          );
          return resolve("");
        }
        let bytes;
        try {
          bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
          console.warn("Datei:", error);
          await message(
            document.title,
            'Die Datei "' +
              name +
              '" konnte nicht gelesen werden:\n' +
              "der Browser gibt sie nicht heraus (gelöscht, gesperrt oder zu groß?).",
          );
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
        : [
            element("p", {
              className: "qw-text",
              textContent: failure
                ? "Die gespeicherten " + kind + " konnten nicht gelesen werden."
                : "Hier sind noch keine " + kind + " gespeichert.",
            }),
          ];
      const buttons = [{text: "Laden", main: true, value: () => (list.value ? {name: list.value} : undefined)}];
      if (names.length)
        buttons.push({text: "Löschen \u2026", value: () => (list.value ? {deleting: list.value} : undefined)});
      buttons.push(
        {text: "Vom Computer laden \u2026", value: {importing: true}},
        {text: "Abbrechen", value: {name: ""}},
      );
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
        if (
          await ask(
            caption,
            'Soll "' + choice.deleting + '" gelöscht werden?\n' + "Das lässt sich nicht rückgängig machen.",
          )
        ) {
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
        await message(document.title, '"' + choice.name + '" ist nicht mehr gespeichert.');
        return "";
      }
      return handOver(choice.name, bytes);
    }
  }

  const isControl = (letter) => letter < " " || (letter >= "\u007f" && letter <= "\u009f");

  // Why a typed name cannot be a stored position's, or "" when it can.
  function badName(typed) {
    if (!typed) return "Bitte einen Namen eingeben.";
    if (typed.includes("/")) return "Bitte einen Namen ohne \u201e/\u201c.";
    // The game takes a name as the C library does, where the first NUL ends
    // it ("a\0b" would be saved as "a.txt"); no system's file dialog lets the
    // other control characters through either.
    if (Array.from(typed).some(isControl)) {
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
      const chosen = await show(
        title,
        body,
        [
          {
            text: "Speichern",
            main: true,
            value: () => {
              const typed = field.value.trim();
              hint.textContent = badName(typed);
              return hint.textContent ? undefined : withExtension(typed, extension);
            },
          },
          {text: "Abbrechen", value: ""},
        ],
        "",
        () => {
          field.focus();
          return true;
        },
      );
      if (!chosen) return "";
      // Asked before a stored position is replaced, as a save dialog does:
      // about what is stored at this moment, by whichever tab.
      let exists;
      try {
        exists = await positions.has(chosen);
      } catch (error) {
        return storeFailed(error);
      }
      if (!exists || (await ask(caption, 'Die Datei "' + chosen + '" gibt es schon.\nSoll sie ersetzt werden?'))) {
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
