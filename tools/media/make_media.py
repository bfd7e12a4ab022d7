#!/usr/bin/python3
"""Regenerates the game's five media files in media/ (same bytes every run).

    /usr/bin/python3 tools/media/make_media.py [--out DIR] [--icons DIR] [--preview FILE.png]

It also draws the desktop icon from the new pictures, in every hicolor size,
into packaging/icons (or --icons DIR).

After writing the files it checks them (sizes, formats, the board's holes,
the black surround of the pieces) and exits with status 1 if a check fails.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no __pycache__ in the tree

import board  # noqa: E402
import button  # noqa: E402
import checks  # noqa: E402
import icons  # noqa: E402
import pieces  # noqa: E402
import preview  # noqa: E402
import sounds  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "media"),
                        help="folder for the media files (default: the repository's media/)")
    parser.add_argument("--icons", default=os.path.join(HERE, "..", "..", "packaging", "icons"),
                        help="folder for the hicolor icons (default: the repository's packaging/icons)")
    parser.add_argument("--preview", metavar="FILE.png",
                        help="also draw a picture of the game screen made from the media")
    args = parser.parse_args()
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)

    board.write(os.path.join(out, "Brett.png"))
    button.write(os.path.join(out, "Schalter.jpg"))
    pieces.write(os.path.join(out, "Stein.jpg"))
    sounds.write_ogg(os.path.join(out, "Einwurfklang.ogg"), sounds.drop_sound())
    sounds.write_ogg(os.path.join(out, "Siegklang.ogg"), sounds.victory_sound())
    print(f"wrote the media to {out}")
    icons.write_all(out, os.path.normpath(args.icons))
    print(f"wrote the icons to {os.path.normpath(args.icons)}")

    if args.preview:
        preview.compose(out, args.preview)
        print(f"wrote the preview to {args.preview}")
    return 1 if checks.run(out) else 0


if __name__ == "__main__":
    sys.exit(main())
