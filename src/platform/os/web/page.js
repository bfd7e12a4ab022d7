// The page around the game in the browser: emscripten runs this before its
// own start (--pre-js), inside the module.
//
// 1. The canvas, scaled by a whole number to fill the window, crisp.
// 2. Keys: the game takes them from the whole page, except those the browser
//    keeps for itself, the modifiers alone and those typed into the page's
//    dialogs. A tap on a touch screen is a click and a key.
// 3. The line under the picture, where the page says what it has to say,
//    and the voice that says it to a screen reader too.
// 4. The game's dialogs as the page's own (<dialog>, modal). The game's C++
//    (os/web/Dialogs.cpp) shows one and goes on with its frames; the answer
//    waits in the page until the game takes it (os/web/PageAnswers.cpp).
// 5. The end: where the desktop game would end, the page says why and how
//    to start again.
//
// Where the player's positions are kept is store.js's; saving and the file
// dialogs are saves.js's. Both use what this returns.

Module.qwPage = (() => {
  // The game's picture in its own pixels, {width, height}: the game gives it
  // when it makes its window (os/web/DisplayScale.cpp). Until then there is
  // nothing to place.
  let picture = null;

  const byId = (id) => document.getElementById(id);
  const canvas = byId("canvas");
  const line = byId("qw-line");
  const below = byId("qw-below");
  const dialog = byId("qw-dialog");
  const moves = byId("qw-moves");
  const voiced = byId("qw-voice");

  // --- 1. Scale -----------------------------------------------------------
  // The largest whole number of device pixels per game pixel that fits the
  // window above the lines below it; a window too small for one (a phone held
  // sideways) gets the picture shrunk to fit, whole rather than cut off.
  function fit() {
    if (!picture) return;
    // (Emscripten's optimizer of this file drops a destructured const.)
    const Width = picture.width;
    const Height = picture.height;
    const ratio = window.devicePixelRatio || 1;
    // Beside the picture: the page's line and the help. The moves go on
    // below them, where the page scrolls when they do not fit, so that the
    // picture keeps its size from the first move to the last.
    const spare = moves.offsetTop + 8;
    const width = window.innerWidth;
    const height = Math.max(1, window.innerHeight - spare);
    const scale = Math.floor(Math.min((width * ratio) / Width, (height * ratio) / Height));
    const css = scale >= 1 ? scale / ratio : Math.min(width / Width, height / Height);
    // Centred on whole device pixels: half a pixel off would blur every edge.
    const onPixels = (length) => Math.max(0, Math.floor(length * ratio)) / ratio;
    const left = onPixels((width - Width * css) / 2);
    const top = onPixels((height - Height * css) / 2);
    Object.assign(canvas.style, {
      left: left + "px",
      top: top + "px",
      width: Width * css + "px",
      height: Height * css + "px",
    });
    // Shrunk below one device pixel per game pixel, nearest-neighbour would
    // drop whole rows and columns (the buttons' letters lose their strokes):
    // there the browser's smoothing shows more of the picture.
    canvas.style.imageRendering = scale >= 1 ? "" : "auto";
    below.style.top = top + Height * css + "px";
    canvas.dataset.scale = String(scale >= 1 ? scale : css * ratio);
  }
  // A change of the pixel density (the browser's zoom, another screen)
  // comes as a resize too.
  window.addEventListener("resize", fit);

  function place(width, height) {
    picture = {width, height};
    fit();
  }

  // --- 2. Keys ------------------------------------------------------------
  // SDL listens on the whole page and keeps every key from the browser. The
  // browser's own keys (reload, zoom, the developer tools, Tab to move the
  // focus) are kept from SDL instead, so they work as everywhere.
  // A modifier alone (Shift, Ctrl, Alt, AltGr, Meta, the locks) is no key
  // for the game either: it is the first half of another key.
  const Modifiers = ["Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock", "ScrollLock", "Fn"];
  const browserKey = (event) =>
    event.ctrlKey ||
    event.metaKey ||
    event.altKey ||
    event.key === "Tab" ||
    /^F\d+$/.test(event.key) ||
    Modifiers.includes(event.key);
  for (const kind of ["keydown", "keyup", "keypress"]) {
    window.addEventListener(
      kind,
      (event) => {
        if (browserKey(event)) event.stopPropagation();
      },
      true,
    );
    // What is typed into a dialog is the dialog's alone.
    dialog.addEventListener(kind, (event) => event.stopPropagation());
  }

  // A tap on the picture is what a click is, and the key as well: a phone
  // has no keys, and after a result the game waits for one. The click comes
  // first, so that the tap that ends the wait is not also the new game's
  // first move; while the game plays, a key counts for nothing. A mouse click
  // stays a click alone. A swipe, a pinch or a long press is no tap: SDL, which
  // would make a click of every touch, never sees the touches.
  const Tap = {milliseconds: 500, distance: 10};
  let touch = null; // the one finger on the picture: {id, x, y, time, spoilt}
  function pressAt(x, y) {
    const mouse = (kind) =>
      canvas.dispatchEvent(
        new MouseEvent(kind, {
          bubbles: true,
          cancelable: true,
          view: window,
          clientX: x,
          clientY: y,
          button: 0,
          buttons: kind === "mousedown" ? 1 : 0,
        }),
      );
    const key = (kind) =>
      canvas.dispatchEvent(
        new KeyboardEvent(kind, {
          bubbles: true,
          cancelable: true,
          view: window,
          key: " ",
          code: "Space",
          keyCode: 32,
          which: 32,
        }),
      );
    mouse("mousemove");
    mouse("mousedown");
    mouse("mouseup");
    key("keydown");
    key("keyup");
  }
  for (const kind of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
    window.addEventListener(
      kind,
      (event) => {
        if (event.target !== canvas) return;
        event.stopImmediatePropagation();
        event.preventDefault(); // no scrolling, no zoom, no mouse events of the browser's own
        const finger = event.changedTouches[0];
        if (kind === "touchstart") {
          if (event.touches.length === 1) {
            touch = {id: finger.identifier, x: finger.clientX, y: finger.clientY, time: event.timeStamp, spoilt: false};
          } else if (touch) {
            touch.spoilt = true; // a second finger: a pinch
          }
        } else if (touch && kind === "touchmove") {
          for (const moved of event.changedTouches) {
            if (Math.hypot(moved.clientX - touch.x, moved.clientY - touch.y) > Tap.distance) touch.spoilt = true;
          }
        } else if (touch && kind === "touchend" && finger.identifier === touch.id) {
          const tap =
            !touch.spoilt &&
            event.touches.length === 0 &&
            event.timeStamp - touch.time <= Tap.milliseconds &&
            Math.hypot(finger.clientX - touch.x, finger.clientY - touch.y) <= Tap.distance;
          touch = null;
          if (tap) {
            canvas.focus({preventScroll: true});
            pressAt(finger.clientX, finger.clientY);
          }
        } else if (kind === "touchcancel" || (kind === "touchend" && event.touches.length === 0)) {
          touch = null;
        }
      },
      {capture: true, passive: false},
    );
  }

  // --- 3. The line under the picture ---------------------------------------
  // A polite voice: it waits until the screen reader has finished what it
  // was saying. Each sentence is a new paragraph, so that the same words
  // twice (two draws in a row) are said twice; the last few are kept.
  const Kept = 4;
  function voice(text) {
    voiced.append(element("p", {textContent: text}));
    while (voiced.childElementCount > Kept) voiced.firstElementChild.remove();
  }

  function say(text, link) {
    restore(text, link);
    voice(text);
  }

  // The line as it stands when nothing happened: nothing new to hear.
  function restore(text, link) {
    line.textContent = text;
    if (link) {
      line.append(" ", link);
    }
    fit();
  }

  // --- 4. Dialogs ----------------------------------------------------------
  // One <dialog> for all of them, filled anew each time. Return chooses the
  // default button, Escape cancels (a message box then just closes).
  function element(kind, properties = {}, children = []) {
    const node = document.createElement(kind);
    Object.assign(node, properties);
    node.append(...children);
    return node;
  }

  // Shows the dialog with `body` and `buttons` ({text, value, main}); the
  // promise gives the chosen button's value, or `cancel` for Escape.
  function show(caption, body, buttons, cancel, onOpen) {
    return new Promise((resolve) => {
      let answered = false;
      const finish = (value) => {
        if (answered) return;
        answered = true;
        dialog.close();
        resolve(value);
      };
      const row = element("div", {className: "qw-buttons"});
      let main = null;
      for (const button of buttons) {
        const node = element("button", {type: "button", textContent: button.text});
        node.addEventListener("click", () => {
          const value = typeof button.value === "function" ? button.value() : button.value;
          if (value !== undefined) finish(value);
        });
        if (button.main) main = node;
        row.append(node);
      }
      // A screen reader names the dialog by its caption and reads its text.
      const heading = element("h2", {id: "qw-dialog-caption", textContent: caption});
      dialog.replaceChildren(heading, ...body, row);
      dialog.setAttribute("aria-labelledby", heading.id);
      const text = dialog.querySelector(".qw-text");
      if (text) {
        text.id = "qw-dialog-text";
        dialog.setAttribute("aria-describedby", text.id);
      } else {
        dialog.removeAttribute("aria-describedby");
      }
      dialog.oncancel = (event) => {
        event.preventDefault();
        finish(cancel);
      };
      dialog.onkeydown = (event) => {
        if (event.key === "Enter" && event.target.tagName !== "BUTTON" && main) {
          event.preventDefault();
          main.click();
        }
      };
      dialog.showModal();
      (onOpen && onOpen()) || (main || row.firstChild).focus();
    });
  }

  // After a dialog the page's focus goes back to the game, so that keys
  // reach it.
  async function modal(promise) {
    const value = await promise;
    canvas.focus({preventScroll: true});
    return value;
  }

  function message(caption, text) {
    return modal(
      show(
        caption,
        [element("p", {className: "qw-text", textContent: text})],
        [{text: "OK", value: true, main: true}],
        true,
      ),
    );
  }

  // Yes or no; Escape is no.
  function ask(caption, text) {
    return show(
      caption,
      [element("p", {className: "qw-text", textContent: text})],
      [
        {text: "Ja", value: true, main: true},
        {text: "Nein", value: false},
      ],
      false,
    );
  }

  function question(caption, text) {
    return modal(ask(caption, text));
  }

  // The game asks the page one thing at a time (a dialog, a save) and takes
  // the answer, a string, at the start of one of its frames. What the page
  // left for the game to read with the answer (a file handed over) is
  // cleared away once the game has dealt with it.
  let answer;
  let afterAnswer = [];
  let afterTaken = [];
  Module.qwAnswerWith = (promise) =>
    promise.then((given) => {
      answer = given;
    });
  Module.qwAfterAnswer = (task) => afterAnswer.push(task);
  Module.qwTakeAnswer = () => {
    const taken = answer;
    if (taken === undefined) return undefined;
    answer = undefined;
    afterTaken = afterAnswer;
    afterAnswer = [];
    return taken;
  };
  Module.qwAnswerDealtWith = () => {
    for (const task of afterTaken.splice(0)) task();
  };

  // --- 5. The end ----------------------------------------------------------
  const errors = [];
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => {
    errors.push(text);
    console.warn(text);
  };

  function end(text) {
    if (dialog.open) dialog.close();
    const lines = errors.filter((entry) => entry.trim() !== "");
    byId("qw-end-text").textContent = text;
    byId("qw-end-detail").textContent = lines.join("\n");
    document.body.classList.add("qw-ended");
    byId("qw-restart").focus();
  }
  Module.onExit = (status) => {
    end(status === 0 ? "Das Spiel ist zu Ende." : "Das Spiel musste beendet werden (Status " + status + ").");
  };
  Module.onAbort = () => end("Das Spiel konnte nicht weiterlaufen.");
  // The game's main() leaves emscripten's call of it once it has set up its
  // frames; the game then runs in the browser's frames and ends the program
  // with its exit status, as a desktop program does.
  let started = false;
  Module.postRun = [].concat(Module.postRun || [], () => {
    started = true;
  });
  // What fails outside the game's code (its data file that does not come,
  // say) would otherwise leave a blank page.
  function failed(reason) {
    if (document.body.classList.contains("qw-ended")) return;
    errors.push(String(reason));
    end(started ? "Das Spiel konnte nicht weiterlaufen." : "Das Spiel konnte nicht geladen werden.");
  }
  window.addEventListener("error", (event) => failed(event.message || event.error));
  window.addEventListener("unhandledrejection", (event) => failed(event.reason));
  byId("qw-restart").addEventListener("click", () => location.reload());

  Module.canvas = canvas;
  Module.setStatus = () => {};
  // The first click on the page also starts the browser's audio (SDL does the
  // resume); the canvas takes the focus, so that keys go to the game.
  canvas.addEventListener("mousedown", () => canvas.focus({preventScroll: true}));

  return {line, dialog, place, say, restore, voice, element, show, modal, message, ask, question};
})();
