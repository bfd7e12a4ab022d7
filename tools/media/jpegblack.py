"""A JPEG writer whose transparent (pure black) pixels stay black in any decoder.

The game makes the pure black pixels (0, 0, 0) of a JPEG transparent. Even at
quality 100 the rounding of the DCT coefficients leaves values of 1 or 2 in
black pixels near a bright edge; they would show as dark specks around a
piece. So we code those pixels "blacker than black": below 0 before the DCT.
Every decoder rounds them back to about that value and then clamps it to 0,
whatever its own small rounding errors are.

That only works if each of red, green and blue is clamped on its own, so the
picture is coded as RGB, without the usual conversion to YCbCr (an Adobe
marker with transform 0 and components named R, G, B say so; libjpeg, and
so PIL and SDL_image, read it as RGB). libjpeg cannot take samples below 0 or write such a
JPEG from PIL, so this module codes the blocks itself: a baseline JPEG with
the quantisation table of quality 100 (all ones), 1 x 1 sampling for every
component (4:4:4) and the standard Huffman tables, which we take from a JPEG
that PIL writes so they are not typed in by hand.
"""

import io
import struct

import numpy as np
from PIL import Image

BLOCK = 8

# Value of red, green and blue in transparent pixels: far enough below 0 that
# rounding errors of a few levels in any decoder stay below 0.
BELOW_BLACK = -12.0


def save_options():
    """The JPEG settings of every picture: best quality, no chroma subsampling."""
    return {"quality": 100, "subsampling": 0}


def _segments(data):
    """Split a JPEG into (marker, payload) pairs up to and including SOS."""
    assert data[:2] == b"\xff\xd8"
    pos, found = 2, []
    while True:
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        found.append((marker, data[pos + 4:pos + 2 + length]))
        pos += 2 + length
        if marker == 0xDA:  # start of scan: the coded data follows
            return found


def _huffman_tables(segments):
    """{(class, id): {symbol: (code, length)}} from the DHT segments."""
    tables = {}
    for marker, payload in segments:
        if marker != 0xC4:
            continue
        pos = 0
        while pos < len(payload):
            kind, counts = payload[pos], payload[pos + 1:pos + 17]
            symbols = payload[pos + 17:pos + 17 + sum(counts)]
            codes, code, i = {}, 0, 0
            for length, count in enumerate(counts, start=1):
                for _ in range(count):
                    codes[symbols[i]] = (code, length)
                    code, i = code + 1, i + 1
                code <<= 1
            tables[(kind >> 4, kind & 15)] = codes
            pos += 17 + sum(counts)
    return tables


def _zigzag():
    cells = [(row, col) for row in range(BLOCK) for col in range(BLOCK)]
    cells.sort(key=lambda rc: (rc[0] + rc[1], rc[0] if (rc[0] + rc[1]) % 2 else -rc[0]))
    return np.array([row * BLOCK + col for row, col in cells])


def _dct_matrix():
    k = np.arange(BLOCK)
    m = np.cos((2 * k[None, :] + 1) * k[:, None] * np.pi / (2 * BLOCK)) * np.sqrt(2 / BLOCK)
    m[0] /= np.sqrt(2)
    return m


class _BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def put(self, code, length):
        self.acc = (self.acc << length) | code
        self.count += length
        while self.count >= 8:
            byte = (self.acc >> (self.count - 8)) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)  # byte stuffing
            self.count -= 8
        self.acc &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)  # pad with ones
        return bytes(self.out)


def _magnitude(value):
    """JPEG's (category, extra bits) coding of a coefficient or DC difference."""
    size = abs(value).bit_length()
    bits = value if value >= 0 else value + (1 << size) - 1
    return size, bits


def _padded(plane):
    h, w = plane.shape
    return np.pad(plane, ((0, -h % BLOCK), (0, -w % BLOCK)), mode="edge")


def _segment(marker, payload):
    return b"\xff" + bytes([marker]) + struct.pack(">H", len(payload) + 2) + payload


def _header(width, height):
    template = io.BytesIO()
    Image.new("RGB", (width, height)).save(template, "JPEG", **save_options())
    segments = _segments(template.getvalue())
    # libjpeg writes table 0 first, for luminance; its AC table holds every
    # symbol a block can need, so it serves all three colours.
    dc_table, ac_table = (p for m, p in segments if m == 0xC4 and p[0] in (0x00, 0x10))
    huffman = _huffman_tables([(0xC4, dc_table), (0xC4, ac_table)])

    adobe = b"Adobe" + struct.pack(">HHHB", 100, 0, 0, 0)  # transform 0: RGB
    quality_100 = bytes([0]) + bytes([1] * 64)
    names = b"RGB"
    frame = struct.pack(">BHHB", 8, height, width, 3) + b"".join(
        bytes([name, 0x11, 0]) for name in names)  # 1 x 1 sampling, table 0
    scan = bytes([3]) + b"".join(bytes([name, 0x00]) for name in names) + bytes([0, 63, 0])
    header = (b"\xff\xd8" + _segment(0xEE, adobe) + _segment(0xDB, quality_100)
              + _segment(0xC0, frame) + _segment(0xC4, dc_table) + _segment(0xC4, ac_table)
              + _segment(0xDA, scan))
    return header, huffman[(0, 0)], huffman[(1, 0)]


def _coefficients(rgb, black):
    """Quantised DCT coefficients, shape (3, block rows, block columns, 8, 8)."""
    dct = _dct_matrix()
    planes = []
    for i in range(3):
        plane = rgb[..., i].astype(np.float64)
        plane[black] = BELOW_BLACK
        plane = _padded(plane) - 128.0
        rows, cols = plane.shape[0] // BLOCK, plane.shape[1] // BLOCK
        blocks = plane.reshape(rows, BLOCK, cols, BLOCK).transpose(0, 2, 1, 3)
        # Quality 100 divides by 1: the coefficients are just rounded.
        planes.append(np.rint(dct @ blocks @ dct.T).astype(int))
    return np.array(planes)


def headroom(rgb, black):
    """The highest colour value that the exact inverse DCT gives any pixel of
    `black`; decoders round a little differently, but clamp all below 0 to 0."""
    dct = _dct_matrix()
    blocks = dct.T @ _coefficients(rgb, black) @ dct + 128.0
    _, rows, cols = blocks.shape[:3]
    planes = blocks.transpose(0, 1, 3, 2, 4).reshape(3, rows * BLOCK, cols * BLOCK)
    height, width = black.shape
    return float(planes[:, :height, :width][:, black].max())


def encode(rgb, black):
    """Baseline RGB JPEG (quality 100, 4:4:4) of `rgb`; the pixels of mask
    `black` decode to exactly (0, 0, 0)."""
    height, width = black.shape
    header, dc_codes, ac_codes = _header(width, height)
    coefficients = _coefficients(rgb, black)
    zigzag = _zigzag()
    writer, previous_dc = _BitWriter(), [0, 0, 0]
    # Blocks in rows from the top, each as its red, green and blue block.
    for by in range(coefficients.shape[1]):
        for bx in range(coefficients.shape[2]):
            for c in range(3):
                coeffs = coefficients[c, by, bx].ravel()[zigzag]
                size, bits = _magnitude(int(coeffs[0]) - previous_dc[c])
                previous_dc[c] = int(coeffs[0])
                writer.put(*dc_codes[size])
                writer.put(bits, size)
                run = 0
                for value in coeffs[1:]:
                    if value == 0:
                        run += 1
                        continue
                    while run > 15:
                        writer.put(*ac_codes[0xF0])  # sixteen zeros
                        run -= 16
                    size, bits = _magnitude(int(value))
                    writer.put(*ac_codes[(run << 4) | size])
                    writer.put(bits, size)
                    run = 0
                if run:
                    writer.put(*ac_codes[0x00])  # end of block
    return header + writer.flush() + b"\xff\xd9"
