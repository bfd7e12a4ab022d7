// The browser edition's start against a bare SDL2 page built the same way
// (bench/window/floor.c, with the same SDL, settings and page), in headless
// Chromium:
// 1. the first visit, unthrottled, both pages interleaved: the time from
//    navigation to the first picture, the bytes sent (gzipped, as any web
//    server sends them), the wasm memory;
// 2. the game's first visit through two throttled links (Chromium's network
//    emulation), beside the link's floor: the gzipped bytes over the
//    bandwidth plus two round trips;
// 3. the second visit without a network, both pages interleaved, each
//    answered by its kept copy (service-worker.js).
// Measures and prints; asserts nothing.
//
//   node bench.mjs GAME_SITE FLOOR_SITE [RUNS]

import {startBrowser, waitUntilKept} from "../../tests/web/lib.mjs";

const [gameSite, floorSite, runsText] = process.argv.slice(2);
const runs = Number(runsText || 9);
const Links = [
  {name: "10 Mbit/s, 40 ms", megabits: 10, roundTrip: 40},
  {name: "1.6 Mbit/s, 150 ms", megabits: 1.6, roundTrip: 150},
];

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

async function firstPicture(game) {
  await game.load(false);
  await game.page.waitForFunction(() => window.qwFirstPicture !== undefined, null, {timeout: 60000});
  return game.page.evaluate(() => window.qwFirstPicture);
}

// `keep`: the page's service worker keeps the site. Left out on a first
// visit, whose bytes are the page's alone (the kept copy is fetched after the
// first picture).
async function open(browser, keep) {
  return browser.open({
    load: "none",
    kept: true,
    beforeStart: async (context) => {
      await context.addInitScript(watchFirstPicture);
      if (!keep)
        await context.addInitScript(() => (ServiceWorkerContainer.prototype.register = () => new Promise(() => {})));
    },
  });
}

// A first visit, through `link` if given.
async function firstVisit(browser, link) {
  const game = await open(browser, false);
  if (link) {
    const cdp = await game.page.context().newCDPSession(game.page);
    await cdp.send("Network.enable");
    const bytesPerSecond = (link.megabits * 1e6) / 8;
    await cdp.send("Network.emulateNetworkConditions", {
      offline: false,
      latency: link.roundTrip,
      downloadThroughput: bytesPerSecond,
      uploadThroughput: bytesPerSecond,
    });
  }
  browser.site.sent(); // only this navigation's bytes
  const time = await firstPicture(game);
  const bytes = browser.site.sent();
  // What comes after the first picture (the sound device, say) settles.
  await game.page.waitForTimeout(500);
  const heap = await game.page.evaluate(() => Module.HEAP8.length);
  await game.page.context().close();
  return {firstPicture: time, bytes, heap};
}

// A visit once the site is kept, without a network.
async function secondVisit(browser) {
  const game = await open(browser, true);
  await firstPicture(game);
  // The bare page's copy holds fewer files than the game's.
  await waitUntilKept(game.page, {least: 5, timeout: 30000});
  await game.page.context().setOffline(true);
  const time = await firstPicture(game);
  await game.page.context().close();
  return {firstPicture: time};
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const slowest = (values) => Math.max(...values);
const kb = (bytes) => (bytes / 1000).toFixed(0) + " kB";
const times = (list) => list.map((r) => r.firstPicture);

const pages = {spiel: await startBrowser(gameSite), boden: await startBrowser(floorSite)};
const first = {spiel: [], boden: []};
const second = {spiel: [], boden: []};
const throttled = Links.map(() => []);
const throttledRuns = Math.max(3, Math.ceil(runs / 2));
try {
  for (let run = 0; run < runs; run++) {
    for (const name of run % 2 ? ["boden", "spiel"] : ["spiel", "boden"]) {
      first[name].push(await firstVisit(pages[name]));
      second[name].push(await secondVisit(pages[name]));
    }
  }
  for (let run = 0; run < throttledRuns; run++) {
    for (const [index, link] of Links.entries()) throttled[index].push(await firstVisit(pages.spiel, link));
  }
} finally {
  for (const page of Object.values(pages)) await page.close();
}

console.log(`== The page in headless Chromium: ${runs} runs each, interleaved ==`);
for (const [name, label] of [
  ["spiel", "the game"],
  ["boden", "bare SDL2 page"],
]) {
  console.log(
    `${label.padEnd(15)} first picture median ${median(times(first[name])).toFixed(0)} ms, ` +
      `slowest ${slowest(times(first[name])).toFixed(0)} ms; ` +
      `sent ${kb(median(first[name].map((r) => r.bytes)))} gzipped; ` +
      `wasm memory ${kb(median(first[name].map((r) => r.heap)))}`,
  );
}
const ratio = (a, b, pick) => pick(times(a)) / pick(times(b));
console.log(
  `the game / bare page: median ${ratio(first.spiel, first.boden, median).toFixed(2)}, ` +
    `slowest ${ratio(first.spiel, first.boden, slowest).toFixed(2)} (goal: at most 1.48 in the median)`,
);
const siteBytes = median(first.spiel.map((r) => r.bytes));
console.log(`the game's files together: ${kb(siteBytes)} gzipped (goal: at most 550 kB)`);

console.log(`== Second visit without a network (kept copy), ${runs} runs each, interleaved ==`);
for (const [name, label] of [
  ["spiel", "the game"],
  ["boden", "bare SDL2 page"],
]) {
  console.log(
    `${label.padEnd(15)} first picture median ${median(times(second[name])).toFixed(0)} ms, ` +
      `slowest ${slowest(times(second[name])).toFixed(0)} ms`,
  );
}
console.log(`the game / bare page: median ${ratio(second.spiel, second.boden, median).toFixed(2)} (goal: at most 1.2)`);

console.log(`== The game's first visit through throttled links, ${throttledRuns} runs each ==`);
for (const [index, link] of Links.entries()) {
  const bytes = median(throttled[index].map((r) => r.bytes));
  const floor = (bytes * 8 * 1000) / (link.megabits * 1e6) + 2 * link.roundTrip;
  const time = median(times(throttled[index]));
  console.log(
    `${link.name.padEnd(19)} first picture median ${time.toFixed(0)} ms, ` +
      `slowest ${slowest(times(throttled[index])).toFixed(0)} ms; floor ${floor.toFixed(0)} ms ` +
      `(${kb(bytes)} gzipped); ${(time / floor).toFixed(2)} x the floor (goal: at most 1.15)`,
  );
}
