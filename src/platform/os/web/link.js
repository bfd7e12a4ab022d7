// A position as a link: emscripten runs this after partie.js (--pre-js),
// inside the module.
//
// The part of the address after "#" holds the position, readable:
//
//   #4453                a game from the empty board, red first: the columns
//                        played, 1 to 7, as players write them
//   #gelb-4453           the same, yellow first
//   #0000000/…/0012000-2 the board as the tool's position lines write it,
//                        rows from the top (0 empty, 1 red, 2 yellow), and
//                        the side to move; a space for the "-" is read too
//
// A game that began on the empty board and was not loaded gets the moves,
// every other position the board. Opening such an address starts the game
// with that position loaded, as "Laden" would load it from a file; an
// address that holds no position is explained under the picture, and the
// game starts as usual. The page's kept copy answers such an address as any
// other, so links open without a network too.

Module.qwLink = (() => {
  const {say, element} = Module.qwPage;
  const {game, rowsOf, watch, nextLoadFrom} = Module.qwPartie;
  const Columns = 7;
  const Rows = 6;
  // Where the game finds the position of the link when it starts.
  const Path = "/Stellung aus dem Link.txt";

  // --- Reading -----------------------------------------------------------------
  // {rows, side} of the position the fragment holds, or {error}, or null for
  // an address without one.
  function read(fragment) {
    let text;
    try {
      text = decodeURIComponent(fragment.replace(/^#/, "")).trim();
    } catch (error) {
      text = fragment;
    }
    if (text === "") return null;
    const moves = /^(?:(rot|gelb)-)?([0-9]*)$/i.exec(text);
    if (moves) return played(moves[1] && moves[1].toLowerCase() === "gelb" ? 2 : 1, moves[2]);
    const board = /^([0-9]{7}(?:\/[0-9]{7}){5})[- ]([0-9])$/.exec(text);
    if (board) return placed(board[1], Number(board[2]));
    return {
      error:
        "Der Link enthält keine Stellung: nach dem \u201e#\u201c stehen weder Spalten von 1 bis 7 " +
        "(etwa \u201e#4453\u201c) noch sechs Reihen aus 0, 1 und 2 mit der Seite am Zug.",
    };
  }

  const wrong = (why) => ({error: "Der Link enthält keine mögliche Stellung: " + why});

  // The moves played from the empty board, `side` first; a game that is
  // already over is no position to play on.
  function played(side, columns) {
    const board = Array.from({length: Columns}, () => []);
    let toMove = side;
    for (let k = 0; k < columns.length; ++k) {
      const column = Number(columns[k]) - 1;
      const move = k + 1;
      if (column < 0 || column >= Columns) return wrong("Spalte " + columns[k] + " gibt es nicht (Zug " + move + ").");
      if (board[column].length === Rows)
        return wrong("Spalte " + (column + 1) + " ist im " + move + ". Zug schon voll.");
      board[column].push(toMove);
      if (fourThrough(board, column, board[column].length - 1)) {
        return wrong("mit dem " + move + ". Zug hat " + ["", "Rot", "Gelb"][toMove] + " schon gewonnen.");
      }
      if (move === Columns * Rows) return wrong("mit dem " + move + ". Zug ist das Spielfeld voll.");
      toMove = 3 - toMove;
    }
    const cells = board.map((stack) => Array.from({length: Rows}, (_, row) => stack[row] || 0));
    return {rows: rowsOf(cells), side: toMove};
  }

  // Whether the piece at (column, row) has three of its own beside it in a line.
  function fourThrough(board, column, row) {
    const side = board[column][row];
    const at = (c, r) => (c >= 0 && c < Columns ? board[c][r] : undefined);
    for (const [dc, dr] of [
      [1, 0],
      [0, 1],
      [1, 1],
      [1, -1],
    ]) {
      let count = 1;
      for (const sign of [1, -1]) {
        for (let step = 1; at(column + sign * step * dc, row + sign * step * dr) === side; ++step) ++count;
      }
      if (count >= 4) return true;
    }
    return false;
  }

  // A board as "Laden" takes it: digits 0 to 2, no piece above an empty
  // cell, 1 or 2 to move.
  function placed(rows, side) {
    const lines = rows.split("/");
    for (let k = 0; k < Rows; ++k) {
      const digit = /[3-9]/.exec(lines[k]);
      if (digit) return wrong("in Reihe " + (Rows - k) + " steht eine " + digit[0] + "; nur 0, 1 und 2 sind Felder.");
    }
    for (let k = 0; k < Rows - 1; ++k) {
      for (let column = 0; column < Columns; ++column) {
        if (lines[k][column] !== "0" && lines[k + 1][column] === "0") {
          return wrong("in Spalte " + (column + 1) + " schwebt ein Stein über einem leeren Feld.");
        }
      }
    }
    if (side !== 1 && side !== 2) return wrong("am Zug ist 1 (Rot) oder 2 (Gelb), nicht " + side + ".");
    return {rows, side};
  }

  // The position file the game reads, as "Speichern" writes one.
  function positionFile({rows, side}) {
    const rule = "-".repeat(20);
    const lines = [
      "Vier-gewinnt-Spielstellung, 0 = leer, 1 = rot, 2 = gelb:",
      rule,
      ...rows.split("/"),
      rule,
      side + " ist am Zug",
    ];
    return lines.join("\r\n") + "\r\n";
  }

  // --- Starting with the link's position ---------------------------------------
  // The game takes the file from its command line, as the desktop game does,
  // once its first picture is shown. What is wrong with a link is said once
  // the page's line can be seen.
  const found = read(location.hash);
  if (found && found.error) {
    let told = false;
    watch(() => {
      if (told) return;
      told = true;
      say(found.error + " Das Spiel beginnt wie sonst.");
    });
  } else if (found) {
    Module.arguments = [Path];
    Module.preRun = [].concat(Module.preRun || [], () => FS.writeFile(Path, positionFile(found)));
    nextLoadFrom("der Stellung aus dem Link");
    let loaded = false;
    watch((kind) => {
      if (kind !== "geladen" || loaded) return;
      loaded = true;
      say("Die Stellung aus dem Link ist geladen.");
      try {
        FS.unlink(Path);
      } catch (error) {
        // Already gone.
      }
    });
  }
  // Another link opened in this tab: the game starts anew with it.
  window.addEventListener("hashchange", () => location.reload());

  // --- "Link kopieren" -----------------------------------------------------------
  // The position on the board now, as a fragment.
  // (Emscripten's optimizer of this file drops a destructured const.)
  function fragment() {
    if (game.start && !game.start.loaded) {
      const columns = game.moves.map((column) => column + 1).join("");
      return game.start.side === 1 ? columns : "gelb-" + columns;
    }
    return rowsOf(game.board) + "-" + game.toMove;
  }

  const button = document.getElementById("qw-link");
  // The game listens on the whole page and keeps the keys it gets: Enter and
  // Space on the button are the button's.
  for (const kind of ["keydown", "keyup", "keypress"]) {
    button.addEventListener(kind, (event) => event.stopPropagation());
  }
  // A game that is over is no position to send: the button waits for the next.
  watch((kind) => {
    button.disabled = kind === "ende";
    button.title = button.disabled ? "Wieder im nächsten Spiel" : "";
  });
  button.addEventListener("click", async () => {
    const position = fragment();
    const address = location.href.replace(/#.*$/, "") + (position ? "#" + position : "");
    const shown = element("a", {href: address, textContent: address});
    try {
      await navigator.clipboard.writeText(address);
      say("Der Link zu dieser Stellung ist kopiert:", shown);
    } catch (error) {
      // No clipboard for this page (a plain http address, or the browser
      // refuses): the link stands here to be copied by hand.
      say("Der Link zu dieser Stellung:", shown);
    }
  });

  return {read, fragment};
})();
