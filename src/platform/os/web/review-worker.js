// The worker of "Partie ansehen" (review.js): emscripten runs this before its
// own start (--pre-js) inside quarzwiesel-review.js, the solver's module.
//
// The page posts one message: {code, board, side, moves}, the module's code
// (quarzwiesel-review.wasm, checked by the page) and the game. The worker
// answers {solved, all} after each solved position, then {text}, what
// qw_review gives (tools/review/Rueckblick.cpp), or {failure} when the module cannot run.
// The page ends the worker when it has its answer or the player cancels.

const game = new Promise((resolve) => {
  self.onmessage = (event) => resolve(event.data);
});
const fail = (error) => postMessage({failure: String((error && error.message) || error)});

// The code comes from the page, not from the network: the module asks for
// nothing itself.
Module.instantiateWasm = (imports, receive) => {
  game
    .then((message) => WebAssembly.instantiate(message.code, imports))
    .then((result) => receive(result.instance), fail);
  return {};
};
Module.onAbort = fail;
Module.qwSolved = (solved, all) => postMessage({solved, all});
Module.onRuntimeInitialized = () => {
  // (Emscripten's optimizer of this file drops destructured names.)
  game.then((message) => {
    const text = Module.ccall(
      "qw_review",
      "string",
      ["string", "number", "string"],
      [message.board, message.side, message.moves],
    );
    postMessage({text});
  }, fail);
};
