"""The piece strip, Stein.jpg: a red and a yellow piece, 54 x 54 pixels each.

A JPEG has no alpha channel; the game makes its pure black pixels (0, 0, 0)
transparent. So the surround of each disc must decode to exactly black, while
no pixel of a disc may ever become pure black (it would turn into a hole).
"""

import numpy as np

import jpegblack
import render

CELL = 54
RADIUS = 25.5  # larger than the board's holes, so the disc's rim hides under the frame

RED = np.array([206.0, 24.0, 30.0])
YELLOW = np.array([250.0, 198.0, 22.0])

# Edge pixels covered less than this are left black (transparent). The others
# are blended with the brown window background: outside the board a piece is
# only ever seen on brown (hovering or falling), and inside the board its rim
# lies under the frame, so brown gives the smoothest edge.
MIN_COVERAGE = 0.2
BACKDROP = np.array([148.0, 73.0, 0.0])


def _disc_height(r):
    """Profile of a piece: a rounded outer edge, a raised ring, a dished centre."""
    edge = render.smoothstep(RADIUS - 4.5, RADIUS, r)
    height = -3.0 * edge * edge
    height += 1.1 * np.exp(-((r - 19.0) / 2.2) ** 2)   # the raised ring
    height -= 0.5 * render.smoothstep(0.0, 16.0, 16.0 - r)  # slightly dished centre
    return height


def _draw_disc(colour):
    ss = render.SUPERSAMPLING
    x, y = render.grid(CELL, CELL, ss)
    r = np.hypot(x - CELL / 2, y - CELL / 2)
    diffuse, specular = render.light(_disc_height(np.minimum(r, RADIUS)), ss, shininess=28.0)
    lit = colour * (0.28 + 0.72 * diffuse[..., None]) + 150.0 * specular[..., None]
    covered = (r < RADIUS).astype(float)
    coverage = render.downsample(covered, ss)
    summed = render.downsample(lit * covered[..., None], ss)
    pixels = summed + BACKDROP * (1 - coverage)[..., None]
    on_disc = coverage >= MIN_COVERAGE
    pixels[~on_disc] = 0.0
    return render.to_bytes(pixels), ~on_disc


def draw():
    """Return (rgb, surround): the strip and the mask that must stay black."""
    red = _draw_disc(RED)
    yellow = _draw_disc(YELLOW)
    return tuple(np.concatenate(pair, axis=1) for pair in zip(red, yellow))


def write(path):
    data = jpegblack.encode(*draw())
    with open(path, "wb") as f:
        f.write(data)
