"""A picture of the game screen made from the media, to judge them by eye.

It places everything as the game does: the brown background, some pieces,
the board over them, the seven buttons with their labels, a piece hovering
above a column, and the highlight frame round the first button.
"""

import gzip
import struct

import numpy as np
from PIL import Image

WINDOW = (504, 396)
BACKGROUND = (148, 73, 0)
CONSOLE_FONT = "/usr/share/consolefonts/Lat15-VGA16.psf.gz"
LABELS = [("PC spielt", 12, 24), ("Speichern", 10, 80), ("Laden", 27, 136), ("Neu", 31, 192)]

# (column, row, frame): a game in progress; frame 0 red, 1 yellow.
PIECES = [(3, 0, 0), (3, 1, 1), (2, 0, 1), (4, 0, 0), (4, 1, 0), (4, 2, 1),
          (5, 0, 1), (3, 2, 0), (1, 0, 0), (6, 0, 1), (3, 3, 1), (2, 1, 0)]


def _psf_glyphs(path):
    """{character: 16 rows of 8 bits} from a PSF1 console font with a Unicode table."""
    with gzip.open(path, "rb") as f:
        data = f.read()
    magic, mode, size = struct.unpack("<HBB", data[:4])
    assert magic == 0x0436 and size == 16
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * size:4 + (i + 1) * size] for i in range(count)]
    table = struct.unpack("<%dH" % ((len(data) - 4 - count * size) // 2), data[4 + count * size:])
    chars, glyph = {}, 0
    for code in table:
        if code == 0xFFFF:
            glyph += 1
        elif code != 0xFFFE and glyph < count:
            chars.setdefault(chr(code), glyphs[glyph])
    return chars


def _draw_text(canvas, text, x, y, glyphs):
    for i, ch in enumerate(text):
        rows = glyphs.get(ch)
        if rows is None:
            continue
        for dy, bits in enumerate(rows):
            for dx in range(8):
                if bits & (0x80 >> dx):
                    canvas.putpixel((x + 8 * i + dx, y + dy), (0, 0, 0, 255))


def _black_transparent(image):
    """What the game does with a JPEG: pure black becomes transparent."""
    rgb = np.asarray(image.convert("RGB"))
    alpha = np.where(rgb.sum(axis=2) == 0, 0, 255).astype(np.uint8)
    return Image.fromarray(np.dstack([rgb, alpha]), "RGBA")


def compose(media_dir, out_path):
    canvas = Image.new("RGBA", WINDOW, BACKGROUND + (255,))
    strip = _black_transparent(Image.open(f"{media_dir}/Stein.jpg"))
    frames = [strip.crop((54 * i, 0, 54 * i + 54, 54)) for i in range(2)]
    for column, row, frame in PIECES:
        canvas.alpha_composite(frames[frame], (112 + 54 * column, 334 - 54 * row))
    canvas.alpha_composite(Image.open(f"{media_dir}/Brett.png").convert("RGBA"), (97, 57))
    canvas.alpha_composite(frames[1], (112 + 54 * 5, 2))  # yellow to move, hovering

    button = _black_transparent(Image.open(f"{media_dir}/Schalter.jpg"))
    for i in range(7):
        canvas.alpha_composite(button, (2, 4 + 56 * i))
    try:
        glyphs = _psf_glyphs(CONSOLE_FONT)
    except OSError:
        glyphs = {}
    for text, x, y in LABELS:
        _draw_text(canvas, text, x, y, glyphs)

    frame_colour = (0, 0, 128, 255)  # highlight round button 0
    for box in [(0, 1, 97, 3), (0, 58, 97, 60), (0, 1, 2, 60), (95, 1, 97, 60)]:
        canvas.paste(frame_colour, box)
    canvas.convert("RGB").save(out_path, "PNG")
