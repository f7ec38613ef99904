#!/usr/bin/env python3
"""Writes the program's pictures from their pixel rows in tamsel/res/imagenes.txt.

The source holds a legend (one character per colour of the standard 16-colour palette, plus one
for the transparent pixels of an icon) and one section per file:

    bitmap NAME.bmp    one block of rows: a 16-colour bitmap (4 bits per pixel), written also at
                       two and three times its size as NAME_2x.bmp and NAME_3x.bmp, every pixel
                       a square of 2 x 2 or 3 x 3 (nearest neighbour: no new colours, no blur)
    icon NAME.ico      one block of rows per image, blocks separated by a blank line, and then
    sizes N N ...      the sizes the icon file holds, largest first: each drawn size as it is
                       drawn, each other one scaled nearest-neighbour (no new colours, no blur)
                       from the drawn image it is a multiple of, the largest such, or else from
                       the largest drawn image smaller than it; a size of 256 is stored as a PNG
                       image (32-bit colour with alpha), as Windows wants it
    panel NAME.bmp W H C ICON SIDE X Y
                       a 16-colour bitmap of W x H pixels of colour C (a legend character)
                       with ICON at SIDE x SIDE (as the icon file holds it, or scaled as its
                       sizes are) at X, Y, its transparent pixels of colour C

Every row holds one character per pixel, top row first. The files are written beside the source.

Usage: tools/imagenes.py [--check]
    --check   write nothing; list the pictures that differ from what would be written and exit 1
              when there is any.
"""

import argparse
import pathlib
import struct
import sys
import zlib

# The standard 16-colour palette, in palette order.
PALETTE = [
    ("black", (0, 0, 0)),
    ("dark red", (128, 0, 0)),
    ("dark green", (0, 128, 0)),
    ("olive", (128, 128, 0)),
    ("dark blue", (0, 0, 128)),
    ("purple", (128, 0, 128)),
    ("teal", (0, 128, 128)),
    ("light grey", (192, 192, 192)),
    ("grey", (128, 128, 128)),
    ("red", (255, 0, 0)),
    ("green", (0, 255, 0)),
    ("yellow", (255, 255, 0)),
    ("blue", (0, 0, 255)),
    ("magenta", (255, 0, 255)),
    ("cyan", (0, 255, 255)),
    ("white", (255, 255, 255)),
]
COLOUR_INDEX = {name: index for index, (name, _) in enumerate(PALETTE)}
TRANSPARENT = -1  # index of a transparent icon pixel: black in the colour bits, set in the mask

# The multiples at which every bitmap is written besides its own size.
SCALES = (2, 3)

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "tamsel" / "res" / "imagenes.txt"


class SourceError(Exception):
    pass


def parse(text):
    """Returns [(kind, file name, [image, ...], [size, ...])], each image a list of rows of palette
    indices; the sizes are an icon's (empty for a bitmap)."""
    legend = {}
    sections = []
    block = None  # rows of the image being read, or None between images

    def fail(number, message):
        raise SourceError(f"{SOURCE.name}:{number}: {message}")

    for number, line in enumerate(text.splitlines(), 1):
        line = line.rstrip()
        if line.startswith("#"):
            continue
        if not line:
            block = None
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "colour":
            char, _, name = rest.partition(" ")
            name = name.strip()
            if len(char) != 1 or name not in COLOUR_INDEX:
                fail(number, f"expected 'colour CHARACTER NAME' with one of the 16 names: {line}")
            legend[char] = COLOUR_INDEX[name]
        elif word == "transparent":
            if len(rest) != 1:
                fail(number, f"expected 'transparent CHARACTER': {line}")
            legend[rest] = TRANSPARENT
        elif word in ("bitmap", "icon"):
            if not rest.endswith("." + ("bmp" if word == "bitmap" else "ico")):
                fail(number, f"unexpected file name for a {word}: {rest}")
            sections.append((word, rest, [], []))
            block = None
        elif word == "panel":
            fields = rest.split()
            if len(fields) != 8 or not fields[0].endswith(".bmp") or fields[3] not in legend or \
                    not all(field.isdigit() for field in fields[1:3] + fields[5:]):
                fail(number, f"expected 'panel NAME.bmp W H C ICON SIDE X Y': {line}")
            width, height, side, x, y = (int(field) for field in fields[1:3] + fields[5:])
            if x + side > width or y + side > height:
                fail(number, f"the icon does not fit the panel: {line}")
            sections.append(("panel", fields[0], [], (width, height, legend[fields[3]], fields[4],
                                                        side, x, y)))
            block = None
        elif word == "sizes":
            if not sections or sections[-1][0] != "icon" or sections[-1][3]:
                fail(number, f"sizes follow an icon's images, once: {line}")
            try:
                sizes = [int(size) for size in rest.split()]
            except ValueError:
                fail(number, f"expected 'sizes N N ...': {line}")
            if not sizes or sizes != sorted(set(sizes), reverse=True) or not 0 < sizes[-1] <= 256 \
                    or sizes[0] > 256:
                fail(number, f"sizes from 1 to 256, largest first, each once: {line}")
            sections[-1][3].extend(sizes)
            block = None
        else:
            if not sections:
                fail(number, f"pixel row before the first bitmap or icon: {line}")
            kind, name, images, _ = sections[-1]
            if block is None:
                if kind == "bitmap" and images:
                    fail(number, f"{name} takes one image")
                block = []
                images.append(block)
            if block and len(line) != len(block[0]):
                fail(number, f"row of {len(line)} pixels in an image {len(block[0])} wide")
            row = []
            for char in line:
                if char not in legend:
                    fail(number, f"character {char!r} is not in the legend")
                if legend[char] == TRANSPARENT and kind == "bitmap":
                    fail(number, f"a bitmap has no transparent pixels: {name}")
                row.append(legend[char])
            block.append(row)

    for kind, name, images, sizes in sections:
        if kind == "panel":
            if not any(other[:2] == ("icon", sizes[3]) for other in sections):
                raise SourceError(f"{SOURCE.name}: {name}: no icon {sizes[3]}")
            continue
        if not images:
            raise SourceError(f"{SOURCE.name}: {name} has no rows")
        for image in images:
            if kind == "icon" and not (len(image) == len(image[0]) <= 256):
                raise SourceError(f"{SOURCE.name}: {name}: icon images are square, 256 at most")
        if kind == "icon":
            drawn = {len(image) for image in images}
            if not sizes:
                raise SourceError(f"{SOURCE.name}: {name} has no sizes line")
            if not drawn <= set(sizes) or sizes[-1] < min(drawn):
                raise SourceError(f"{SOURCE.name}: {name}: the sizes must hold every drawn size "
                                  "and none below the smallest")
    return sections


def pack(rows, bits, value):
    """Bottom-up rows of `bits` bits per pixel, each padded to a multiple of 4 bytes."""
    data = bytearray()
    per_byte = 8 // bits
    for row in reversed(rows):
        line = bytearray()
        for start in range(0, len(row), per_byte):
            byte = 0
            for offset in range(per_byte):
                pixel = value(row[start + offset]) if start + offset < len(row) else 0
                byte |= pixel << (8 - bits * (offset + 1))
            line.append(byte)
        line.extend(bytes(-len(line) % 4))
        data += line
    return bytes(data)


def dib(rows, with_mask):
    """A BITMAPINFOHEADER, the 16-colour palette and the 4-bit pixels (and the AND mask)."""
    colours = pack(rows, 4, lambda p: 0 if p == TRANSPARENT else p)
    mask = pack(rows, 1, lambda p: 1 if p == TRANSPARENT else 0) if with_mask else b""
    width, height = len(rows[0]), len(rows)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # biSize
        width,
        height * 2 if with_mask else height,  # an icon's height counts the mask too
        1,  # biPlanes
        4,  # biBitCount
        0,  # biCompression: BI_RGB
        len(colours) + len(mask),  # biSizeImage
        0,
        0,
        len(PALETTE),  # biClrUsed
        0,  # biClrImportant
    )
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for _, (r, g, b) in PALETTE)
    return header + palette + colours + mask


def bitmap_file(rows):
    body = dib(rows, with_mask=False)
    offset = 14 + 40 + 4 * len(PALETTE)
    return struct.pack("<2sIHHI", b"BM", 14 + len(body), 0, 0, offset) + body


def png(rows):
    """The image as a PNG file: 8-bit RGBA, transparent pixels with alpha 0."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))

    def rgba(pixel):
        return bytes(4) if pixel == TRANSPARENT else bytes(PALETTE[pixel][1]) + b"\xff"

    raw = b"".join(b"\0" + b"".join(rgba(pixel) for pixel in row) for row in rows)  # filter 0
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def scaled(rows, size):
    """The square image `rows` at `size` x `size`, nearest neighbour: pixel x of the new image is
    pixel x * width // size of the old (a whole multiple makes every pixel a square)."""
    side = len(rows)
    return [[rows[y * side // size][x * side // size] for x in range(size)] for y in range(size)]


def icon_images(images, sizes):
    """The icon's image at each of `sizes`, from the drawn one it is a multiple of (the largest), or
    else from the largest drawn one below it."""
    drawn = {len(image): image for image in images}
    result = []
    for size in sizes:
        multiples = [side for side in drawn if size % side == 0]
        source = max(multiples) if multiples else max(side for side in drawn if side < size)
        result.append(scaled(drawn[source], size))
    return result


def icon_file(images):
    bodies = [png(rows) if len(rows) == 256 else dib(rows, with_mask=True) for rows in images]
    directory = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
    offset = 6 + 16 * len(images)
    for rows, body in zip(images, bodies):
        size = len(rows) % 256  # 0 stands for 256
        colours, bits = (0, 32) if len(rows) == 256 else (len(PALETTE), 4)
        directory += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(body), offset)
        offset += len(body)
    return directory + b"".join(bodies)


def enlarged(rows, factor):
    """The image `factor` times wider and taller, each pixel a factor x factor square."""
    return [[pixel for pixel in row for _ in range(factor)] for row in rows for _ in range(factor)]


def scaled_name(name, factor):
    """The file of bitmap `name` at `factor` times its size: valido.bmp, 2 -> valido_2x.bmp."""
    stem, _, extension = name.rpartition(".")
    return f"{stem}_{factor}x.{extension}"


def bitmaps(sections):
    """Returns {file name: rows} for every bitmap of parse()'s sections, at every size written."""
    rows = {}
    for kind, name, images, _ in sections:
        if kind == "bitmap":
            rows[name] = images[0]
            for factor in SCALES:
                rows[scaled_name(name, factor)] = enlarged(images[0], factor)
    return rows


def panel(sections, width, height, colour, icon, side, left, top):
    """The rows of a panel: `colour` with the icon at `side` x `side` at `left`, `top`."""
    images = next(images for kind, name, images, _ in sections if (kind, name) == ("icon", icon))
    picture = icon_images(images, [side])[0]
    rows = [[colour] * width for _ in range(height)]
    for y, row in enumerate(picture):
        for x, pixel in enumerate(row):
            if pixel != TRANSPARENT:
                rows[top + y][left + x] = pixel
    return rows


def pictures(text):
    """Returns {file name: bytes} for every picture of the source."""
    sections = parse(text)
    files = {name: bitmap_file(rows) for name, rows in bitmaps(sections).items()}
    for kind, name, images, sizes in sections:
        if kind == "icon":
            files[name] = icon_file(icon_images(images, sizes))
        elif kind == "panel":
            files[name] = bitmap_file(panel(sections, *sizes))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare only, write nothing")
    arguments = parser.parse_args()
    try:
        files = pictures(SOURCE.read_text(encoding="ascii"))
    except SourceError as error:
        print(f"imagenes.py: {error}", file=sys.stderr)
        return 2
    stale = []
    for name, data in files.items():
        path = SOURCE.parent / name
        if arguments.check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(name)
        else:
            path.write_bytes(data)
    for name in stale:
        print(f"imagenes.py: tamsel/res/{name} differs from {SOURCE.name}; run tools/imagenes.py",
              file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
