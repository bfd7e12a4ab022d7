"""Drawing helpers shared by the pictures: supersampled grids and plastic lighting.

Every picture is drawn as a height field on a grid that is finer than the
output pixels, lit by one light from the upper left, and then averaged down,
which gives smooth, anti-aliased edges without any drawing library.
"""

import numpy as np

SUPERSAMPLING = 4

# From the upper left and in front (x right, y down, z towards the viewer),
# the light that players expect on a board game.
_LIGHT = np.array([-0.55, -0.75, 1.0])
_LIGHT = _LIGHT / np.linalg.norm(_LIGHT)
_HALFWAY = _LIGHT + np.array([0.0, 0.0, 1.0])
_HALFWAY = _HALFWAY / np.linalg.norm(_HALFWAY)


def grid(width, height, ss=SUPERSAMPLING):
    """Coordinates (x, y) of the sample points, in output pixels.

    Output pixel (i, j) covers the square [i, i+1) x [j, j+1); its samples sit
    at the centres of an ss x ss subdivision of that square.
    """
    xs = (np.arange(width * ss) + 0.5) / ss
    ys = (np.arange(height * ss) + 0.5) / ss
    return np.meshgrid(xs, ys)


def downsample(values, ss=SUPERSAMPLING):
    """Average each ss x ss block of samples into one output pixel."""
    h, w = values.shape[0] // ss, values.shape[1] // ss
    shaped = values.reshape((h, ss, w, ss) + values.shape[2:])
    return shaped.mean(axis=(1, 3))


def smoothstep(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def light(height, ss=SUPERSAMPLING, shininess=40.0):
    """Diffuse and specular light of a height field (heights in pixels).

    The diffuse term is scaled so that a flat surface gets exactly 1; slopes
    facing the light get more, slopes facing away less (never below 0).
    """
    gy, gx = np.gradient(height, 1.0 / ss)
    normal = np.dstack([-gx, -gy, np.ones_like(height)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    diffuse = np.clip(normal @ _LIGHT, 0.0, None) / _LIGHT[2]
    specular = np.clip(normal @ _HALFWAY, 0.0, 1.0) ** shininess
    return diffuse, specular


def to_bytes(values):
    """Round colour or alpha values in 0..255 to bytes."""
    return np.clip(np.rint(values), 0, 255).astype(np.uint8)
