#!/usr/bin/env python3
"""Finds one of the program's pictures on a screenshot, pixel for pixel, at a given size.

The expected pixels are the picture's rows in tamsel/res/imagenes.txt, each pixel a square of
SCALE x SCALE (tools/imagenes.py writes the program's bitmaps from the same rows), in the standard
palette's colours. The picture counts as found only where every one of its pixels is on the screen with its
exact colour: a picture stretched by the system, blurred, or shown at another size is not found.

Usage: tools/en_pantalla.py SHOT NAME.bmp SCALE [X Y W H]
    SHOT     a screenshot in any format ImageMagick's convert reads
    SCALE    1, 2 or 3: the picture at its own size or at two or three times it
    X Y W H  look only within this rectangle of the screenshot (the whole picture inside it)
Prints where the picture's top-left pixel is and exits 0; exits 1 when it is not there.
"""

import argparse
import re
import subprocess
import sys

import imagenes


def screenshot(path):
    """Returns (width, height, rows of RGB bytes) of the image at `path`."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)  # one blank before the pixels
    if header is None:
        raise ValueError(f"{path}: unexpected image from convert")
    width, height = int(header[1]), int(header[2])
    pixels = data[header.end():]
    stride = 3 * width
    return width, height, [pixels[y * stride:(y + 1) * stride] for y in range(height)]


def expected_rows(name, scale):
    """The picture's rows at `scale`, each row the RGB bytes of its pixels."""
    source = imagenes.SOURCE.read_text(encoding="ascii")
    rows = imagenes.bitmaps(imagenes.parse(source))[name]
    colours = [bytes(rgb) for _, rgb in imagenes.PALETTE]
    return [b"".join(colours[pixel] for pixel in row) for row in imagenes.enlarged(rows, scale)]


def find(screen_rows, picture, area):
    """The (x, y) of the first place in `area` where every row of `picture` is on the screen."""
    left, top, width, height = area
    picture_width = len(picture[0]) // 3
    for y in range(top, top + height - len(picture) + 1):
        start = 3 * left
        end = 3 * (left + width)
        while (found := screen_rows[y].find(picture[0], start, end)) >= 0:
            start = found + 1
            if found % 3:
                continue
            x = found // 3
            if all(screen_rows[y + i][3 * x:3 * (x + picture_width)] == row
                   for i, row in enumerate(picture)):
                return x, y
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("shot")
    parser.add_argument("name")
    parser.add_argument("scale", type=int, choices=(1, 2, 3))
    parser.add_argument("area", type=int, nargs="*", metavar="X Y W H")
    arguments = parser.parse_args()
    if len(arguments.area) not in (0, 4):
        parser.error("the rectangle takes four numbers: X Y W H")
    width, height, rows = screenshot(arguments.shot)
    area = arguments.area or [0, 0, width, height]
    area[2] = min(area[2], width - area[0])
    area[3] = min(area[3], height - area[1])
    picture = expected_rows(arguments.name, arguments.scale)
    where = find(rows, picture, area)
    label = f"{arguments.name} at {arguments.scale}x"
    if where is None:
        print(f"en_pantalla.py: {label} is not on {arguments.shot} pixel for pixel", file=sys.stderr)
        return 1
    print(f"{label} at {where[0]},{where[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
