// The tests' pictures (the window tests' reference pictures, Chromium's
// screenshots) read by pngjs, and compared pixel by pixel. Their pixel values
// are taken as stored: a browser would apply the gamma chunk of a reference
// picture and change them, pngjs leaves them as they are.

import {createRequire} from "node:module";
import {join} from "node:path";

const require = createRequire(join(process.env.QW_NODE_MODULES || ".", "node_modules") + "/");
const {PNG} = require("pngjs");

// {width, height, rgba}: four bytes a pixel, row by row.
export function readPng(bytes) {
  const {width, height, data} = PNG.sync.read(bytes);
  return {width, height, rgba: data};
}

// How many pixels of `got` differ from `want` enlarged `scale` times by
// repeating each pixel (no smoothing), in their colours (alpha aside).
// Pictures of other sizes differ whole.
export function differingPixels(got, want, scale = 1) {
  if (got.width !== want.width * scale || got.height !== want.height * scale) return got.width * got.height || 1;
  let differing = 0;
  for (let y = 0; y < got.height; y++) {
    for (let x = 0; x < got.width; x++) {
      const g = (y * got.width + x) * 4;
      const w = (Math.floor(y / scale) * want.width + Math.floor(x / scale)) * 4;
      if (
        got.rgba[g] !== want.rgba[w] ||
        got.rgba[g + 1] !== want.rgba[w + 1] ||
        got.rgba[g + 2] !== want.rgba[w + 2]
      ) {
        differing++;
      }
    }
  }
  return differing;
}
