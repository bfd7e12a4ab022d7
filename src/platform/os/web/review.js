// "Partie ansehen": after a result the page offers to judge every move of
// the game by perfect play, and names the moves that threw a win or a draw
// away. Emscripten runs this before its own start (--pre-js), after
// partie.js, whose record of the game it judges.
//
// - The control, shown from the result until the next game begins, never
//   while the game is played.
// - The solver: its script and code (quarzwiesel-review.js and .wasm) are
//   fetched only when the player asks, checked against the seal as the
//   game's own files are (index.html), and run in a Web Worker of their own
//   (review-worker.js), so that the game's frames go on meanwhile.
//   "Abbrechen" ends the worker.
// - The answer, a table of the moves under the picture.

Module.qwReview = (() => {
  // What the build's seal wrote into the page: the site's version and
  // {name: {bytes, sha256}} of the solver's files.
  const sealed = Module.qwReviewFiles || {version: "", files: {}};
  const Script = "quarzwiesel-review.js";
  const Code = "quarzwiesel-review.wasm";
  const Sides = {1: "Rot", 2: "Gelb"};
  const Thrown = {sieg: "verschenkt den Sieg", remis: "verschenkt das Remis"};
  const partie = Module.qwPartie;
  // The game as judged: {board, side, moves}, the moves 1-based.
  let judged = null;

  // --- The panel, below the picture ---------------------------------------
  const make = Module.qwPage.element;
  const offer = make("button", {type: "button", id: "qw-review-start", textContent: "Partie ansehen"});
  const heading = make("h2", {id: "qw-review-title", textContent: "Die Partie, Zug für Zug"});
  const status = make("p", {id: "qw-review-status"});
  status.setAttribute("role", "status");
  const cancel = make("button", {type: "button", id: "qw-review-cancel", textContent: "Abbrechen"});
  const list = make("div", {id: "qw-review-list"});
  const panel = make("div", {id: "qw-review-panel", hidden: true}, [heading, status, cancel, list]);
  const region = make("section", {id: "qw-review", hidden: true}, [offer, panel]);
  region.setAttribute("aria-labelledby", "qw-review-title");
  document.getElementById("qw-below").append(region);
  // What is typed on the panel's buttons is theirs: the game takes keys from
  // the whole page otherwise.
  for (const kind of ["keydown", "keyup", "keypress"])
    region.addEventListener(kind, (event) => event.stopPropagation());

  // --- The solver ------------------------------------------------------------
  let worker = null;
  // Each review its own number: an answer of one that was cancelled is none.
  let run = 0;

  function stop() {
    run++;
    if (worker) worker.terminate();
    worker = null;
  }

  async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
  }

  // The bytes of `name` as this version has them, or an Error with the
  // player's sentence.
  async function fetched(name) {
    const file = sealed.files[name];
    if (!file) throw new Error("Die Datei " + name + " gehört nicht zu dieser Seite.");
    let response;
    try {
      response = await fetch(name + "?v=" + sealed.version);
    } catch (error) {
      throw new Error("Die Datei " + name + " konnte nicht geladen werden (keine Verbindung).", {cause: error});
    }
    if (!response.ok)
      throw new Error("Die Datei " + name + " konnte nicht geladen werden (Antwort " + response.status + ").");
    const bytes = await response.arrayBuffer();
    if (window.crypto && crypto.subtle && (await sha256(bytes)) !== file.sha256) {
      throw new Error("Die Datei " + name + " gehört zu einer anderen Version des Spiels als diese Seite.");
    }
    return bytes;
  }

  async function review() {
    stop();
    const mine = run;
    const game = {
      board: partie.game.start.rows,
      side: partie.game.start.side,
      moves: partie.game.moves.map((column) => column + 1).join(""),
    };
    judged = game;
    offer.hidden = true;
    panel.hidden = false;
    cancel.hidden = false;
    list.replaceChildren();
    status.textContent = "Der Rechner für die Partie wird geladen.";
    cancel.focus();
    const failed = (text) => {
      if (mine !== run) return;
      stop();
      status.textContent = text;
      cancel.hidden = true;
      offer.hidden = false;
    };
    // (Emscripten's optimizer of this file drops destructured names.)
    let files;
    try {
      files = await Promise.all([fetched(Script), fetched(Code)]);
    } catch (error) {
      return failed(error.message);
    }
    if (mine !== run) return;
    const code = files[1];
    const address = URL.createObjectURL(new Blob([files[0]], {type: "text/javascript"}));
    worker = new Worker(address);
    URL.revokeObjectURL(address);
    worker.onerror = (event) => {
      event.preventDefault();
      failed("Der Rechner ist ausgefallen (" + (event.message || "ohne Grund") + ").");
    };
    worker.onmessage = (event) => {
      const data = event.data;
      if (mine !== run) return;
      if (data.solved !== undefined) {
        status.textContent = "Position " + data.solved + " von " + data.all + " ist gelöst.";
      } else if (data.failure !== undefined) {
        failed("Der Rechner ist ausgefallen (" + data.failure + ").");
      } else if (data.text.startsWith("fehler: ")) {
        failed("Diese Partie lässt sich nicht ansehen (" + data.text.slice(8) + ").");
      } else {
        stop();
        show(data.text);
      }
    };
    worker.postMessage({code: code, board: game.board, side: game.side, moves: game.moves}, [code]);
  }

  // --- The answer ----------------------------------------------------------
  // One row a move: number, side, column, the scores and what it threw away.
  function show(text) {
    const cell = (kind, value) => make(kind, {textContent: String(value)});
    const rows = text
      .trim()
      .split("\n")
      .filter((line) => line !== "")
      .map((line, index) => {
        // number, column, score before, score after, what it threw away
        const words = line.split(" ");
        const side = index % 2 === 0 ? judged.side : 3 - judged.side;
        return make("tr", {}, [
          cell("td", words[0]),
          cell("td", Sides[side]),
          cell("td", words[1]),
          cell("td", words[2]),
          cell("td", words[3]),
          cell("td", Thrown[words[4]] || ""),
        ]);
      });
    const head = make(
      "tr",
      {},
      ["Zug", "Seite", "Spalte", "Wert davor", "Wert danach", "Urteil"].map((name) => cell("th", name)),
    );
    const table = make("table", {}, [make("thead", {}, [head]), make("tbody", {}, rows)]);
    list.replaceChildren(table);
    const thrown = rows.filter((row) => row.lastChild.textContent !== "").length;
    status.textContent =
      rows.length +
      (rows.length === 1 ? " Zug" : " Züge") +
      " beurteilt, " +
      (thrown === 0 ? "keiner" : thrown) +
      " verschenkt etwas.";
    cancel.hidden = true;
    list.prepend(
      make("p", {
        className: "qw-note",
        textContent: "Werte aus Sicht der ziehenden Seite: über 0 gewinnt sie, 0 ist Remis, unter 0 verliert sie.",
      }),
    );
  }

  // --- The control -----------------------------------------------------------
  function close() {
    stop();
    region.hidden = true;
    panel.hidden = true;
    offer.hidden = false;
    list.replaceChildren();
  }

  offer.addEventListener("click", () => {
    review().catch((error) => {
      status.textContent = "Der Rechner konnte nicht starten (" + String(error.message || error) + ").";
    });
  });
  cancel.addEventListener("click", () => {
    stop();
    status.textContent = "Abgebrochen.";
    cancel.hidden = true;
    offer.hidden = false;
    offer.focus();
  });

  partie.watch((kind) => {
    if (kind === "neu" || kind === "geladen") close();
    else if (kind === "ende") region.hidden = false;
  });

  return {close};
})();
