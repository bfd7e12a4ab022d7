"""Checks of the written media against what the game relies on.

Each check prints one line; `run` returns the number of failures.
"""

import re
import subprocess

import numpy as np
from PIL import Image

import board
import jpegblack
import pieces


class _Report:
    def __init__(self):
        self.failures = 0

    def check(self, ok, text):
        print(("ok    " if ok else "FAIL  ") + text)
        self.failures += 0 if ok else 1


def _board(report, path):
    image = Image.open(path)
    report.check(image.format == "PNG" and image.mode == "RGBA",
                 f"Brett.png is an RGBA PNG ({image.format}, {image.mode})")
    w, h = image.size
    report.check(97 + w <= 504 and 57 + h <= 396, f"Brett.png {w} x {h} fits the window at (97, 57)")
    alpha = np.asarray(image)[..., 3]

    def at(x, y):
        return int(alpha[int(y), int(x)])

    centres = [board.hole_centre(c, r) for c in range(board.COLUMNS) for r in range(board.ROWS)]
    report.check(all(at(x, y) == 0 for x, y in centres), "alpha 0 at all 42 cell centres")
    # The whole inner disc of each hole, well inside the soft edge, is clear.
    ys, xs = np.mgrid[0:h, 0:w] + 0.5
    clear = np.zeros((h, w), bool)
    for x, y in centres:
        clear |= np.hypot(xs - x, ys - y) <= board.HOLE_RADIUS - board.HOLE_SOFTNESS
    report.check(bool((alpha[clear] == 0).all()), "alpha 0 everywhere inside the holes")
    between = [((x1 + x2) / 2, (y1 + y2) / 2) for x1, y1 in centres for x2, y2 in centres
               if (x2 - x1, y2 - y1) in ((board.CELL, 0), (0, board.CELL))]
    report.check(all(at(x, y) == 255 for x, y in between),
                 f"alpha 255 at all {len(between)} midpoints between neighbouring holes")
    # Cell corners: the frame between four holes.
    corners = [(x + board.CELL / 2, y + board.CELL / 2) for x, y in centres
               if x + board.CELL < w - board.FIRST_CELL_LEFT and y + board.CELL < h]
    report.check(all(at(x - 0.5, y - 0.5) == 255 for x, y in corners),
                 "alpha 255 at the frame between four holes")


def _strip_jpeg(report, path, name, size):
    image = Image.open(path)
    report.check(image.format == "JPEG" and image.size == size,
                 f"{name} is a {size[0]} x {size[1]} JPEG ({image.format}, {image.size})")
    tables = getattr(image, "quantization", {})
    report.check(bool(tables) and all(set(t) == {1} for t in tables.values()),
                 f"{name} has the quantisation tables of quality 100")
    report.check(all(layer[1:3] == (1, 1) for layer in image.layer),
                 f"{name} samples every component at full size (4:4:4)")
    return np.asarray(image.convert("RGB")).astype(int)


def _button(report, path):
    rgb = _strip_jpeg(report, path, "Schalter.jpg", (92, 53))
    report.check(int((rgb.sum(axis=2) == 0).sum()) == 0, "Schalter.jpg has no pure black pixel")
    # Where the labels go (8 x 16 characters from about (8, 20) to (84, 36)).
    face = rgb[20:36, 8:84]
    luminance = 0.299 * face[..., 0] + 0.587 * face[..., 1] + 0.114 * face[..., 2]
    report.check(luminance.min() > 150, f"label area light enough for black text (darkest {luminance.min():.0f})")


def _pieces(report, path):
    rgb = _strip_jpeg(report, path, "Stein.jpg", (108, 54))
    drawn, surround = pieces.draw()
    sums = rgb.sum(axis=2)
    report.check(int((sums[surround] != 0).sum()) == 0,
                 f"all {int(surround.sum())} surround pixels decode to pure black")
    worst = jpegblack.headroom(drawn, surround)
    report.check(worst < -5.0, f"surround stays black in other decoders too (exact inverse DCT at most {worst:.2f})")
    error = int(np.abs(rgb - drawn)[~surround].max())
    report.check(error <= 2, f"discs decode within {error} of the drawn colours")
    report.check(int(sums[~surround].min()) > 60,
                 f"no disc pixel is (near) black (darkest sum {int(sums[~surround].min())})")
    red = rgb[27, 27 - 10]
    yellow = rgb[27, 54 + 27 - 10]
    report.check(red[0] > 150 and red[1] < 90 and yellow[0] > 180 and yellow[1] > 140 and yellow[2] < 110,
                 f"cell 0 is red {tuple(red)}, cell 1 yellow {tuple(yellow)}")


def _sound(report, path, name, shortest, longest):
    info = subprocess.run(["ogginfo", path], capture_output=True, text=True)
    text = info.stdout
    rate = re.search(r"^Rate: (\d+)", text, re.M)
    length = re.search(r"Playback length: (\d+)m:([\d.]+)s", text)
    rate = rate.group(1) if rate else "?"
    seconds = 60 * int(length.group(1)) + float(length.group(2)) if length else -1.0
    report.check(info.returncode == 0 and "type vorbis" in text and rate in ("44100", "22050")
                 and shortest <= seconds <= longest,
                 f"{name}: Ogg Vorbis, {rate} Hz, {seconds:.2f} s")


def run(media_dir):
    report = _Report()
    _board(report, f"{media_dir}/Brett.png")
    _button(report, f"{media_dir}/Schalter.jpg")
    _pieces(report, f"{media_dir}/Stein.jpg")
    _sound(report, f"{media_dir}/Einwurfklang.ogg", "Einwurfklang.ogg", 0.2, 0.5)
    _sound(report, f"{media_dir}/Siegklang.ogg", "Siegklang.ogg", 0.9, 1.6)
    return report.failures
