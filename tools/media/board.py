"""The board picture, Brett.png: a blue plastic frame with 42 round holes.

The game draws this picture at (97, 57) on top of the pieces, so it has to be
fully transparent where a piece (or the brown background of an empty cell)
shows through. In the picture's own coordinates cell (c, r) is the 54 x 54
square with its top-left corner at (15 + 54c, 277 - 54r); row 0 is the bottom.
"""

import numpy as np
from PIL import Image

import render

COLUMNS, ROWS = 7, 6
CELL = 54
FIRST_CELL_LEFT = 15   # x of column 0
BOTTOM_CELL_TOP = 277  # y of row 0

# 407 wide reaches exactly the right window edge (97 + 407 = 504); 338 high
# leaves the same 7 pixel margin below the cells as above them.
WIDTH, HEIGHT = 407, 338
CORNER_RADIUS = 14.0

# A hole slightly smaller than the 54 pixel piece, so that a strip of frame
# stays between neighbouring holes and hides the rim of the piece behind it.
HOLE_RADIUS = 23.5
HOLE_SOFTNESS = 1.5    # width of the alpha ramp at the hole's edge
HOLE_LIP = 3.5         # width of the rounded lip that runs down into the hole
HOLE_LIP_DEPTH = 2.5
EDGE_BEVEL = 6.0       # width of the rounded outer edge of the frame
EDGE_DEPTH = 4.0

BLUE_TOP = np.array([38.0, 96.0, 222.0])
BLUE_BOTTOM = np.array([18.0, 58.0, 168.0])


def hole_centre(column, row):
    """Centre of the hole of cell (column, row), in picture coordinates."""
    return (FIRST_CELL_LEFT + CELL * column + CELL / 2,
            BOTTOM_CELL_TOP - CELL * row + CELL / 2)


def _distance_to_nearest_hole_centre(x, y):
    left, bottom = hole_centre(0, 0)
    top = hole_centre(0, ROWS - 1)[1]
    column = np.clip(np.rint((x - left) / CELL), 0, COLUMNS - 1)
    row_from_top = np.clip(np.rint((y - top) / CELL), 0, ROWS - 1)
    return np.hypot(x - (left + CELL * column), y - (top + CELL * row_from_top))


def _distance_inside_outline(x, y):
    """Signed distance to the rounded-rectangle outline, positive inside."""
    qx = np.abs(x - WIDTH / 2) - (WIDTH / 2 - CORNER_RADIUS)
    qy = np.abs(y - HEIGHT / 2) - (HEIGHT / 2 - CORNER_RADIUS)
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    inside = np.minimum(np.maximum(qx, qy), 0)
    return CORNER_RADIUS - (outside + inside)


def _rounded_drop(distance, width, depth):
    """Height of an edge rounded over `width` pixels down to -`depth`."""
    t = np.clip(1.0 - distance / width, 0.0, 1.0)
    return -depth * t * t


def draw():
    """Return the board as an RGBA PIL image."""
    ss = render.SUPERSAMPLING
    x, y = render.grid(WIDTH, HEIGHT, ss)
    from_hole = _distance_to_nearest_hole_centre(x, y) - HOLE_RADIUS
    from_edge = _distance_inside_outline(x, y)

    height = (_rounded_drop(np.maximum(from_hole, 0), HOLE_LIP, HOLE_LIP_DEPTH)
              + _rounded_drop(np.maximum(from_edge, 0), EDGE_BEVEL, EDGE_DEPTH))
    diffuse, specular = render.light(height, ss, shininess=30.0)

    # Darker towards the bottom, like a board lit from above, plus a broad,
    # faint sheen across the upper left that makes the plastic look glossy.
    fall = (y / HEIGHT)[..., None]
    base = BLUE_TOP * (1 - fall) + BLUE_BOTTOM * fall
    sheen = 0.10 * np.exp(-(((x + 1.4 * y) - 260.0) / 150.0) ** 2)[..., None]
    colour = (base * (0.30 + 0.70 * diffuse[..., None]) * (1 + sheen)
              + 170.0 * specular[..., None])
    colour = render.downsample(colour, ss)

    # The alpha is computed per output pixel, not averaged, so that it ramps
    # over exactly HOLE_SOFTNESS pixels and is exactly 0 in the holes.
    px, py = render.grid(WIDTH, HEIGHT, 1)
    hole = np.clip((_distance_to_nearest_hole_centre(px, py)
                    - (HOLE_RADIUS - HOLE_SOFTNESS / 2)) / HOLE_SOFTNESS, 0, 1)
    outline = np.clip(_distance_inside_outline(px, py) + 0.5, 0, 1)
    alpha = hole * outline

    rgba = np.dstack([render.to_bytes(colour), render.to_bytes(255 * alpha)])
    return Image.fromarray(rgba, "RGBA")


def write(path):
    # No timestamps or other varying chunks: PIL writes the same bytes each time.
    draw().save(path, "PNG", optimize=True)
