// The browser edition's start against a bare SDL2 page built the same way
// (bench/window/floor.c, with the same SDL, settings and page glue), in
// headless Chromium, runs interleaved: the time from navigation to the first
// picture, the bytes sent (gzipped, as any web server sends them), the wasm
// memory. Measures and prints; asserts nothing.
//
//   node bench.mjs GAME_SITE FLOOR_SITE [RUNS]

import {startBrowser} from "../../tests/web/lib.mjs";

const [gameSite, floorSite, runsText] = process.argv.slice(2);
const runs = Number(runsText || 9);

// In the page from its first line: watches every frame for the first
// non-blank picture (the game's background beside the board, which the
// floor fills everywhere) and notes when it came, from the navigation's start.
function watchFirstPicture() {
  const look = () => {
    const canvas = document.getElementById("canvas");
    const context = canvas && canvas.width === 504 && canvas.getContext("2d");
    if (context) {
      const [r, g, b] = context.getImageData(95, 200, 1, 1).data;
      if (r === 148 && g === 73 && b === 0) {
        window.qwFirstPicture = performance.now();
        return;
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function measure(browser) {
  const game = await browser.open({
    load: "none",
    beforeStart: (context) => context.addInitScript(watchFirstPicture),
  });
  browser.site.sent();  // only this navigation's bytes
  await game.load(false);
  await game.page.waitForFunction(() => window.qwFirstPicture !== undefined, null, {timeout: 30000});
  // What comes after the first picture (the sound device, say) settles.
  await game.page.waitForTimeout(500);
  const firstPicture = await game.page.evaluate(() => window.qwFirstPicture);
  const heap = await game.page.evaluate(() => Module.HEAP8.length);
  await game.page.context().close();
  return {firstPicture, bytes: browser.site.sent(), heap};
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const slowest = (values) => Math.max(...values);

const pages = {spiel: await startBrowser(gameSite), boden: await startBrowser(floorSite)};
const results = {spiel: [], boden: []};
try {
  for (let run = 0; run < runs; run++) {
    for (const name of run % 2 ? ["boden", "spiel"] : ["spiel", "boden"]) {
      results[name].push(await measure(pages[name]));
    }
  }
} finally {
  for (const page of Object.values(pages)) await page.close();
}

const kb = (bytes) => (bytes / 1000).toFixed(0) + " kB";
console.log(`== The page in headless Chromium: ${runs} runs each, interleaved ==`);
for (const [name, label] of [["spiel", "the game"], ["boden", "bare SDL2 page"]]) {
  const times = results[name].map((r) => r.firstPicture);
  console.log(`${label.padEnd(15)} first picture median ${median(times).toFixed(0)} ms, slowest ${slowest(times).toFixed(0)} ms; ` +
              `sent ${kb(median(results[name].map((r) => r.bytes)))} gzipped; wasm memory ${kb(median(results[name].map((r) => r.heap)))}`);
}
const ratio = (pick) => pick(results.spiel.map((r) => r.firstPicture)) / pick(results.boden.map((r) => r.firstPicture));
console.log(`the game / bare page: median ${ratio(median).toFixed(2)}, slowest ${ratio(slowest).toFixed(2)} (goal: at most 1.2 in the median)`);
console.log(`the game's files together: ${kb(median(results.spiel.map((r) => r.bytes)))} gzipped (goal: at most 550 kB)`);
