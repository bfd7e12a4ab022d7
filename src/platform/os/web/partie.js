// The game as the page follows it: emscripten runs this after page.js
// (--pre-js), inside the module. The game tells the page what happens as a
// "quarzwiesel" event on the window (os/web/GameEvents.cpp); from those the
// page keeps
//
// 1. the record of the game: where it began (the empty board, or a position
//    loaded from a file or a link), the side to move, the board, the moves
//    since, and the result;
// 2. the moves under the picture, in the players' notation ("1. Rot 4 ·
//    2. Gelb 4"), from the position the game began with;
// 3. what a screen reader needs: each move, the result and a loaded position
//    said by the page's voice, and the board as a table nobody sees.
//
// Nothing here is shown inside the picture, and nothing is said before the
// move it belongs to has been made.

Module.qwPartie = (() => {
  const {voice} = Module.qwPage;
  const byId = (id) => document.getElementById(id);
  const Columns = 7;
  const Rows = 6;
  const Sides = {1: "Rot", 2: "Gelb"};
  const Cells = {0: "leer", 1: "Rot", 2: "Gelb"};
  const other = (side) => 3 - side;

  // The board as the tool's position lines write it, rows from the top, and back.
  const emptyBoard = () => Array.from({length: Columns}, () => new Array(Rows).fill(0));
  function boardOf(rows) {
    const board = emptyBoard();
    rows.split("/").forEach((line, k) => {
      for (let column = 0; column < Columns; ++column) board[column][Rows - 1 - k] = Number(line[column]);
    });
    return board;
  }
  const rowsOf = (board) =>
    Array.from({length: Rows}, (_, k) => board.map((cells) => cells[Rows - 1 - k]).join("")).join("/");

  // --- 1. The record ---------------------------------------------------------
  // start: {rows, side, loaded}: the position the game began with, and
  // whether it came from outside (a file or a link); moves: the columns
  // played since, from 0; result: null while the game goes on, else the
  // winning side or 0 for a draw.
  const game = {start: null, board: emptyBoard(), toMove: 1, moves: [], result: null};
  const watchers = [];
  // What the next loaded position is, in the list's words: a file unless the
  // page says otherwise before the game loads it (a link).
  let nextSource = null;

  function begin(rows, side, loaded) {
    game.start = {rows, side, loaded};
    game.board = boardOf(rows);
    game.toMove = side;
    game.moves = [];
    game.result = null;
  }

  // What goes wrong in here is the page's fault and must not end the game,
  // which is still inside its frame when it tells.
  window.addEventListener("quarzwiesel", (event) => {
    try {
      follow(event.detail);
    } catch (error) {
      console.warn("quarzwiesel:", error);
    }
  });

  function follow({kind, side, column, row, board}) {
    let said = null;
    if (kind === "neu") {
      begin(rowsOf(emptyBoard()), side, false);
      list.begin("Neues Spiel, " + Sides[side] + " beginnt:");
      said = "Neues Spiel, " + Sides[side] + " beginnt.";
    } else if (kind === "geladen") {
      begin(board, side, true);
      const source = nextSource || "der geladenen Stellung";
      nextSource = null;
      list.begin("Ab " + source + ", " + Sides[side] + " am Zug:");
      said = "Stellung geladen, " + Sides[side] + " ist am Zug.";
    } else if (kind === "stein") {
      game.board[column][row] = side;
      game.toMove = other(side);
      game.moves.push(column);
      list.add(game.moves.length + ". " + Sides[side] + " " + (column + 1));
      said = Sides[side] + " wirft in Spalte " + (column + 1) + ".";
    } else if (kind === "ende") {
      game.result = side;
      said = side ? Sides[side] + " gewinnt." : "Unentschieden.";
      list.end(side ? Sides[side] + " gewinnt." : "Unentschieden.");
    }
    table.show();
    if (said) voice(said);
    for (const watcher of watchers) watcher(kind, game);
  }

  // --- 2. The moves under the picture ----------------------------------------
  const list = {
    start: byId("qw-moves-start"),
    moves: byId("qw-moves-list"),
    result: byId("qw-moves-end"),
    begin(text) {
      list.start.textContent = text;
      list.moves.replaceChildren();
      list.result.textContent = "";
    },
    // A move and its number stay on one line; the dot before it is only seen.
    add(text) {
      const entry = document.createElement("li");
      if (list.moves.firstChild) {
        const dot = document.createElement("span");
        dot.textContent = " \u00b7 ";
        dot.setAttribute("aria-hidden", "true");
        entry.append(dot);
      }
      const move = document.createElement("span");
      move.className = "qw-move";
      move.textContent = text;
      entry.append(move);
      list.moves.append(entry);
    },
    end(text) {
      list.result.textContent = text;
    },
  };

  // --- 3. The board for a screen reader ----------------------------------------
  // A row of column numbers, then the rows from the top, each led by its
  // number; the caption says who is to move or how the game ended.
  const table = {
    node: byId("qw-board"),
    show() {
      const cell = (kind, text) => {
        const node = document.createElement(kind);
        node.textContent = text;
        return node;
      };
      const row = (...cells) => {
        const node = document.createElement("tr");
        node.append(...cells);
        return node;
      };
      const state =
        game.result === null
          ? Sides[game.toMove] + " ist am Zug"
          : game.result
            ? Sides[game.result] + " hat gewonnen"
            : "Unentschieden";
      const caption = cell("caption", "Das Spielfeld, " + state + ".");
      const head = document.createElement("thead");
      const columns = Array.from({length: Columns}, (_, column) => cell("th", "Spalte " + (column + 1)));
      columns.forEach((node) => node.setAttribute("scope", "col"));
      head.append(row(cell("td", ""), ...columns));
      const body = document.createElement("tbody");
      for (let r = Rows - 1; r >= 0; --r) {
        const label = cell("th", "Reihe " + (r + 1));
        label.setAttribute("scope", "row");
        body.append(row(label, ...game.board.map((cells) => cell("td", Cells[cells[r]]))));
      }
      table.node.replaceChildren(caption, head, body);
    },
  };
  table.show();

  return {
    game,
    rowsOf,
    // Calls watcher(kind, game) after each event, once the record has it.
    watch: (watcher) => watchers.push(watcher),
    // The words for where the next loaded position came from ("der Stellung
    // aus dem Link").
    nextLoadFrom: (source) => (nextSource = source),
  };
})();
