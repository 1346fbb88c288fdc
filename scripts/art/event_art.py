#!/usr/bin/env python3
"""Draws the pictures of the event screens that the shell's illustrations do not cover: the race track and
its three cars and the stake box, the enamel-banded OK keys of the bills and the robbery, the night icons of the visitor's fee, the lucky coin's marked face, the
coins as they spin (bare faces, the milled edge, the empty plate they spin on), and the illustrations of
the salary negotiation, the insider information and the question before leaving a game. SVG, drawn for
the 800 x 600 layout.

The race track is 704 x 236 units: the cars start with their left edge at x = 626 and have won when it
passes below x = 62, on the rows whose tops lie at y = 128, 163 and 199 (the race's rows less 4).

Run from anywhere: python3 scripts/art/event_art.py  (writes under data/images/)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import (BAIZE, BAIZE_DARK, BRASS, FALL, GOLD, GOLD_LIGHT, INK, PAPER, PAPER_DARK, RISE,  # noqa: E402
                     WOOD, WOOD_DARK)
from shell_art import SERIF, linear, medallion, plate, radial, svg, write  # noqa: E402

TRACK_W, TRACK_H = 704, 236
LANES = (128, 163, 199)  # tops of the cars' rows
CAR_W, CAR_H = 58, 26
FINISH_X = 62
CAR_COLOURS = {1: ("#2F5FD0", "#1B3A86"), 2: ("#2E8B4C", "#1A5A30"), 3: ("#C8322B", "#7E1B16")}


def track():
    defs = (linear("sky", [(0, "#F6E7BE", 1), (1, "#E8D29A", 1)])
            + linear("asphalt", [(0, "#5C5650", 1), (1, "#3E3A36", 1)])
            + linear("stand", [(0, WOOD, 1), (1, WOOD_DARK, 1)]))
    b = [f'<rect width="{TRACK_W}" height="{TRACK_H}" fill="url(#sky)"/>']
    # The grandstand with its crowd, under bunting in the seat colours.
    b.append(f'<rect x="0" y="34" width="{TRACK_W}" height="70" fill="url(#stand)"/>')
    for row in range(3):
        for i in range(58):
            x = 8 + i * 12 + (row % 2) * 6
            colour = (GOLD_LIGHT, PAPER_DARK, "#C8A070", "#E8C8A0")[(i * 7 + row * 3) % 4]
            b.append(f'<circle cx="{x}" cy="{48 + row * 18}" r="4.2" fill="{colour}" fill-opacity="0.85"/>')
    for i in range(29):
        x = i * 25
        colour = ("#2F5FD0", "#F2CF3A", "#C8322B", "#F7F4EA")[i % 4]
        b.append(f'<path d="M{x},30 L{x + 25},30 L{x + 12.5},42 Z" fill="{colour}" stroke="{INK}" stroke-width="0.5"/>')
    b.append(f'<rect x="0" y="28" width="{TRACK_W}" height="3" fill="{BRASS}"/>')
    # The rail and the track with its lanes.
    b.append(f'<rect x="0" y="104" width="{TRACK_W}" height="6" fill="{PAPER}" stroke="{WOOD}" stroke-width="1"/>')
    b.append(f'<rect x="0" y="112" width="{TRACK_W}" height="{TRACK_H - 116}" fill="url(#asphalt)"/>')
    for y in (157, 193):
        b.append(f'<path d="M0,{y} L{TRACK_W},{y}" stroke="{PAPER}" stroke-width="1.5" stroke-dasharray="18 12" stroke-opacity="0.8"/>')
    b.append(f'<rect x="0" y="{TRACK_H - 8}" width="{TRACK_W}" height="8" fill="{BAIZE}"/>')
    # The chequered finish line and the start line.
    for i in range(0, 14):
        for j in range(2):
            fill = INK if (i + j) % 2 == 0 else PAPER
            b.append(f'<rect x="{FINISH_X - 10 + j * 8}" y="{112 + i * 8}" width="8" height="8" fill="{fill}"/>')
    b.append(f'<rect x="{626 + CAR_W + 4}" y="112" width="4" height="{TRACK_H - 120}" fill="{PAPER}"/>')
    b.append(f'<text x="{FINISH_X - 2}" y="24" font-family="{SERIF}" font-size="14" font-weight="bold" fill="{WOOD_DARK}" text-anchor="middle">FINISH</text>')
    b.append(f'<text x="{650}" y="24" font-family="{SERIF}" font-size="14" font-weight="bold" fill="{WOOD_DARK}" text-anchor="middle">START</text>')
    write("forms/carrace", svg(TRACK_W, TRACK_H, "".join(b), defs))


def car(n):
    body, dark = CAR_COLOURS[n]
    defs = linear("paint", [(0, "#FFFFFF", 0.55), (0.35, body, 1), (1, dark, 1)])
    b = [f'<ellipse cx="31" cy="23.5" rx="27" ry="2.5" fill="#000000" fill-opacity="0.35"/>',
         # a low racer driving to the left: nose at the left, spoiler at the right
         f'<path d="M3,17 Q4,11 14,10 L24,9 Q28,3 36,3 L44,3 Q48,3 50,8 L55,8 L56,4 L58,4 L58,18 Q58,21 54,21 L6,21 Q3,21 3,17 Z" '
         f'fill="url(#paint)" stroke="{INK}" stroke-width="1"/>',
         f'<path d="M27,9 Q30,5 36,5 L42,5 Q45,5 46,9 Z" fill="#CFE3F0" stroke="{INK}" stroke-width="0.8"/>',
         f'<rect x="10" y="13" width="36" height="2.2" fill="{PAPER}" fill-opacity="0.85"/>',
         f'<circle cx="34" cy="9" r="0" fill="none"/>',
         f'<text x="40" y="19.5" font-family="{SERIF}" font-size="6.5" font-weight="bold" fill="{PAPER}" text-anchor="middle">{n}</text>']
    for cx in (14, 46):
        b.append(f'<circle cx="{cx}" cy="20" r="5" fill="{INK}"/><circle cx="{cx}" cy="20" r="2.2" fill="{BRASS}"/>')
    write(f"other/car{n}", svg(CAR_W, CAR_H, "".join(b), defs))


def night(lit):
    """A moon over a bed: lit in gold for a night the visitor stays, dim for the others."""
    defs = radial("glow", [(0, GOLD_LIGHT, 1), (1, GOLD, 1)] if lit else [(0, "#D8CFB8", 1), (1, "#B8AE98", 1)])
    sky = "#1F3566" if lit else "#8A8478"
    b = [f'<rect x="1" y="1" width="34" height="34" rx="6" fill="{sky}" stroke="{BRASS if lit else "#A89C80"}" stroke-width="1.5"/>',
         f'<path d="M22,7 A9,9 0 1 0 28,21 A7,7 0 1 1 22,7 Z" fill="url(#glow)"/>',
         f'<rect x="6" y="24" width="24" height="5" rx="1.5" fill="{PAPER if lit else "#C8C0AC"}"/>',
         f'<rect x="5" y="21" width="3" height="10" fill="{WOOD if lit else "#6E665A"}"/>',
         f'<rect x="8" y="21" width="7" height="3.5" rx="1.5" fill="{PAPER_DARK if lit else "#B0A898"}"/>']
    if lit:
        for x, y in ((9, 9), (14, 14), (30, 8)):
            b.append(f'<circle cx="{x}" cy="{y}" r="0.9" fill="{GOLD_LIGHT}"/>')
    write("other/night" + ("on" if lit else "off"), svg(36, 36, "".join(b), defs))


COIN_FACE = radial("cface", [(0, GOLD_LIGHT, 1), (0.7, GOLD, 1), (1, BRASS, 1)], 0.4, 0.35, 0.7)


def clover(cx, cy):
    """The four-leaf clover struck in the lucky coin's centre."""
    b = ""
    for a in (0, 90, 180, 270):
        r = math.radians(a + 45)
        x, y = cx + 15 * math.cos(r), cy - 5 + 15 * math.sin(r)
        b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="13" fill="{BAIZE}" stroke="{BAIZE_DARK}" stroke-width="1.5"/>'
    return b + (f'<path d="M{cx},{cy - 3} Q{cx + 5},{cy + 17} {cx - 3},{cy + 35}" fill="none" stroke="{BAIZE_DARK}" '
                f'stroke-width="3.5" stroke-linecap="round"/>')


def star(cx, cy):
    """The plain coin's five-pointed star."""
    points = ((0, -33), (8, -10), (32, -10), (13, 4), (20, 27), (0, 13), (-20, 27), (-13, 4), (-32, -10), (-8, -10))
    d = " ".join(f"{'M' if i == 0 else 'L'}{cx + x},{cy + y}" for i, (x, y) in enumerate(points)) + " Z"
    return f'<path d="{d}" fill="{GOLD_LIGHT}" stroke="#7A5418" stroke-width="1.5"/>'


def coin_face(cx, cy, lucky):
    """A coin of radius 56 about (cx, cy): rim, milled ring, the star or the clover, and a shine."""
    return (f'<circle cx="{cx}" cy="{cy}" r="56" fill="url(#cface)" stroke="#7A5418" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="46" fill="none" stroke="#7A5418" stroke-width="1.2" stroke-dasharray="3,3"/>'
            + (clover(cx, cy) if lucky else star(cx, cy))
            + f'<path d="M{cx - 35},{cy - 27} Q{cx - 25},{cy - 43} {cx - 7},{cy - 47}" fill="none" stroke="#FFFFFF" '
            f'stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>')


def lucky_coin():
    """The lucky coin in its medallion: the plain coin with a four-leaf clover struck in its centre."""
    b = f'<ellipse cx="105" cy="112" rx="56" ry="56" fill="#8A6320"/>' + coin_face(105, 105, True)
    write("illustr/gcoinm", medallion(b, COIN_FACE))


def spinning_coin():
    """What the coins spin with: each face bare (the screen narrows it as it turns), the milled edge that
    shows between the faces, and the empty medallion the coin spins in."""
    for name, lucky in (("coinface", False), ("coinfacem", True)):
        write(f"other/{name}", svg(112, 112, coin_face(56, 56, lucky), COIN_FACE))
    defs = linear("edge", [(0, "#7A5418", 1), (0.3, GOLD_LIGHT, 1), (0.6, GOLD, 1), (1, "#7A5418", 1)], 0, 0, 1, 0)
    b = [f'<rect x="0" y="0" width="16" height="112" rx="6" fill="url(#edge)" stroke="#5A3A1E" stroke-width="1"/>']
    for y in range(6, 108, 4):
        b.append(f'<path d="M2,{y} L14,{y}" stroke="#7A5418" stroke-opacity="0.55" stroke-width="1.2"/>')
    write("other/coinedge", svg(16, 112, "".join(b), defs))
    write("other/coinplate", medallion(""))


def stake_box():
    """The race's stake box: a betting slip in a brass frame with a dollar sign stamped at its left."""
    defs = linear("slip", [(0, "#FFFDF2", 1), (1, PAPER_DARK, 1)]) + linear("rim", [(0, GOLD_LIGHT, 1), (1, BRASS, 1)])
    b = (f'<rect x="0.75" y="0.75" width="178.5" height="24.5" rx="4" fill="url(#rim)" stroke="{WOOD}" stroke-width="1.5"/>'
         f'<rect x="4" y="3.5" width="172" height="19" rx="2.5" fill="url(#slip)" stroke="#7A5418" stroke-width="0.8"/>'
         f'<rect x="4" y="3.5" width="20" height="19" rx="2.5" fill="{BAIZE}"/>'
         f'<text x="14" y="18" font-family="{SERIF}" font-size="14" font-weight="bold" fill="{GOLD_LIGHT}" text-anchor="middle">$</text>'
         f'<path d="M28,19 L172,19" stroke="{BRASS}" stroke-opacity="0.5" stroke-width="0.8" stroke-dasharray="2 2"/>')
    write("other/cartxtbx", svg(180, 26, b, defs))


def salary():
    """A pay envelope with banknotes and a rising arrow."""
    b = (f'<rect x="50" y="86" width="96" height="64" rx="4" fill="{PAPER_DARK}" stroke="{INK}" stroke-width="2.2"/>'
         f'<path d="M50,86 L98,122 L146,86" fill="none" stroke="{INK}" stroke-width="2"/>'
         f'<rect x="60" y="62" width="76" height="34" rx="3" fill="#8FB894" stroke="{BAIZE_DARK}" stroke-width="1.6" transform="rotate(-8 98 79)"/>'
         f'<circle cx="98" cy="79" r="9" fill="none" stroke="{BAIZE_DARK}" stroke-width="1.5" transform="rotate(-8 98 79)"/>'
         f'<text x="98" y="84" font-family="{SERIF}" font-size="13" font-weight="bold" fill="{BAIZE_DARK}" text-anchor="middle" transform="rotate(-8 98 79)">$</text>'
         f'<path d="M118,160 L146,128 L158,140 L172,110" fill="none" stroke="{RISE}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
         f'<path d="M160,108 L174,106 L172,120 Z" fill="{RISE}"/>'
         f'<text x="70" y="176" font-family="{SERIF}" font-size="20" font-weight="bold" fill="{WOOD}" text-anchor="middle">%</text>')
    write("illustr/salary", medallion(b))


def insider():
    """A sealed confidential letter under a magnifying glass."""
    b = (f'<rect x="46" y="56" width="92" height="112" rx="4" fill="{PAPER}" stroke="{INK}" stroke-width="2.2" transform="rotate(-6 92 112)"/>'
         + "".join(f'<path d="M{60},{80 + i * 12} L{124 - (i % 3) * 10},{80 + i * 12}" stroke="{INK}" stroke-opacity="0.45" stroke-width="2.2" transform="rotate(-6 92 112)"/>' for i in range(6))
         + f'<text x="92" y="72" font-family="{SERIF}" font-size="10" font-weight="bold" fill="{FALL}" text-anchor="middle" transform="rotate(-6 92 112)">CONFIDENTIAL</text>'
         f'<circle cx="96" cy="154" r="11" fill="#7A1F2B" stroke="#4A1018" stroke-width="1.5"/>'
         f'<circle cx="136" cy="104" r="28" fill="#CFE3F0" fill-opacity="0.45" stroke="{BRASS}" stroke-width="6"/>'
         f'<path d="M156,124 L180,150" stroke="{WOOD_DARK}" stroke-width="10" stroke-linecap="round"/>'
         f'<path d="M122,92 Q128,84 138,84" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')
    write("illustr/insider", medallion(b))


def leave():
    """The question before a game is left: the boardroom's panelled door ajar on the lit hall beyond, a top
    hat on the coat stand and a ledger leaning against it."""
    defs = (linear("hall", [(0, GOLD_LIGHT, 1), (1, "#E9C77A", 1)])
            + linear("door", [(0, "#7A4A26", 1), (1, WOOD_DARK, 1)], 0, 0, 1, 0))
    b = (f'<rect x="62" y="40" width="80" height="130" fill="url(#hall)" stroke="{WOOD_DARK}" stroke-width="3"/>'
         f'<path d="M66,170 L138,170 L170,186 L40,186 Z" fill="{GOLD}" fill-opacity="0.55"/>'
         # the door, swung open towards the room: its far edge shorter in perspective
         f'<path d="M62,40 L96,50 L96,178 L62,170 Z" fill="url(#door)" stroke="{INK}" stroke-width="2"/>'
         f'<path d="M68,60 L90,66 L90,104 L68,100 Z M68,114 L90,118 L90,160 L68,158 Z" fill="none" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="1.6"/>'
         f'<circle cx="90" cy="112" r="3.2" fill="{GOLD}" stroke="#7A5418" stroke-width="1"/>'
         f'<rect x="54" y="32" width="96" height="10" rx="2" fill="{WOOD}" stroke="{INK}" stroke-width="1.5"/>'
         # the coat stand with the hat on its top
         f'<path d="M166,80 L166,172 M152,176 L166,168 L180,176" fill="none" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>'
         f'<path d="M154,92 L166,86 L178,92" fill="none" stroke="{BRASS}" stroke-width="3" stroke-linecap="round"/>'
         f'<rect x="153" y="56" width="26" height="22" rx="2" fill="{INK}"/>'
         f'<rect x="153" y="70" width="26" height="5" fill="{FALL}" fill-opacity="0.8"/>'
         f'<ellipse cx="166" cy="79" rx="19" ry="4" fill="{INK}"/>'
         # the ledger, closed, with its brass corners, leaning on the stand
         f'<g transform="rotate(-8 128 158)"><rect x="112" y="142" width="32" height="28" rx="3" fill="{BAIZE}" stroke="{INK}" stroke-width="1.8"/>'
         f'<path d="M112,148 L118,142 M138,142 L144,148 M112,164 L118,170 M138,170 L144,164" stroke="{GOLD}" stroke-width="3"/>'
         f'<text x="128" y="161" font-family="{SERIF}" font-size="12" font-weight="bold" fill="{GOLD_LIGHT}" text-anchor="middle">$</text></g>')
    write("illustr/leave", medallion(b, defs))


# The OK keys of the utility bills and the robbery wear a band of enamel: amber for the power plant, blue
# for the water plant, red for the robber.
KEY_INLAYS = {"keyyellow": GOLD, "keyblue": RISE, "keyred": FALL}


def inlaid_keys():
    for name, colour in KEY_INLAYS.items():
        for state in ("normal", "pushed", "disabled"):
            plate(name, 130, 38, state, colour)


def main():
    track()
    for n in (1, 2, 3):
        car(n)
    night(True)
    night(False)
    stake_box()
    lucky_coin()
    spinning_coin()
    salary()
    insider()
    leave()
    inlaid_keys()
    print("event pictures written")


if __name__ == "__main__":
    main()
