// What the solver's module of "Partie ansehen" (tools/review) calls in its
// worker: emscripten links it in (--js-library), and review-worker.js
// defines Module.qwSolved. (Emscripten's libraries take function
// expressions, not arrows.)
mergeInto(LibraryManager.library, {
  qw_review_solved: function (solved, all) {
    Module.qwSolved(solved, all);
  },
});
