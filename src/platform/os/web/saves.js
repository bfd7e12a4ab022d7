// The player's positions in the browser and the dialogs that choose them:
// emscripten runs this after page.js (--pre-js), inside the module, where FS
// and IDBFS are at hand. The positions are an IndexedDB folder where an
// installed game keeps them, loaded before the game starts and written
// after each save.

Module.qwSaves = (() => {
  const {say, element, show, modal, message, ask, dialog} = Module.qwPage;
  // $HOME/.local/share/quarzwiesel, as an installed game on Linux has it
  // (HOME is /home/web_user in emscripten's file system).
  const SavesFolder = "/home/web_user/.local/share/quarzwiesel";
  const ImportFolder = "/Importiert";

  let storage = "unknown";  // "kept", or "refused" once the browser has said no
  let refusalTold = false;

  function refuse(error) {
    if (storage !== "refused") console.warn("IndexedDB:", error);
    storage = "refused";
    say("Dieser Browser gibt dem Spiel keinen dauerhaften Speicher (privates Fenster, oder der Speicher ist voll): " +
        "gespeicherte Stellungen gehen beim Verlassen der Seite verloren. Herunterladen bewahrt sie auf.");
  }

  function syncSaves(load) {
    return new Promise((resolve) => {
      try {
        FS.syncfs(load, (error) => {
          if (error) {
            refuse(error);
          } else if (storage !== "refused") {
            storage = "kept";
          }
          resolve();
        });
      } catch (error) {
        refuse(error);
        resolve();
      }
    });
  }

  Module.preRun = [].concat(Module.preRun || [], () => {
    FS.mkdirTree(SavesFolder);
    FS.mount(IDBFS, {}, SavesFolder);
    addRunDependency("qw-saves");
    syncSaves(true).then(() => removeRunDependency("qw-saves"));
  });

  const baseName = (path) => path.slice(path.lastIndexOf("/") + 1);

  let offered = null;  // the object URL of the last download offered
  async function fileSaved(path) {
    if (path.startsWith(SavesFolder + "/")) {
      await syncSaves(false);
      if (storage === "refused" && !refusalTold) {
        refusalTold = true;
        await message(document.title,
                      "Die Stellung ist gespeichert, aber nur bis die Seite verlassen wird:\n" +
                      "dieser Browser gibt dem Spiel keinen dauerhaften Speicher.\n" +
                      "Unter dem Spielfeld kann sie heruntergeladen werden.");
      }
      if (storage === "kept" && navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().catch(() => {});
      }
    }
    // The same bytes as a file for the player's computer, where the desktop
    // game can load them.
    if (offered) URL.revokeObjectURL(offered);
    offered = URL.createObjectURL(new Blob([FS.readFile(path)], {type: "text/plain"}));
    const link = document.createElement("a");
    link.id = "qw-download";
    link.href = offered;
    link.download = baseName(path);
    link.textContent = "herunterladen";
    say("\u201e" + baseName(path) + "\u201c gespeichert" + (storage === "refused" ? " (nur bis zum Verlassen der Seite):" : ":"),
        link);
  }


  function storedFiles(folder, extension) {
    const ending = "." + extension.toLowerCase();
    let names = [];
    try {
      names = FS.readdir(folder).filter((name) => {
        if (name.startsWith(".") || !name.toLowerCase().endsWith(ending)) return false;
        return FS.isFile(FS.stat(folder + name).mode);
      });
    } catch (error) {
      // No folder: nothing stored yet.
    }
    return names.sort((a, b) => a.localeCompare(b, "de"));
  }

  function fileList(names, kind) {
    const list = element("select", {className: "qw-files", size: Math.max(2, Math.min(8, names.length))});
    for (const name of names) list.append(element("option", {value: name, textContent: name}));
    list.setAttribute("aria-label", kind);
    return list;
  }

  // A file from the player's computer, copied into the page's file system so
  // that the game reads it like any other: "" when the player picked none.
  function importFile() {
    return new Promise((resolve) => {
      const input = element("input", {type: "file", accept: ".txt,text/plain"});
      input.addEventListener("change", async () => {
        const file = input.files && input.files[0];
        if (!file) return resolve("");
        const bytes = new Uint8Array(await file.arrayBuffer());
        FS.mkdirTree(ImportFolder);
        const path = ImportFolder + "/" + baseName(file.name.replaceAll("\\", "/"));
        FS.writeFile(path, bytes);
        resolve(path);
      });
      input.addEventListener("cancel", () => resolve(""));
      input.click();
    });
  }

  async function chooseToLoad(title, kind, extension, folder) {
    const names = storedFiles(folder, extension);
    const list = fileList(names, kind);
    const body = names.length
      ? [list]
      : [element("p", {className: "qw-text", textContent: "Hier sind noch keine " + kind + " gespeichert."})];
    const choice = await show(title, body, [
      {text: "Laden", main: true, value: () => (list.value ? {path: folder + list.value} : undefined)},
      {text: "Vom Computer laden \u2026", value: {importing: true}},
      {text: "Abbrechen", value: {path: ""}},
    ], {path: ""}, () => {
      if (!names.length) return false;
      list.selectedIndex = 0;
      list.addEventListener("dblclick", () => dialog.querySelector("button").click());
      list.focus();
      return true;
    });
    if (choice.importing) return importFile();
    return choice.path;
  }

  async function chooseToSave(caption, title, kind, extension, folder) {
    let name = "";
    for (;;) {
      const names = storedFiles(folder, extension);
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
          if (!typed) return undefined;
          if (typed.includes("/") || typed === "." || typed === "..") {
            hint.textContent = "Bitte einen Namen ohne \u201e/\u201c.";
            return undefined;
          }
          return typed;
        }},
        {text: "Abbrechen", value: ""},
      ], "", () => {
        field.focus();
        return true;
      });
      if (!chosen) return "";
      const path = folder + chosen;
      // Asked before an existing file is chosen, as a save dialog does.
      let exists = false;
      try {
        exists = FS.isFile(FS.stat(path).mode);
      } catch (error) {
        exists = false;
      }
      if (!exists ||
          await ask(caption, "Die Datei \u201e" + chosen + "\u201c gibt es schon.\nSoll sie ersetzt werden?")) {
        return path;
      }
      name = chosen;
    }
  }

  // `kind` names the files ("Spielsituationen"), `extension` ends their names.
  function chooseFile(caption, title, kind, extension, save, folder) {
    // The folder of the player's positions was filled on first use: keep it.
    if (folder.startsWith(SavesFolder + "/")) syncSaves(false);
    return modal(save ? chooseToSave(caption, title, kind, extension, folder)
                      : chooseToLoad(title, kind, extension, folder));
  }

  return {chooseFile, fileSaved};
})();
