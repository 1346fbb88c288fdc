#!/usr/bin/env python3
"""Looks at a screenshot of the game as a player would: is the window there and drawn, and is there text
where text belongs?

    scripts/check-screenshot.py SHOT.ppm --window X,Y,W,H [--text NAME=X,Y,W,H]...

SHOT.ppm is a binary PPM (P6) of the whole screen. The window's area fails where it is black in more than a
hundredth of it (the colour of a window nothing has drawn in, and of the bare screen: the game's pictures
have no pure black), or where one colour covers more than a quarter of it (a window drawn without its
pictures is one flat colour; a notice's paper, the largest plain area the game draws, covers about a
ninth of the menu). Each --text region must hold the game's ink, the dark brown its texts
are written in, in at least as many pixels as a few letters take: a box drawn without its text, or not
drawn at all, has none. Prints what it measured; exits 1 naming every region that failed.
"""
import argparse
import collections
import sys

INK = (0x2A, 0x1B, 0x0C)
INK_TOLERANCE = 24          # per channel: the edges of antialiased letters are lighter
BLACK = (0, 0, 0)
LARGEST_BLACK_SHARE = 0.01
LARGEST_COLOUR_SHARE = 0.25
LEAST_INK_PIXELS = 20       # a couple of letters of the smallest text, which is antialiased


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:position + 1 + width * height * 3]


def rectangle(text):
    x, y, w, h = (int(v) for v in text.split(","))
    return x, y, w, h


def pixels(image, area):
    width, height, data = image
    x, y, w, h = area
    if x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > width or y + h > height:
        sys.exit(f"the area {area} is not within the {width} x {height} screenshot")
    for row in range(y, y + h):
        start = (row * width + x) * 3
        line = data[start:start + w * 3]
        for i in range(0, len(line), 3):
            yield line[i], line[i + 1], line[i + 2]


def colour_shares(image, area):
    counts = collections.Counter(pixels(image, area))
    colour, count = counts.most_common(1)[0]
    size = area[2] * area[3]
    return colour, count / size, counts[BLACK] / size


def ink_pixels(image, area):
    return sum(1 for p in pixels(image, area) if all(abs(c - i) <= INK_TOLERANCE for c, i in zip(p, INK)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("shot")
    parser.add_argument("--window", type=rectangle, required=True)
    parser.add_argument("--text", action="append", default=[], metavar="NAME=X,Y,W,H")
    arguments = parser.parse_args()
    image = read_ppm(arguments.shot)
    failures = []

    colour, share, black = colour_shares(image, arguments.window)
    print(f"window {arguments.window}: black {black:.1%}, its commonest colour #{bytes(colour).hex()} {share:.1%}")
    if black > LARGEST_BLACK_SHARE:
        failures.append(f"{black:.0%} of the window is black: it is missing, or not drawn there")
    if share > LARGEST_COLOUR_SHARE:
        failures.append(f"one colour (#{bytes(colour).hex()}) covers {share:.0%} of the window: "
                        "it is drawn without its pictures")

    for region in arguments.text:
        name, _, place = region.partition("=")
        count = ink_pixels(image, rectangle(place))
        print(f"{name} {rectangle(place)}: {count} pixels of ink")
        if count < LEAST_INK_PIXELS:
            failures.append(f"{name} holds no text ({count} pixels of ink)")

    for failure in failures:
        print(f"{arguments.shot}: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
