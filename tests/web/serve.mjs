// A static web server for the browser edition's site, on 127.0.0.1 only:
// what `scripts/web --serve` runs, and what the browser tests and the
// benchmark serve the site with.
//
//   node serve.mjs FOLDER [PORT]   serves FOLDER; prints the address to open

import {createHash} from "node:crypto";
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {extname, join, normalize, resolve, sep} from "node:path";
import {pathToFileURL} from "node:url";
import {gzipSync} from "node:zlib";

const Types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".txt": "text/plain; charset=utf-8",
  ".md": "text/plain; charset=utf-8",
  ".ijg": "text/plain; charset=utf-8",
  ".zip": "application/zip",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Starts serving `folder` as a plain static server does: a folder's address
// without its slash sent on to the one with it, each file with its date
// (Last-Modified, one-second steps) and "304 Not Modified" to a browser that
// has that date already. Resolves to {url, server, sent, requests, use}:
// sent() tells how many bytes went out since the last call (after gzip,
// which every static server worth the name does for a browser that asks),
// requests() the paths asked for since the last call, and use(folder)
// serves another folder from then on (an operator's upload, step by step).
export function serve(folder, port = 0) {
  let root = resolve(folder);
  let sent = 0;
  let asked = [];
  // Compressed once per content, as a web server's cache or a
  // site's precompressed files would: the time goes to the browser, not here.
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    asked.push(path);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    let date;
    try {
      const about = await stat(file);
      if (about.isDirectory()) {
        response.writeHead(301, {Location: path + "/"}).end();
        return;
      }
      date = new Date(Math.floor(about.mtimeMs / 1000) * 1000);
      body = await readFile(file);
    } catch {
      response.writeHead(404, {"Content-Type": "text/plain"}).end("not found\n");
      return;
    }
    const since = Date.parse(request.headers["if-modified-since"] || "");
    if (since >= date.getTime()) {
      response.writeHead(304, {"Last-Modified": date.toUTCString(), "Cache-Control": "no-cache"}).end();
      return;
    }
    const headers = {
      "Content-Type": Types[extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
      "Last-Modified": date.toUTCString(),
    };
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      const key = createHash("sha1").update(body).digest("hex");
      if (!compressed.has(key)) compressed.set(key, gzipSync(body, {level: 9}));
      body = compressed.get(key);
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    sent += body.length;
    response.writeHead(200, headers).end(body);
  });
  return new Promise((done, fail) => {
    server.on("error", fail);
    server.listen(port, "127.0.0.1", () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        server,
        sent() {
          const bytes = sent;
          sent = 0;
          return bytes;
        },
        requests() {
          const paths = asked;
          asked = [];
          return paths;
        },
        use(folder) {
          root = resolve(folder);
        },
      });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const {url} = await serve(folder, Number(port || 8080));
  console.log(`Quarzwiesel im Browser: ${url}  (Strg+C beendet den Server)`);
}
