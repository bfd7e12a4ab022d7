// A second version of the site, for the tests of an operator's upload: the
// site as the build installed it, with a script and code that differ from the
// first version's (a comment, a custom section of the wasm: both still run),
// sealed anew by the build's own seal. And the folders an upload passes
// through on its way: the old site with some files of the new one.

import {execFileSync} from "node:child_process";
import {appendFileSync, copyFileSync, cpSync, readdirSync, rmSync, statSync, utimesSync} from "node:fs";
import {join} from "node:path";
import {fileURLToPath} from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const web = join(root, "src/platform/os/web");

// Every file of `folder` below it, as "a/b.txt"; zips left out.
export function filesOf(folder, below = "") {
  return readdirSync(join(folder, below), {withFileTypes: true}).flatMap((entry) => {
    const name = below ? `${below}/${entry.name}` : entry.name;
    if (entry.isDirectory()) return filesOf(folder, name);
    return name.endsWith(".zip") ? [] : [name];
  });
}

// The version the seal gave the site in `folder`.
export function versionOf(folder) {
  return execFileSync("sed", ["-n", 's/^const Version = "\\([0-9a-f]*\\)";$/\\1/p', join(folder, "service-worker.js")])
    .toString()
    .trim();
}

// `site` made into its next version in `folder`, dated now as an upload is.
export function secondVersion(site, folder) {
  rmSync(folder, {recursive: true, force: true});
  cpSync(site, folder, {recursive: true, filter: (source) => !source.endsWith(".zip")});
  for (const page of ["index.html", "service-worker.js"]) copyFileSync(join(web, page), join(folder, page));
  appendFileSync(join(folder, "quarzwiesel.js"), "\n// Die zweite Fassung fuer die Tests.\n");
  const name = Buffer.from("quarzwiesel-fassung");
  const content = Buffer.from("2");
  const payload = Buffer.concat([Buffer.from([name.length]), name, content]);
  appendFileSync(join(folder, "quarzwiesel.wasm"), Buffer.concat([Buffer.from([0, payload.length]), payload]));
  execFileSync("cmake", [`-DCMAKE_INSTALL_PREFIX=${folder}`, "-P", join(web, "Seal.cmake")]);
  return folder;
}

// `base` with the files `from` names taken from another folder ({file: folder}),
// in `folder`.
export function mixed(base, from, folder) {
  rmSync(folder, {recursive: true, force: true});
  cpSync(base, folder, {recursive: true, preserveTimestamps: true});
  for (const [file, other] of Object.entries(from)) {
    copyFileSync(join(other, file), join(folder, file));
    const {atime, mtime} = statSync(join(other, file));
    utimesSync(join(folder, file), atime, mtime);
  }
  return folder;
}

// The files of `folder` dated as the same files of `site`: a release made
// within the same second as the last, or a rollback to older dates.
export function sameDates(site, folder) {
  for (const file of filesOf(folder)) {
    const {atime, mtime} = statSync(join(site, file));
    utimesSync(join(folder, file), atime, mtime);
  }
}
