"""The button picture, Schalter.jpg: a light, bevelled button, 92 x 53 pixels.

The game prints black labels in an 8 x 16 font on it (from about 10 pixels
in and 20 pixels down), so the face is light and plain where the text goes.
A JPEG has no alpha, and pure black would turn transparent; instead the
rounded corners are painted in the game's brown background colour, on which
every button is drawn, and the picture contains no pure black at all.
"""

import numpy as np
from PIL import Image

import jpegblack
import render

WIDTH, HEIGHT = 92, 53
BACKGROUND = np.array([148.0, 73.0, 0.0])  # the window's clear colour
CORNER_RADIUS = 9.0
BEVEL = 4.0
BEVEL_HEIGHT = 3.0

FACE_TOP = np.array([246.0, 242.0, 230.0])
FACE_BOTTOM = np.array([206.0, 198.0, 180.0])
OUTLINE = np.array([92.0, 60.0, 30.0])
SHADOW_OFFSET = 1.5


def _inside_rounded_rect(x, y, left, top, right, bottom, radius):
    """Signed distance to a rounded rectangle's outline, positive inside."""
    cx, cy = (left + right) / 2, (top + bottom) / 2
    qx = np.abs(x - cx) - ((right - left) / 2 - radius)
    qy = np.abs(y - cy) - ((bottom - top) / 2 - radius)
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    inside = np.minimum(np.maximum(qx, qy), 0)
    return radius - (outside + inside)


def draw():
    """Return the button as an RGB PIL image."""
    ss = render.SUPERSAMPLING
    x, y = render.grid(WIDTH, HEIGHT, ss)
    # The body leaves room at the right and bottom for a soft drop shadow.
    right, bottom = WIDTH - SHADOW_OFFSET, HEIGHT - SHADOW_OFFSET
    inside = _inside_rounded_rect(x, y, 0.0, 0.0, right, bottom, CORNER_RADIUS)

    edge = np.clip(1.0 - inside / BEVEL, 0.0, 1.0)
    height = -BEVEL_HEIGHT * edge * edge
    diffuse, specular = render.light(height, ss, shininess=20.0)
    fall = (y / HEIGHT)[..., None]
    face = FACE_TOP * (1 - fall) + FACE_BOTTOM * fall
    body = face * (0.45 + 0.55 * diffuse[..., None]) + 60.0 * specular[..., None]
    # A thin dark line round the body keeps it crisp against the brown.
    line = render.smoothstep(1.2, 0.4, inside)[..., None]
    body = body * (1 - line) + OUTLINE * line

    shadow_distance = _inside_rounded_rect(
        x, y, SHADOW_OFFSET, SHADOW_OFFSET, WIDTH, HEIGHT, CORNER_RADIUS)
    shadow = 0.45 * render.smoothstep(-0.5, 1.5, shadow_distance)[..., None]
    ground = BACKGROUND * (1 - shadow)

    covered = (inside > 0).astype(float)[..., None]
    rgb = render.downsample(body * covered + ground * (1 - covered), ss)
    return Image.fromarray(render.to_bytes(rgb), "RGB")


def write(path):
    draw().save(path, "JPEG", **jpegblack.save_options())
