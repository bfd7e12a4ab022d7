#!/usr/bin/python3
"""Makes the hand-made broken media beside this script from the small test
media one folder up (committed; rerun only to change them). Each file is one
fault a damaged or hostile media file can have; MediaFilesTest.cpp feeds them
to the decoders, which must refuse each for its reason, quickly.

The files the fuzzer found (named fuzz-*) are kept as it wrote them.

    /usr/bin/python3 tests/platform/data/broken/make_broken.py
"""

import os
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
MEDIA = os.path.join(DATA, "..", "..", "..", "media")


def read(name, folder=DATA):
    with open(os.path.join(folder, name), "rb") as f:
        return bytearray(f.read())


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# --- Ogg Vorbis, from ton.ogg ----------------------------------------------
# Its first page holds the 30-byte identification header alone; the second
# page begins with the comment header: type, "vorbis", the vendor's length
# and text, the number of comments. Every page's checksum is made right
# again after the change, so that the fault reaches the Vorbis decoder and
# is not just a damaged page, which libogg steps over.

def ogg_checksum(page):
    """The Ogg page checksum: CRC-32 of polynomial 0x04c11db7, first bit
    highest, over the page with its checksum field zero."""
    crc = 0
    for byte in page:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7 if crc & 0x80000000 else crc << 1) & 0xFFFFFFFF
    return crc


def with_checksums(ogg):
    ogg = bytearray(ogg)
    at = 0
    while at + 27 <= len(ogg) and ogg[at : at + 4] == b"OggS":
        segments = ogg[at + 26]
        end = at + 27 + segments + sum(ogg[at + 27 : at + 27 + segments])
        if end > len(ogg):
            break  # a page cut off: left as it is
        ogg[at + 22 : at + 26] = b"\0\0\0\0"
        struct.pack_into("<I", ogg, at + 22, ogg_checksum(ogg[at:end]))
        at = end
    return ogg


def write_ogg(name, data):
    write(name, with_checksums(data))


def second_page_payload(ogg):
    segments = ogg[58 + 26]
    return 58 + 27 + segments


def ogg_with(offset, value):
    ogg = read("ton.ogg")
    struct.pack_into("<I", ogg, offset, value)
    return ogg


comment = second_page_payload(read("ton.ogg"))
vendor_length = struct.unpack_from("<I", read("ton.ogg"), comment + 7)[0]
count = comment + 7 + 4 + vendor_length

# The vendor's text claims two gigabytes: a decoder that believes it reads
# far beyond the file, or allocates the two gigabytes and fills them.
write_ogg("ogg-vendor-length.ogg", ogg_with(comment + 7, 0x7FFFFFFF))
write_ogg("ogg-vendor-length-2gb.ogg", ogg_with(comment + 7, 0x7FFFFFF0))
# Four thousand million comments in a packet of a few bytes.
write_ogg("ogg-comment-count.ogg", ogg_with(count, 0xFFFFFFFF))
# One comment longer than the packet that holds it: the vendor's text
# becomes a comment, whose length claims 64 kB.
ogg = read("ton.ogg")
struct.pack_into("<III", ogg, comment + 7, 0, 1, 0x10000)
write_ogg("ogg-comment-length.ogg", ogg)
# Nine channels: more than a sound of the game can have.
ogg = read("ton.ogg")
ogg[28 + 11] = 9
write_ogg("ogg-nine-channels.ogg", ogg)
# The last page says the stream ends after 61 seconds. From the game's
# Einwurfklang.ogg, whose audio spans two pages: the length of a stream is
# what its last page gives less where its first audio page begins, and
# ton.ogg has only one.
klang = read("Einwurfklang.ogg", MEDIA)
last = klang.rfind(b"OggS")
struct.pack_into("<q", klang, last + 6, 61 * 44100)
write_ogg("ogg-longer-than-a-minute.ogg", klang)
# The same, whose last page ends the stream after 1000 sample frames, long
# before its packets do: a decoder that went on through every packet would
# write beyond the room made for the length.
struct.pack_into("<q", klang, last + 6, 1000)
write_ogg("ogg-ends-after-1000-frames.ogg", klang)
# A stereo sound whose last page says 61 seconds: the minute counts sample
# frames, one sample of each channel, so that two channels do not make it
# two minutes. A second and a half of two tones from sox (undithered, so
# that the file comes out the same each time), which oggenc (Debian's
# vorbis-tools) writes in two audio pages.
with tempfile.TemporaryDirectory() as folder:
    wav, ogg = os.path.join(folder, "stereo.wav"), os.path.join(folder, "stereo.ogg")
    subprocess.run(["sox", "-D", "-n", "-r", "44100", "-c", "2", "-b", "16", wav,
                    "synth", "1.5", "sine", "440", "sine", "660", "vol", "0.5"], check=True)
    subprocess.run(["oggenc", "-Q", "--serial", "5157", "-o", ogg, wav], check=True)
    with open(ogg, "rb") as f:
        stereo = bytearray(f.read())
assert stereo[28 + 11] == 2
last = stereo.rfind(b"OggS")
struct.pack_into("<q", stereo, last + 6, 61 * 44100)
write_ogg("ogg-stereo-longer-than-a-minute.ogg", stereo)
# Two streams, one after the other (ton.ogg under another serial number,
# then Einwurfklang.ogg): a chain, whose second stream may have other
# channels and another rate.
ton = read("ton.ogg")
at = 0
while at >= 0:
    struct.pack_into("<I", ton, at + 14, 0x5157)
    at = ton.find(b"OggS", at + 4)
write_ogg("ogg-two-streams.ogg", ton + read("Einwurfklang.ogg", MEDIA))
# The headers and nothing else: the first page only.
write_ogg("ogg-identification-only.ogg", read("ton.ogg")[:58])



# The setup header's codebooks, as the game checks them: a stream whose
# setup header holds the codebooks given as bits, first bit first.
def ogg_with_setup(bits, codebooks=1):
    ogg = read("ton.ogg")
    packed = bytearray((len(bits) + 7) // 8)
    for i, bit in enumerate(bits):
        packed[i // 8] |= bit << (i % 8)
    setup = b"\x05vorbis" + bytes([codebooks - 1]) + bytes(packed)
    packets = [ogg[comment : comment + 68], setup]
    lacing = bytearray()
    for packet in packets:
        lacing += b"\xff" * (len(packet) // 255) + bytes([len(packet) % 255])
    assert len(lacing) <= 255
    header = bytearray(ogg[58 : 58 + 27])
    header[26] = len(lacing)
    audio = ogg.find(b"OggS", 58)
    return ogg[:58] + header + lacing + b"".join(packets) + ogg[audio:]


def number(value, count):
    return [(value >> i) & 1 for i in range(count)]


# A codebook of 65537 entries, none used, in 65535 dimensions, with a value
# for each entry and dimension: a decoder counting them in an int overflows.
codebook = number(0x564342, 24) + number(65535, 16) + number(65537, 24) + [0, 1] + [0] * 65537
codebook += number(2, 4) + number(0, 32) * 2 + number(0, 4) + [0] + [0] * 64
write_ogg("ogg-codebook-too-many-values.ogg", ogg_with_setup(codebook))
# Eight codebooks of 16 million codes of 24 bits each, in 30 bytes: a
# decoder that makes their tables takes gigabytes and sorts for seconds.
codebook = number(0x564342, 24) + number(1, 16) + number(0xFFFFFF, 24) + [1] + number(23, 5)
codebook += number(0xFFFFFF, 24) + number(0, 4)
write_ogg("ogg-codebooks-of-16-million-entries.ogg", ogg_with_setup(codebook * 8, 8))
# A codebook of one entry in 40 dimensions with a lattice of values: a
# decoder raising 2 to the 40th power in an int overflows.
codebook = number(0x564342, 24) + number(40, 16) + number(1, 24) + [0, 0] + number(0, 5)
codebook += number(1, 4) + number(0, 32) * 2 + number(0, 4) + [0] + [0] + [0] * 64
write_ogg("ogg-codebook-lattice-40-dimensions.ogg", ogg_with_setup(codebook))

# --- PNG --------------------------------------------------------------------

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, depth, colour, pixels, beside=b""):
    """A whole picture; `beside` are chunks between the header and the pixels."""
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + beside + chunk(b"IDAT", zlib.compress(pixels, 9))
            + chunk(b"IEND", b""))


# A file of a few dozen bytes whose header claims 16384 x 21845 pixels of
# 16-bit grey with alpha, 1.4 GB once inflated.
write("png-huge-header.png", png(16384, 21845, 16, 4, b"\0" * 16))
# A whole, correct picture of 8192 x 8192 black and white pixels: 8 kB in
# the file, 200 MB as the RGB the game would make of it.
write("png-8192-square.png", png(8192, 8192, 1, 0, (b"\0" * (1 + 8192 // 8)) * 8192))
# One pixel, whose data inflates to 16 MB in a file of 16 kB: a decoder that
# inflates all of it before it looks at the size takes the 16 MB, or the
# gigabytes of a larger file of the same kind. Whole and correct otherwise.
write("png-one-pixel-inflating-to-16-mb.png", png(1, 1, 8, 6, b"\0\x10\x20\x30\xff" + b"\0" * (16 << 20)))
# A chunk that claims two gigabytes, in a file of a few hundred bytes: a
# decoder that makes room for a chunk before reading it takes the two
# gigabytes.
alpha = read("alpha.png")
idat = alpha.find(b"IDAT")
struct.pack_into(">I", alpha, idat - 4, 0x7FFFFFFF)
write("png-chunk-length.png", alpha)
# A real picture cut in the middle of its pixel data.
alpha = read("alpha.png")
idat = alpha.find(b"IDAT")
write("png-cut-in-data.png", alpha[: idat + 4 + 20])
# Text chunks beside the picture, which libpng keeps: one red pixel with 101
# short ones, more than the game lets libpng keep (Decoders.c), far fewer
# than libpng's own limit of 1000, which would let this file pass.
red = b"\0\xff\0\0"
texts = b"".join(chunk(b"tEXt", b"Comment\0%d" % number) for number in range(101))
write("png-101-text-chunks.png", png(1, 1, 8, 2, red, texts))
# One red pixel with a compressed text chunk of 2 kB that inflates to 2 MB:
# more than the game lets libpng take for a chunk, less than libpng's own
# limit of 8 MB.
text = chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b" " * (2 << 20), 9))
write("png-text-inflating-to-2-mb.png", png(1, 1, 8, 2, red, text))

# --- JPEG, from strip.jpg -----------------------------------------------------
# Its frame header (SOF0) holds height and width; the scan header (SOS) ends
# where the compressed pixels begin.

jpeg = read("strip.jpg")
sof = jpeg.find(b"\xff\xc0")
sos = jpeg.find(b"\xff\xda")
scan = sos + 2 + struct.unpack_from(">H", jpeg, sos + 2)[0]

# Claims 16000 x 16000 and ends after the scan header: a decoder that fills
# what is missing with grey would make a 768 MB grey picture.
huge = bytearray(jpeg[:scan])
struct.pack_into(">HH", huge, sof + 5, 16000, 16000)
write("jpeg-huge-cut-after-scan-header.jpg", huge)
# The real size, cut halfway through the pixels: no half-grey picture.
write("jpeg-cut-in-scan.jpg", jpeg[: (scan + len(jpeg)) // 2])

# A correct progressive picture in 190 scans, one band of one colour each:
# every scan is a pass over the whole picture, and common encoders make ten.
# jpegtran (Debian's libjpeg-turbo-progs) writes at most 100 scans, so the
# picture is written twice, with the low bands and with the high ones, and
# the scans of the high bands (each after its own Huffman tables) are joined
# to the first.
def progressive(bands):
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "scans.txt")
        with open(script, "w") as scans:
            scans.write("0,1,2: 0-0, 0, 0;\n")
            scans.writelines(f"{colour}: {band}-{band}, 0, 0;\n" for band in bands for colour in range(3))
        out = os.path.join(folder, "out.jpg")
        subprocess.run(["jpegtran", "-scans", script, "-outfile", out, os.path.join(DATA, "strip.jpg")], check=True)
        with open(out, "rb") as f:
            return f.read()


def after_first_scan(jpeg):
    """The segments after the first scan's data, up to the end marker."""
    first = jpeg.find(b"\xff\xda")
    at = first + 2 + struct.unpack_from(">H", jpeg, first + 2)[0]
    while not (jpeg[at] == 0xFF and jpeg[at + 1] not in (0x00, *range(0xD0, 0xD8))):
        at += 1
    return jpeg[at : jpeg.rfind(b"\xff\xd9")]


low, high = progressive(range(1, 33)), progressive(range(33, 64))
write("jpeg-190-scans.jpg", low[: low.rfind(b"\xff\xd9")] + after_first_scan(high) + b"\xff\xd9")
