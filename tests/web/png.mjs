// Reads the PNG files the tests compare: 8-bit RGB or RGBA, not interlaced,
// as the window tests' reference pictures and Chromium's screenshots are.
// Their pixel values are taken as stored: a browser would apply the gamma
// chunk of a reference picture and change them.

import {inflateSync} from "node:zlib";

// {width, height, rgb}: three bytes a pixel, row by row.
export function readPng(bytes) {
  const signature = "89504e470d0a1a0a";
  if (bytes.subarray(0, 8).toString("hex") !== signature) throw new Error("not a PNG file");
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = {2: 3, 6: 4}[colour];
      if (depth !== 8 || !channels || interlace !== 0) {
        throw new Error(`PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}: not read here`);
      }
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  // Undo each row's filter: none, sub, up, average or Paeth, by its first byte.
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up[i];
      const c = i >= channels ? up[i - channels] : 0;
      let value;
      switch (filter) {
        case 0: value = 0; break;
        case 1: value = a; break;
        case 2: value = b; break;
        case 3: value = (a + b) >> 1; break;
        case 4: {
          const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
          value = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: throw new Error(`PNG row filter ${filter}`);
      }
      out[i] = (row[i] + value) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < pixels.length; i += channels, j += 3) pixels.copy(rgb, j, i, i + 3);
  return {width, height, rgb};
}

// How many pixels of `got` differ from `want` enlarged `scale` times by
// repeating each pixel (no smoothing). Pictures of other sizes differ whole.
export function differingPixels(got, want, scale = 1) {
  if (got.width !== want.width * scale || got.height !== want.height * scale) return got.width * got.height || 1;
  let differing = 0;
  for (let y = 0; y < got.height; y++) {
    for (let x = 0; x < got.width; x++) {
      const g = (y * got.width + x) * 3;
      const w = (Math.floor(y / scale) * want.width + Math.floor(x / scale)) * 3;
      if (got.rgb[g] !== want.rgb[w] || got.rgb[g + 1] !== want.rgb[w + 1] || got.rgb[g + 2] !== want.rgb[w + 2]) {
        differing++;
      }
    }
  }
  return differing;
}
