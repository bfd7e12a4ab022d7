"""The game's icon in the hicolor sizes: a red piece in a cell of the board.

Made from the game's own pictures as the player sees them: the piece strip
with its pure black made transparent, and the board picture laid over it, so
the piece shows through the hole as it does in the window.
"""

import os

import numpy as np
from PIL import Image, ImageDraw

import board

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
CORNER = 10  # rounded corners of the tile, in cell pixels


def cell(media):
    """The 54 x 54 tile, RGBA: the bottom-left cell of the board with a red piece."""
    size = board.CELL
    pieces = np.asarray(Image.open(os.path.join(media, "Stein.jpg")).convert("RGB"))
    piece = pieces[:, :size]  # the first piece of the strip is the red one
    alpha = np.where(np.all(piece == 0, axis=2), 0, 255).astype(np.uint8)
    tile = Image.fromarray(np.dstack([piece, alpha]), "RGBA")

    left, top = board.FIRST_CELL_LEFT, board.BOTTOM_CELL_TOP
    frame = Image.open(os.path.join(media, "Brett.png")).convert("RGBA")
    tile.alpha_composite(frame.crop((left, top, left + size, top + size)))

    # Round the square tile's corners, as the board's own frame is rounded.
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, size - 1, size - 1), CORNER, fill=255)
    tile.putalpha(Image.fromarray(np.minimum(np.asarray(tile.getchannel("A")), np.asarray(mask))))
    return tile


def write_all(media, out):
    """Writes out/hicolor/NxN/apps/quarzwiesel.png for every size; returns the paths."""
    tile = cell(media)
    paths = []
    for size in SIZES:
        folder = os.path.join(out, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "quarzwiesel.png")
        tile.resize((size, size), Image.LANCZOS).save(path, "PNG", optimize=True)
        paths.append(path)
    return paths
