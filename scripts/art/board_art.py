#!/usr/bin/env python3
"""Draws every picture of the board window as SVG: the board, tokens, dice and dice cup, the owner labels,
the building and infrastructure icons, the panel icons and the six action buttons.

Run from anywhere: python3 scripts/art/board_art.py. The pictures are written under data/images/ ("other",
"lotowner", "buttons"). Everything is drawn here from the palette in palette.py; nothing is copied in.

The pictures are drawn for the 800 x 600 layout and scaled by the program for larger screens. They keep to the
SVG that Qt's renderer draws (no filters, masks or clip paths; one font family per text), so soft shadows are
radial gradients and small caps are made with two font sizes.

`python3 scripts/art/board_art.py --zones` prints where the board window should put the owner label, the main
building and infrastructure icons and the token on each square, and where the group plates and the cup go.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import palette as P  # noqa: E402
from make_company_data import (board_geometry, COMPANIES, GROUP_NAMES, SLOTS,  # noqa: E402
                               BOARD_LEFT, BOARD_TOP, BOARD_SIZE, RING)

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
IMAGES = os.path.join(ROOT, "data", "images")

# Qt's SVG renderer takes the family attribute as one name, so only the first name of each list is used.
SERIF = P.SERIF.split(",")[0].strip()
SANS = P.SANS.split(",")[0].strip()
SANS_CONDENSED = SANS + " Condensed"

# ---------------------------------------------------------------------------------------------------------
# The board's structure: which square holds which group, and the event squares.

GROUP_SQUARES = {1: [2, 3, 4], 2: [6, 7, 8], 3: [12, 13, 14, 15], 4: [18, 19, 20, 21],
                 5: [25, 26, 27], 6: [29, 30, 31], 7: [35, 36, 37, 38], 8: [41, 42, 43, 44]}
SQUARE_GROUP = {q: g for g, qs in GROUP_SQUARES.items() for q in qs}
SQUARE_COMPANY = {}
for _c, _q in enumerate(sorted(SQUARE_GROUP)):
    SQUARE_COMPANY[_q] = _c + 1

EVENTS = {1: "mayor", 5: "dice21", 9: "chance", 16: "chance", 34: "chance", 10: "court", 11: "insider",
          32: "insider", 17: "electricity", 22: "dividend", 23: "robbery", 24: "vacation", 28: "salary",
          33: "luckcoin", 39: "carrace", 40: "water", 45: "bonddrawing"}

# The game shows the light token on these squares and the dark one elsewhere, so they are drawn dark.
LIGHT_TOKEN_SQUARES = set(range(2, 5)) | set(range(6, 9)) | set(range(12, 16)) | set(range(18, 22)) | set(
    range(25, 28))

CUP_SIZE = 120
CUP_AT = (180, 198)          # top-left of the dice cup picture in board pixels
DIE_BIG, DIE_SMALL = 22, 12
DICE_REST = [(34, 86), (64, 86)]   # top-left of the two big dice inside the cup picture
LABEL_W, LABEL_H = 30, 14
BAND = 12                    # the group band on a company square's inner edge, which carries its name
ICON_ROW_W, ICON_ROW_H = 30, 12
INFRA = 10
TOKEN = 28
PLATE_W, PLATE_H = 72, 52
SLOT_ICON, COUNT = 16, 10
BUTTON_W, BUTTON_H = 76, 44


# ---------------------------------------------------------------------------------------------------------
# Small helpers

def f(v):
    """A number as short SVG text."""
    if isinstance(v, int):
        return str(v)
    s = "%.2f" % v
    return s.rstrip("0").rstrip(".") if "." in s else s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    """Colour a moved the fraction t towards colour b."""
    ra, rb = rgb(a), rgb(b)
    return hexc([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def grey(c, t=1.0):
    """Colour c with its saturation taken away by the fraction t (for disabled faces)."""
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return hexc([r + (y - r) * t, g + (y - g) * t, b + (y - b) * t])


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(**kw))


def rect(x, y, w, h, **kw):
    return el("rect", x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def poly(points, **kw):
    return el("polygon", points=" ".join("%s,%s" % (f(x), f(y)) for x, y in points), **kw)


def group(body, transform=None, **kw):
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), "".join(body) if isinstance(body, list) else body)


def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text(x, y, s, size, family=SERIF, fill=P.INK, anchor="middle", weight=None, **kw):
    return '<text %s>%s</text>' % (attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight,
                                         fill=fill, text_anchor=anchor, **kw), esc(s))


def small_caps(x, y, s, size, family=SERIF, fill=P.INK, anchor="middle", weight=None, ratio=0.78, **kw):
    """Small capitals: the first letter of each word full size, the others as capitals of a smaller size.
    The space between words rides at the end of a word's last piece, kept by xml:space."""
    parts = []
    words = s.split(" ")
    for i, word in enumerate(words):
        tail = " " if i < len(words) - 1 else ""
        if word[:1].islower():  # a small word such as "of" stays small throughout
            parts.append('<tspan font-size="%s">%s</tspan>' % (f(size * ratio), esc(word.upper() + tail)))
            continue
        parts.append('<tspan font-size="%s">%s</tspan>' % (
            f(size), esc(word[0].upper() + (tail if len(word) == 1 else ""))))
        if len(word) > 1:
            parts.append('<tspan font-size="%s">%s</tspan>' % (f(size * ratio), esc(word[1:].upper() + tail)))
    return '<text xml:space="preserve" %s>%s</text>' % (attrs(x=x, y=y, font_family=family, font_size=size,
                                                              font_weight=weight, fill=fill, text_anchor=anchor,
                                                              **kw), "".join(parts))


class Defs:
    """Gradients of one picture, each made once and named by what it is."""

    def __init__(self, prefix=""):
        self.items = {}
        self.prefix = prefix

    def linear(self, name, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self.prefix + name
        if gid not in self.items:
            s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
                f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "") for o, c, a in _stops(stops))
            self.items[gid] = '<linearGradient id="%s" %s>%s</linearGradient>' % (
                gid, attrs(x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units), s)
        return "url(#%s)" % gid

    def radial(self, name, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        gid = self.prefix + name
        if gid not in self.items:
            s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
                f(o), c, (' stop-opacity="%s"' % f(a)) if a is not None else "") for o, c, a in _stops(stops))
            self.items[gid] = '<radialGradient id="%s" %s>%s</radialGradient>' % (
                gid, attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits=units), s)
        return "url(#%s)" % gid

    def svg(self):
        return "<defs>%s</defs>" % "".join(self.items.values()) if self.items else ""


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s


def document(w, h, body, defs):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%s" height="%s" '
            'viewBox="0 0 %s %s">\n%s\n%s\n</svg>\n' % (f(w), f(h), f(w), f(h), defs.svg(),
                                                         "\n".join(body) if isinstance(body, list) else body))


WRITTEN = []


def write(folder, name, w, h, body, defs):
    d = os.path.join(IMAGES, folder)
    os.makedirs(d, exist_ok=True)
    p = os.path.join(d, name + ".svg")
    with open(p, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(document(w, h, body, defs))
    WRITTEN.append(os.path.relpath(p, ROOT))


def soft_shadow(defs, cx, cy, rx, ry, strength=0.45):
    """A soft shadow under a piece: an ellipse that fades out (the renderer has no blur)."""
    fill = defs.radial("shadow%s" % f(strength * 100), [(0, "#000000", strength), (0.55, "#000000", strength * 0.55),
                                                        (1, "#000000", 0)])
    return ellipse(cx, cy, rx, ry, fill=fill)


def star_points(cx, cy, r, inner=0.45, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def gold_fill(defs, name="gold"):
    return defs.linear(name, [(0, P.GOLD_LIGHT), (0.45, P.GOLD), (1, P.BRASS)], 0, 0, 0.3, 1)


# ---------------------------------------------------------------------------------------------------------
# Event pictograms, each drawn in a 24 x 24 box.

def pict_chance(d):
    card = d.linear("card", [(0, "#FFFDF2"), (1, P.PAPER_DARK)])
    out = [group([rect(6, 3.5, 13, 17.5, rx=1.6, fill=P.RISE, stroke=P.INK, stroke_width=0.7),
                  rect(7.6, 5.1, 9.8, 14.3, rx=0.8, fill="none", stroke=P.GOLD_LIGHT, stroke_width=0.6)],
                 transform="rotate(-14 12 12)"),
           group([rect(6, 3, 13, 18, rx=1.6, fill=card, stroke=P.INK, stroke_width=0.8),
                  rect(7.5, 4.5, 10, 15, rx=0.8, fill="none", stroke=P.BRASS, stroke_width=0.6),
                  text(12.5, 17.2, "?", 13, SERIF, P.FALL, weight="bold")],
                 transform="rotate(8 12 12)")]
    return out


def pict_court(d):
    brass = gold_fill(d, "brass")
    ink = P.INK
    out = [rect(11.2, 5, 1.6, 14.5, fill=brass, stroke=ink, stroke_width=0.4),
           path("M 7 22 L 17 22 L 15.5 19.5 L 8.5 19.5 Z", fill=brass, stroke=ink, stroke_width=0.5),
           path("M 3.5 7.5 Q 12 5 20.5 7.5", fill="none", stroke=ink, stroke_width=1.3),
           circle(12, 4.2, 1.5, fill=brass, stroke=ink, stroke_width=0.5)]
    for x in (4.5, 19.5):
        out += [line(x, 7.5, x - 3, 14, stroke=ink, stroke_width=0.5), line(x, 7.5, x + 3, 14, stroke=ink,
                                                                             stroke_width=0.5),
                path("M %s 14 A 3.2 2.2 0 0 0 %s 14 Z" % (f(x - 3.4), f(x + 3.4)), fill=brass, stroke=ink,
                     stroke_width=0.5)]
    return out


def pict_insider(d):
    iris = d.radial("iris", [(0, "#6F9BE8"), (1, P.RISE)])
    return [path("M 1.5 12 Q 12 2.5 22.5 12 Q 12 21.5 1.5 12 Z", fill="#FFFDF2", stroke=P.INK, stroke_width=1.1),
            circle(12, 12, 4.6, fill=iris, stroke=P.INK, stroke_width=0.6),
            circle(12, 12, 2, fill=P.INK),
            circle(13.4, 10.6, 0.9, fill="#FFFFFF"),
            path("M 4 6.5 L 2.5 4.5 M 8 4.3 L 7.3 2 M 12 3.7 L 12 1.3 M 16 4.3 L 16.7 2 M 20 6.5 L 21.5 4.5",
                 stroke=P.INK, stroke_width=0.8, stroke_linecap="round")]


def pict_electricity(d):
    glass = d.radial("bulb", [(0, "#FFF9D0"), (0.6, "#F6DC6C"), (1, "#D9A72A")], cx=0.4, cy=0.35, r=0.7)
    return [path("M 12 1.5 C 6.5 1.5 4.5 5.5 4.5 8.5 C 4.5 11.5 7.5 13.5 8.5 16 L 15.5 16 C 16.5 13.5 19.5 11.5 "
                 "19.5 8.5 C 19.5 5.5 17.5 1.5 12 1.5 Z", fill=glass, stroke=P.INK, stroke_width=0.8),
            path("M 10 16 L 10 11 L 11.2 9 L 12 11 L 12.8 9 L 14 11 L 14 16", fill="none", stroke=P.WOOD,
                 stroke_width=0.6),
            rect(8.5, 16, 7, 5, rx=0.8, fill="#9A9486", stroke=P.INK, stroke_width=0.6),
            line(8.7, 17.7, 15.3, 17.7, stroke=P.INK, stroke_width=0.4),
            line(8.7, 19.3, 15.3, 19.3, stroke=P.INK, stroke_width=0.4),
            path("M 10.5 21 L 13.5 21 L 12.8 22.6 L 11.2 22.6 Z", fill=P.INK)]


def pict_dividend(d):
    brass = gold_fill(d, "brass")
    out = [circle(11, 13, 8.5, fill="#FFFDF2", stroke=P.INK, stroke_width=0.9),
           path("M 11 13 L 11 4.5 A 8.5 8.5 0 0 1 19.1 10.4 Z", fill=P.RISE, stroke=P.INK, stroke_width=0.5),
           path("M 11 13 L 3.6 17.2 A 8.5 8.5 0 0 1 11 4.5 Z", fill=mix(P.PAPER_DARK, P.BRASS, 0.35),
                stroke=P.INK, stroke_width=0.5),
           path("M 13.2 11.2 L 13.2 2.7 A 8.5 8.5 0 0 1 21.3 8.6 Z", fill=brass, stroke=P.INK, stroke_width=0.7)]
    return out


def pict_robbery(d):
    bag = d.radial("bag", [(0, "#D9B98A"), (1, "#8E6A3E")], cx=0.4, cy=0.45, r=0.7)
    mask = ("M 1 6 Q 2.5 2 8 2.5 Q 10.5 3 12 4.6 Q 13.5 3 16 2.5 Q 21.5 2 23 6 Q 22 10.5 16.5 10 "
            "Q 13.8 9.8 12 8 Q 10.2 9.8 7.5 10 Q 2 10.5 1 6 Z")
    return [group([path("M 9.5 10 C 4.5 12.5 3.5 17.5 5.3 20.3 C 6.7 22.6 17.3 22.6 18.7 20.3 C 20.5 17.5 "
                        "19.5 12.5 14.5 10 Z", fill=bag, stroke=P.INK, stroke_width=0.8),
                   path("M 9.5 10 L 8.2 7.2 L 10.4 8 L 12 6.4 L 13.6 8 L 15.8 7.2 L 14.5 10 Z", fill="#A07A4A",
                        stroke=P.INK, stroke_width=0.6),
                   line(9, 10.1, 15, 10.1, stroke=P.WOOD_DARK, stroke_width=1.2),
                   text(12, 19.6, "$", 8.5, SERIF, P.INK, weight="bold")], transform="translate(3 1)"),
            group([path(mask, fill="#1B1410", stroke="#000000", stroke_width=0.4),
                   ellipse(7.2, 6.2, 2.4, 1.5, fill=P.PAPER), ellipse(16.8, 6.2, 2.4, 1.5, fill=P.PAPER),
                   path("M 1.2 5.6 L -1 4.4 M 1.2 6.4 L -1 7.6", stroke="#1B1410", stroke_width=0.8)],
                  transform="translate(0.5 1) rotate(-12 12 6) scale(0.72)")]


def pict_vacation(d):
    sea = d.linear("sea", [(0, "#5FA7D9"), (1, "#2E6FA8")])
    sun = d.radial("sun", [(0, "#FFF0A0"), (1, "#F0B030")])
    return [circle(17.5, 6, 3.6, fill=sun),
            path("M 1 17.5 Q 6 16 12 17.5 T 23 17.5 L 23 23 L 1 23 Z", fill=sea),
            path("M 2 20 Q 12 17.5 22 20 L 22 23 L 2 23 Z", fill="#E9D49A"),
            path("M 8.5 20 C 9.5 15 10 11 9.2 7.5", fill="none", stroke="#7A5430", stroke_width=1.5,
                 stroke_linecap="round"),
            path("M 9.2 7.5 C 6 5.5 3 6.5 1.8 9.5 C 4.5 7.8 7 7.6 9.2 7.5 Z", fill="#3E8A45"),
            path("M 9.2 7.5 C 11 4.5 15 4 17 6 C 14 5.8 11.5 6.4 9.2 7.5 Z", fill="#3E8A45"),
            path("M 9.2 7.5 C 8 4.5 5 3 2.6 3.6 C 5.5 4.6 7.5 5.8 9.2 7.5 Z", fill="#2F7038"),
            path("M 9.2 7.5 C 12 7.8 14.5 9.5 15 12.5 C 13 10.2 11 8.8 9.2 7.5 Z", fill="#2F7038")]


def pict_salary(d):
    note = d.linear("note", [(0, "#CFE3C0"), (1, "#8DB37A")])
    env = d.linear("env", [(0, "#FFFDF2"), (1, P.PAPER_DARK)])
    return [group([rect(4, 2.5, 16, 10, rx=0.8, fill=note, stroke="#2F5A2A", stroke_width=0.6),
                   circle(12, 7.5, 2.8, fill="none", stroke="#2F5A2A", stroke_width=0.6),
                   text(12, 9.6, "$", 5.5, SERIF, "#2F5A2A", weight="bold")], transform="rotate(-10 12 8)"),
            rect(2.5, 9, 19, 12.5, rx=1, fill=env, stroke=P.INK, stroke_width=0.8),
            path("M 2.8 9.3 L 12 16 L 21.2 9.3", fill="none", stroke=P.INK, stroke_width=0.7),
            circle(12, 16, 1.6, fill=P.FALL, stroke=P.INK, stroke_width=0.3)]


def pict_luckcoin(d):
    coin = d.radial("coin", [(0, P.GOLD_LIGHT), (0.7, P.GOLD), (1, P.BRASS)], cx=0.4, cy=0.35, r=0.7)
    out = [circle(12, 12, 10, fill=coin, stroke=P.WOOD, stroke_width=0.9),
           circle(12, 12, 8.2, fill="none", stroke=P.BRASS, stroke_width=0.6)]
    for a in (0, 90, 180, 270):
        out.append(group(path("M 12 12 C 9.5 9.5 9.5 6 12 6.2 C 14.5 6 14.5 9.5 12 12 Z", fill="#3E8A45",
                              stroke="#1F5A28", stroke_width=0.4), transform="rotate(%d 12 12)" % (a + 45)))
    out.append(path("M 12 12 Q 13 15.5 15.5 17.5", fill="none", stroke="#1F5A28", stroke_width=0.8))
    return out


def pict_carrace(d):
    out = [line(4, 2, 4, 23, stroke=P.INK, stroke_width=1.4, stroke_linecap="round"),
           circle(4, 2, 1.2, fill=P.GOLD, stroke=P.INK, stroke_width=0.4)]
    checks = [rect(4.7, 3, 17, 10.8, fill="#FFFDF2")]
    for r in range(4):
        for c in range(6):
            if (r + c) % 2 == 0:
                checks.append(rect(4.7 + c * 17 / 6, 3 + r * 2.7, 17 / 6, 2.7, fill=P.INK))
    checks.append(rect(4.7, 3, 17, 10.8, fill="none", stroke=P.INK, stroke_width=0.6))
    out.append(group(checks, transform="translate(0 1.2) skewY(-6)"))
    return out


def pict_water(d):
    drop = d.linear("drop", [(0, "#8EC8F0"), (1, "#2E6FB8")], 0, 0, 0.6, 1)
    return [path("M 12 1.5 C 12 1.5 4.5 10.5 4.5 15 C 4.5 19.5 8 22.5 12 22.5 C 16 22.5 19.5 19.5 19.5 15 "
                 "C 19.5 10.5 12 1.5 12 1.5 Z", fill=drop, stroke="#173E6A", stroke_width=0.9),
            path("M 8.5 14.5 C 8.5 12.5 9.5 10.8 10.5 9.5", fill="none", stroke="#FFFFFF", stroke_width=1.4,
                 stroke_linecap="round", opacity=0.8)]


def pict_bonddrawing(d):
    brass = gold_fill(d, "brass")
    cage = "#FFFDF2"
    out = [path("M 6 22.5 L 9 13 M 18 22.5 L 15 13", stroke=P.WOOD, stroke_width=1.4, stroke_linecap="round"),
           line(4.5, 22.5, 19.5, 22.5, stroke=P.WOOD, stroke_width=1.4, stroke_linecap="round"),
           circle(12, 10.5, 8.5, fill=cage, stroke=P.INK, stroke_width=0.9)]
    for a in range(0, 180, 30):
        r = math.radians(a)
        out.append(line(12 + 8.5 * math.cos(r), 10.5 + 8.5 * math.sin(r), 12 - 8.5 * math.cos(r),
                        10.5 - 8.5 * math.sin(r), stroke=P.BRASS, stroke_width=0.5))
    out += [circle(9.3, 14.2, 2.6, fill=P.FALL, stroke=P.INK, stroke_width=0.4),
            circle(14.3, 14.8, 2.6, fill=P.RISE, stroke=P.INK, stroke_width=0.4),
            circle(12, 10.5, 1.6, fill=brass, stroke=P.INK, stroke_width=0.4),
            line(12, 10.5, 21.5, 6, stroke=P.INK, stroke_width=0.9),
            circle(21.5, 6, 1.2, fill=brass, stroke=P.INK, stroke_width=0.4)]
    return out


def pict_dice21(d):
    ivory = d.linear("ivory", [(0, "#FFFEF6"), (1, "#E6DCC0")])
    out = [group([rect(1.5, 6, 12, 12, rx=2.2, fill=ivory, stroke=P.INK, stroke_width=0.7)] +
                 [circle(1.5 + x, 6 + y, 1.2, fill=P.INK) for x, y in ((3.5, 3.5), (6, 6), (8.5, 8.5))],
                 transform="rotate(-12 7.5 12)"),
           text(17.3, 16.8, "21", 10, SERIF, P.FALL, weight="bold")]
    return out


def pict_mayor(d):
    brass = gold_fill(d, "brass")
    stone = d.linear("stone", [(0, "#FFFDF2"), (1, "#E2D4AE")])
    out = [path("M 2 9.5 L 12 3.5 L 22 9.5 Z", fill=stone, stroke=P.INK, stroke_width=0.7),
           circle(12, 7.3, 1.2, fill=brass, stroke=P.INK, stroke_width=0.3),
           rect(2.5, 9.5, 19, 1.6, fill=stone, stroke=P.INK, stroke_width=0.5),
           rect(1.5, 20, 21, 1.6, fill=stone, stroke=P.INK, stroke_width=0.5),
           rect(0.5, 21.6, 23, 1.6, fill=stone, stroke=P.INK, stroke_width=0.5)]
    for x in (4, 8.3, 12.6, 16.9):
        out.append(rect(x, 11.1, 2.6, 8.9, fill=stone, stroke=P.INK, stroke_width=0.45))
    out += [line(12, 3.5, 12, 0.3, stroke=P.INK, stroke_width=0.5),
            path("M 12 0.4 L 15.5 1.3 L 12 2.2 Z", fill=P.FALL)]
    return out


PICTOGRAMS = {"chance": pict_chance, "court": pict_court, "insider": pict_insider,
              "electricity": pict_electricity, "dividend": pict_dividend, "robbery": pict_robbery,
              "vacation": pict_vacation, "salary": pict_salary, "luckcoin": pict_luckcoin,
              "carrace": pict_carrace, "water": pict_water, "bonddrawing": pict_bonddrawing,
              "dice21": pict_dice21, "mayor": pict_mayor}

EVENT_CAPTIONS = {"mayor": "Mayor", "robbery": "Robbery"}


# ---------------------------------------------------------------------------------------------------------
# Where things go on a square. Every square has an inner edge (towards the centre) where the group band runs.

def side(q):
    if q == 1 or q == 23:
        return "corner"
    if 2 <= q <= 12:
        return "bottom"
    if 13 <= q <= 22:
        return "left"
    if 24 <= q <= 35:
        return "top"
    return "right"


def square_zones(q, cells=None):
    """Board-pixel rectangles (x, y, w, h) of a square: band, owner label, icon row; and the token point."""
    cells = cells or board_geometry()
    x0, y0, x1, y1 = cells[q]
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    s = side(q)
    band = label = icons = None
    if q == 12:
        band = (x1 - BAND, y0, BAND, h)
        icons = (x0 + 25 - ICON_ROW_W / 2, y0 + 8, ICON_ROW_W, ICON_ROW_H)
        label = (x0 + 25 - LABEL_W / 2, y1 - 20, LABEL_W, LABEL_H)
    elif q == 35:
        band = (x0, y0, BAND, h)
        icons = (x0 + 35 - ICON_ROW_W / 2, y1 - 8 - ICON_ROW_H, ICON_ROW_W, ICON_ROW_H)
        label = (x0 + 35 - LABEL_W / 2, y0 + 6, LABEL_W, LABEL_H)
    elif s == "bottom":
        band = (x0, y0, w, BAND)
        icons = (cx - ICON_ROW_W / 2, y0 + BAND + 3, ICON_ROW_W, ICON_ROW_H)
        label = (cx - LABEL_W / 2, y1 - 3 - LABEL_H, LABEL_W, LABEL_H)
    elif s == "top":
        band = (x0, y1 - BAND, w, BAND)
        icons = (cx - ICON_ROW_W / 2, y1 - BAND - 3 - ICON_ROW_H, ICON_ROW_W, ICON_ROW_H)
        label = (cx - LABEL_W / 2, y0 + 3, LABEL_W, LABEL_H)
    elif s == "left":
        # the owner label stands upright at the outer edge, the icon row lies by the band
        band = (x1 - BAND, y0, BAND, h)
        icons = (x1 - BAND - 1 - ICON_ROW_W, y0 + 3.5, ICON_ROW_W, ICON_ROW_H)
        label = (x0 + 2, y0 + 3, LABEL_H, LABEL_W)
    elif s == "right":
        band = (x0, y0, BAND, h)
        icons = (x0 + BAND + 1, y0 + 3.5, ICON_ROW_W, ICON_ROW_H)
        label = (x1 - 2 - LABEL_H, y0 + 3, LABEL_H, LABEL_W)
    return {"band": band, "label": label, "icons": icons, "token": token_point(x0, y0, x1, y1, band, label)}


def token_point(x0, y0, x1, y1, band, label):
    """The middle of the room where tokens stand: the square without its band and its owner label's strip."""
    if band is None:
        return ((x0 + x1) / 2, (y0 + y1) / 2)
    bx, by, bw, bh = band
    if bw < bh:
        x0, x1 = (x0, bx) if bx > (x0 + x1) / 2 else (bx + bw, x1)
    else:
        y0, y1 = (y0, by) if by > (y0 + y1) / 2 else (by + bh, y1)
    lx, ly, lw, lh = label
    if lh > lw:
        x0, x1 = (x0, min(x1, lx - 1)) if lx + lw / 2 > (x0 + x1) / 2 else (max(x0, lx + lw + 1), x1)
    else:
        y0, y1 = (y0, min(y1, ly - 1)) if ly + lh / 2 > (y0 + y1) / 2 else (max(y0, ly + lh + 1), y1)
    return ((x0 + x1) / 2, (y0 + y1) / 2)


def plate_rect(g):
    """Board-pixel top-left of the group plate of group g (name ribbon and the four building slots)."""
    at = {1: (330, 364), 2: (222, 364), 3: (64, 336), 4: (64, 142),
          5: (106, 64), 6: (236, 64), 7: (344, 86), 8: (344, 284)}
    x, y = at[g]
    return (x, y, PLATE_W, PLATE_H)


def slot_rects(g):
    """Board-pixel rectangles of the four slot pictures and their count pictures inside the plate of group g."""
    x, y, w, h = plate_rect(g)
    out = []
    for s in range(4):
        col, row = s % 2, s // 2
        ix = x + 4 + col * 34
        iy = y + 17 + row * 17
        out.append(((ix, iy, SLOT_ICON, SLOT_ICON), (ix + SLOT_ICON + 2, iy + 3, COUNT, COUNT)))
    return out


# ---------------------------------------------------------------------------------------------------------
# The board

def square_fill(d, q):
    g = SQUARE_GROUP.get(q)
    if g is None:
        return d.linear("paper", [(0, "#FFFBEA"), (1, P.PAPER_DARK)], 0, 0, 0.4, 1)
    col = P.GROUP_COLOURS[g]
    if q in LIGHT_TOKEN_SQUARES:
        return d.radial("dark%d" % g, [(0, mix(col, P.WOOD_DARK, 0.38)), (1, mix(col, "#120A04", 0.62))],
                        cx=0.5, cy=0.5, r=0.75)
    return d.radial("light%d" % g, [(0, mix(col, P.PAPER, 0.84)), (1, mix(col, P.PAPER_DARK, 0.66))],
                    cx=0.5, cy=0.5, r=0.75)


def draw_square(d, q, x0, y0, x1, y1):
    dark = q in LIGHT_TOKEN_SQUARES
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill=square_fill(d, q)),
           rect(x0 + 2.5, y0 + 2.5, x1 - x0 - 5, y1 - y0 - 5, fill="none", stroke=P.GOLD if dark else P.BRASS,
                stroke_width=0.5, opacity=0.4 if dark else 0.3)]
    z = square_zones(q)
    g = SQUARE_GROUP.get(q)
    if g is not None:
        col = P.GROUP_COLOURS[g]
        bx, by, bw, bh = z["band"]
        out.append(rect(bx, by, bw, bh, fill=d.linear("band%d" % g, [(0, mix(col, "#FFFFFF", 0.22)), (1, col)])))
        # a gilt fillet between the band and the square
        if bh == BAND and bw > BAND:
            ly = by + bh if by == y0 else by
            out.append(line(bx, ly, bx + bw, ly, stroke=P.GOLD, stroke_width=0.8))
        else:
            lx = bx + bw if bx == x0 else bx
            out.append(line(lx, by, lx, by + bh, stroke=P.GOLD, stroke_width=0.8))
        # a faint engraved ring marks where the token stands
        cx, cy = z["token"]
        out.append(circle(cx, cy, 9, fill="none", stroke=P.GOLD if dark else P.BRASS, stroke_width=0.5,
                          opacity=0.35 if dark else 0.4))
    else:
        kind = EVENTS[q]
        w, h = x1 - x0, y1 - y0
        corner = q in (1, 23)
        size = 40 if corner else 26
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        if corner:
            cy -= 5
        sc = size / 24
        out.append(group(PICTOGRAMS[kind](d), transform="translate(%s %s) scale(%s)" % (
            f(cx - size / 2), f(cy - size / 2), f(sc))))
        if kind in EVENT_CAPTIONS:
            out.append(small_caps(cx, y1 - 5, EVENT_CAPTIONS[kind], 8.5, SERIF, P.WOOD, weight="bold"))
    return out


def draw_plate(d, g):
    x, y, w, h = plate_rect(g)
    col = P.GROUP_COLOURS[g]
    ink = P.INK if g == 8 else P.PAPER
    out = [rect(x + 1, y + 1.5, w, h, rx=3, fill="#000000", opacity=0.25),
           rect(x, y, w, h, rx=3, fill=d.linear("plate", [(0, "#245A40"), (1, "#163B29")]), stroke=P.BRASS,
                stroke_width=0.9),
           path("M %s %s h %s v 12 h -%s Z" % (f(x + 2), f(y + 2), f(w - 4), f(w - 4)),
                fill=d.linear("band%d" % g, [(0, mix(col, "#FFFFFF", 0.22)), (1, col)])),
           line(x + 2, y + 14, x + w - 2, y + 14, stroke=P.GOLD, stroke_width=0.6),
           small_caps(x + w / 2, y + 11.6, GROUP_NAMES[g - 1], 9.5, SERIF, ink, weight="bold")]
    for s, ((ix, iy, iw, ih), (nx, ny, nw, nh)) in enumerate(slot_rects(g)):
        t = SLOTS[g - 1][s][0]
        out.append(rect(ix - 1, iy - 1, iw + 2, ih + 2, rx=2, fill="#10301F", opacity=0.55))
        gd = Defs("ghost%d" % t)
        out.append(group(BUILDING_ICONS[t](gd), transform="translate(%s %s)" % (f(ix), f(iy)), opacity=0.22))
        d.items.update(gd.items)
    return out


def board_svg():
    d = Defs()
    cells = board_geometry()
    s = BOARD_SIZE
    body = [rect(0, 0, s, s, fill=P.WOOD_DARK)]
    for q in range(1, 46):
        x0, y0, x1, y1 = cells[q]
        body += draw_square(d, q, x0, y0, x1, y1)
    # lines between the squares
    lines = []
    for q in range(1, 46):
        x0, y0, x1, y1 = cells[q]
        lines.append("M %s %s H %s V %s H %s Z" % (f(x0), f(y0), f(x1), f(y1), f(x0)))
    body.append(path(" ".join(lines), fill="none", stroke=P.WOOD_DARK, stroke_width=0.9))
    # the centre: baize inside a gilt frame
    c0, c1 = RING, s - RING
    body.append(rect(c0, c0, c1 - c0, c1 - c0, fill=d.radial("baize", [(0, "#3A7D5A"), (0.6, P.BAIZE),
                                                                       (1, P.BAIZE_DARK)], r=0.72)))
    body.append(rect(c0 + 1, c0 + 1, c1 - c0 - 2, c1 - c0 - 2, fill="none", stroke=P.WOOD_DARK, stroke_width=2))
    body.append(rect(c0 + 3.5, c0 + 3.5, c1 - c0 - 7, c1 - c0 - 7, fill="none", stroke=P.GOLD, stroke_width=1))
    body.append(rect(c0 + 6, c0 + 6, c1 - c0 - 12, c1 - c0 - 12, fill="none", stroke=P.BRASS, stroke_width=0.5,
                     opacity=0.8))
    # the name of the game
    tx, ty = 240, 160
    title = gold_fill(d, "title")
    body.append(text(tx + 1, ty + 1.6, "Tycorra II", 30, SERIF, "#0E2619", weight="bold", opacity=0.8))
    body.append(text(tx, ty, "Tycorra II", 30, SERIF, title, weight="bold"))
    body.append(line(tx - 62, ty + 10, tx - 8, ty + 10, stroke=P.GOLD, stroke_width=0.7))
    body.append(line(tx + 8, ty + 10, tx + 62, ty + 10, stroke=P.GOLD, stroke_width=0.7))
    body.append(poly([(tx, ty + 6.5), (tx + 4, ty + 10), (tx, ty + 13.5), (tx - 4, ty + 10)], fill=P.GOLD))
    body.append(small_caps(tx, ty + 25, "The Game of Finance", 9, SERIF, P.GOLD_LIGHT, opacity=0.85))
    # a worn patch of felt where the dice cup is thrown
    cx, cy = CUP_AT[0] + CUP_SIZE / 2, CUP_AT[1] + 92
    body.append(ellipse(cx, cy, 58, 24, fill=d.radial("felt", [(0, "#000000", 0.16), (1, "#000000", 0)])))
    for g in range(1, 9):
        body += draw_plate(d, g)
    # the gilt edge of the whole board
    body.append(rect(0.75, 0.75, s - 1.5, s - 1.5, fill="none", stroke=P.BRASS, stroke_width=1.5))
    write("other", "board", s, s, body, d)


# ---------------------------------------------------------------------------------------------------------
# Building icons: one per building type, 16 x 16.

def _walls(d, name, c1, c2):
    return d.linear(name, [(0, c1), (1, c2)])


def bld_houses(d):
    wall = _walls(d, "brick", "#D9825A", "#A3502E")
    roof = _walls(d, "roof", "#6E4A2E", "#3B2412")
    return [path("M 1 8 L 6 3.5 L 11 8 Z", fill=roof, stroke=P.INK, stroke_width=0.6),
            rect(2, 8, 8, 7, fill=wall, stroke=P.INK, stroke_width=0.6),
            rect(5, 11, 2, 4, fill=P.WOOD_DARK),
            path("M 8 6 L 11.5 2.5 L 15 6 Z", fill=roof, stroke=P.INK, stroke_width=0.6),
            rect(9, 6, 5.5, 9, fill=wall, stroke=P.INK, stroke_width=0.6),
            rect(10.5, 8, 2.5, 2.5, fill="#F6DC8C", stroke=P.INK, stroke_width=0.3),
            rect(11, 12, 2, 3, fill=P.WOOD_DARK)]


def bld_shops(d):
    wall = _walls(d, "shopwall", "#FFF8DD", "#E2D4AE")
    out = [rect(1.5, 4, 13, 11, fill=wall, stroke=P.INK, stroke_width=0.6),
           rect(1, 2.5, 14, 2, fill=P.WOOD, stroke=P.INK, stroke_width=0.4)]
    for i in range(5):
        out.append(path("M %s 4.5 h 2.8 v 2.6 q -1.4 1.2 -2.8 0 Z" % f(1 + i * 2.8),
                        fill=P.FALL if i % 2 == 0 else "#FFFDF2", stroke=P.INK, stroke_width=0.3))
    out += [rect(3, 9, 5, 4, fill="#9CC3E0", stroke=P.INK, stroke_width=0.4),
            rect(9.5, 9, 3, 6, fill=P.WOOD, stroke=P.INK, stroke_width=0.4)]
    return out


def bld_warehouses(d):
    wall = _walls(d, "shed", "#B9B2A0", "#7F7868")
    return [path("M 0.5 7 L 8 2.5 L 15.5 7 L 15.5 15 L 0.5 15 Z", fill=wall, stroke=P.INK, stroke_width=0.6),
            path("M 4 15 L 4 10 A 4 3 0 0 1 12 10 L 12 15 Z", fill=P.WOOD, stroke=P.INK, stroke_width=0.5),
            line(5.3, 10.5, 5.3, 15, stroke=P.WOOD_DARK, stroke_width=0.5),
            line(8, 8.5, 8, 15, stroke=P.WOOD_DARK, stroke_width=0.5),
            line(10.7, 10.5, 10.7, 15, stroke=P.WOOD_DARK, stroke_width=0.5),
            line(0.5, 7, 15.5, 7, stroke=P.INK, stroke_width=0.4)]


def bld_offices(d):
    wall = _walls(d, "office", "#D8D2C0", "#9A9280")
    out = [rect(3.5, 1.5, 9, 13.5, fill=wall, stroke=P.INK, stroke_width=0.6),
           rect(2.5, 14, 11, 1.5, fill=P.WOOD, stroke=P.INK, stroke_width=0.3)]
    for r in range(4):
        for c in range(3):
            out.append(rect(4.7 + c * 2.6, 3 + r * 2.7, 1.6, 1.7, fill="#6F9BE8" if (r + c) % 3 else "#F6DC8C"))
    return out


def bld_hotels(d):
    wall = _walls(d, "hotel", "#E8C9A0", "#B9875A")
    out = [rect(2, 3.5, 12, 11.5, fill=wall, stroke=P.INK, stroke_width=0.6),
           path("M 1.5 3.5 L 8 1 L 14.5 3.5 Z", fill=P.FALL, stroke=P.INK, stroke_width=0.5)]
    for c in range(4):
        out.append(rect(3.2 + c * 2.6, 5.2, 1.5, 1.8, fill="#F6DC8C"))
        out.append(rect(3.2 + c * 2.6, 8.3, 1.5, 1.8, fill="#F6DC8C"))
    out += [rect(6.5, 11, 3, 4, fill=P.WOOD_DARK),
            path("M 5 11 h 6 l -1 -1 h -4 Z", fill=P.FALL)]
    return out


def bld_factories(d):
    wall = _walls(d, "factory", "#C87858", "#8A4A30")
    return [rect(10.5, 1.5, 2.5, 7, fill="#7A6E64", stroke=P.INK, stroke_width=0.5),
            circle(12.5, 0.9, 1.2, fill="#B9B2A0", opacity=0.9),
            path("M 1 15 L 1 8 L 4.5 5.5 L 4.5 8 L 8 5.5 L 8 8 L 11.5 5.5 L 15 8 L 15 15 Z", fill=wall,
                 stroke=P.INK, stroke_width=0.6),
            rect(2.5, 10, 2.5, 2, fill="#F6DC8C"), rect(6.5, 10, 2.5, 2, fill="#F6DC8C"),
            rect(10.5, 10, 2.5, 2, fill="#F6DC8C")]


def bld_towers(d):
    glass = _walls(d, "tower", "#9CC3E0", "#3F6FA8")
    out = [line(8, 0.2, 8, 2.5, stroke=P.INK, stroke_width=0.6),
           path("M 5.5 15.5 L 5.5 4 L 8 2.2 L 10.5 4 L 10.5 15.5 Z", fill=glass, stroke=P.INK, stroke_width=0.6),
           rect(2.5, 8, 3, 7.5, fill=_walls(d, "towerlow", "#D8D2C0", "#9A9280"), stroke=P.INK,
                stroke_width=0.5),
           rect(10.5, 6.5, 3, 9, fill=_walls(d, "towerlow", "#D8D2C0", "#9A9280"), stroke=P.INK,
                stroke_width=0.5)]
    for y in (5.5, 7.5, 9.5, 11.5, 13.5):
        out.append(line(6, y, 10, y, stroke="#FFFFFF", stroke_width=0.4, opacity=0.7))
    return out


def bld_laboratories(d):
    liquid = _walls(d, "liquid", "#7FD1A8", "#2E9A6A")
    return [path("M 6 1.5 L 10 1.5 M 6.8 1.5 L 6.8 6.5 L 2.5 13.5 Q 2 15 3.5 15 L 12.5 15 Q 14 15 13.5 13.5 "
                 "L 9.2 6.5 L 9.2 1.5", fill="#EAF4F0", stroke=P.INK, stroke_width=0.7),
            path("M 4.6 10 L 11.4 10 L 13.3 13.6 Q 13.7 14.6 12.4 14.6 L 3.6 14.6 Q 2.3 14.6 2.7 13.6 Z",
                 fill=liquid),
            circle(7, 12, 0.9, fill="#FFFFFF", opacity=0.8), circle(9.5, 11, 0.6, fill="#FFFFFF", opacity=0.8),
            circle(12, 4, 1.1, fill="none", stroke=P.INK, stroke_width=0.4),
            circle(13.8, 1.8, 0.7, fill="none", stroke=P.INK, stroke_width=0.4)]


BUILDING_ICONS = {1: bld_houses, 2: bld_shops, 3: bld_warehouses, 4: bld_offices, 5: bld_hotels,
                  6: bld_factories, 7: bld_towers, 8: bld_laboratories}


def building_icons():
    for t, draw in BUILDING_ICONS.items():
        d = Defs()
        write("other", "building%d" % t, 16, 16, draw(d), d)


def count_badges():
    """Count pictures 1..9 shown beside a slot picture: a small brass disc with the number."""
    for n in range(1, 10):
        d = Defs()
        body = [circle(5, 5, 4.7, fill=d.radial("disc", [(0, P.GOLD_LIGHT), (0.7, P.GOLD), (1, P.BRASS)],
                                                 cx=0.4, cy=0.35, r=0.7), stroke=P.WOOD_DARK, stroke_width=0.6),
                text(5, 8.1, str(n), 8.2, SANS, P.INK, weight="bold")]
        write("other", "count%d" % n, COUNT, COUNT, body, d)


# ---------------------------------------------------------------------------------------------------------
# Stars (service companies) and coins (trading companies): main-building levels

def star_shape(d, cx, cy, r, lit=True):
    if lit:
        fill = d.radial("star", [(0, "#FFF4C0"), (0.55, P.GOLD), (1, P.BRASS)], cx=0.45, cy=0.4, r=0.65)
        return [poly(star_points(cx, cy, r), fill=fill, stroke=P.WOOD_DARK, stroke_width=max(0.4, r * 0.09),
                     stroke_linejoin="round")]
    return [poly(star_points(cx, cy, r), fill="#000000", fill_opacity=0.12, stroke=P.BRASS,
                 stroke_width=max(0.4, r * 0.09), stroke_linejoin="round")]


def coin_shape(d, cx, cy, r, lit=True):
    if lit:
        fill = d.radial("coin", [(0, "#FFF4C0"), (0.6, P.GOLD), (1, P.BRASS)], cx=0.4, cy=0.35, r=0.7)
        return [circle(cx, cy + r * 0.14, r, fill=P.BRASS, stroke=P.WOOD_DARK, stroke_width=max(0.4, r * 0.09)),
                circle(cx, cy, r, fill=fill, stroke=P.WOOD_DARK, stroke_width=max(0.4, r * 0.09)),
                circle(cx, cy, r * 0.68, fill="none", stroke=P.BRASS, stroke_width=max(0.3, r * 0.08)),
                text(cx, cy + r * 0.42, "$", r * 1.15, SERIF, P.WOOD, weight="bold")]
    return [circle(cx, cy, r, fill="#000000", fill_opacity=0.12, stroke=P.BRASS, stroke_width=max(0.4, r * 0.09)),
            circle(cx, cy, r * 0.68, fill="none", stroke=P.BRASS, stroke_width=max(0.3, r * 0.06), opacity=0.7)]


def class_pictures():
    for name, shape in (("star", star_shape), ("coin", coin_shape)):
        for lit in (True, False):
            d = Defs()
            write("other", name + ("" if lit else "off"), 16, 16, shape(d, 8, 8, 7.2, lit), d)


def main_building_pictures():
    """main<kind><group><level>: the stars (service) or coins (trading) of a company's main building on its
    square, on a small ribbon in the group's colour. Named by kind x 100 + group x 10 + level."""
    top_level = max(4, max(c[5] for c in COMPANIES))
    for kind in (1, 2):
        for g in range(1, 9):
            col = P.GROUP_COLOURS[g]
            for n in range(1, top_level + 1):
                d = Defs()
                body = [rect(0.5, 1, ICON_ROW_W - 1, ICON_ROW_H - 2, rx=3,
                             fill=d.linear("rib", [(0, mix(col, P.WOOD_DARK, 0.35)), (1, mix(col, "#120A04", 0.6))]),
                             stroke=mix(col, "#FFFFFF", 0.35), stroke_width=0.8)]
                r = 4.6 if n <= 4 else (3.4 if n == 5 else 2.9)
                step = min(7.2, (ICON_ROW_W - 4) / n)
                x = ICON_ROW_W / 2 - step * (n - 1) / 2
                for i in range(n):
                    body += (star_shape if kind == 1 else coin_shape)(d, x + i * step, ICON_ROW_H / 2, r)
                write("other", "main%d%d%d" % (kind, g, n), ICON_ROW_W, ICON_ROW_H, body, d)


# ---------------------------------------------------------------------------------------------------------
# Infrastructure icons: communication cable, plumbing pipe, electricity bolt (10 x 10; "off" for screens)

def infra_cable(d, lit):
    wire = P.RISE if lit else "#8A8478"
    wood = P.WOOD if lit else "#8E8A80"
    return [path("M -0.5 6 Q 2.2 7.6 4.4 3.2 M 5.6 3.2 Q 7.8 7.6 10.5 6 M -0.5 4 Q 2.2 5.2 4.4 1.6 "
                 "M 5.6 1.6 Q 7.8 5.2 10.5 4", fill="none", stroke=wire, stroke_width=0.9),
            rect(4.2, 0.6, 1.6, 9.4, fill=wood, stroke=P.INK, stroke_width=0.4),
            rect(1.6, 1.2, 6.8, 1.4, fill=wood, stroke=P.INK, stroke_width=0.4),
            circle(2.2, 1.2, 0.8, fill=P.GOLD if lit else "#B0A890", stroke=P.INK, stroke_width=0.3),
            circle(7.8, 1.2, 0.8, fill=P.GOLD if lit else "#B0A890", stroke=P.INK, stroke_width=0.3)]


def infra_pipe(d, lit):
    metal = d.linear("pipe", [(0, "#E6E2D8" if lit else "#C8C4BA"), (1, "#7E8A94" if lit else "#8E8C86")])
    return [path("M 1 3 L 6 3 Q 7.5 3 7.5 4.5 L 7.5 9", fill="none", stroke=P.INK, stroke_width=3.6),
            path("M 1 3 L 6 3 Q 7.5 3 7.5 4.5 L 7.5 9", fill="none", stroke=metal, stroke_width=2.4),
            rect(0.4, 1, 1.6, 4, fill=P.BRASS if lit else "#A09A8A", stroke=P.INK, stroke_width=0.4),
            rect(5.5, 7.6, 4, 1.6, fill=P.BRASS if lit else "#A09A8A", stroke=P.INK, stroke_width=0.4),
            path("M 7.5 9.3 q 0 0.7 0 0.7", stroke="#5FA7D9" if lit else "none", stroke_width=1.2)]


def infra_bolt(d, lit):
    fill = d.linear("bolt", [(0, "#FFF2A0"), (1, "#E0A526")]) if lit else "#B8B2A2"
    return [poly([(6, 0.5), (1.8, 5.6), (4.6, 5.6), (3.4, 9.5), (8.4, 3.8), (5.5, 3.8), (6.8, 0.5)], fill=fill,
                 stroke=P.INK, stroke_width=0.6, stroke_linejoin="round")]


def infra_icons():
    for name, draw in (("cable", infra_cable), ("pipe", infra_pipe), ("bolt", infra_bolt)):
        for lit in (True, False):
            d = Defs()
            body = [circle(5, 5, 4.9, fill=P.PAPER if lit else "#E4DED0", stroke=P.WOOD_DARK, stroke_width=0.5,
                           opacity=0.92)]
            body.append(group(draw(d, lit), transform="translate(1 1) scale(0.8)"))
            write("other", "infra" + name + ("" if lit else "off"), INFRA, INFRA, body, d)


# ---------------------------------------------------------------------------------------------------------
# Owner labels: lot<seat><group>, seat 0 for a site without owner. The site number is drawn on them in ink.

def owner_labels():
    for seat in range(0, 5):
        for g in range(1, 9):
            d = Defs()
            col = P.GROUP_COLOURS[g]
            w, h = LABEL_W, LABEL_H
            window = d.linear("win", [(0, "#FFFDF2"), (1, P.PAPER_DARK)])
            body = [rect(0.5, 0.5, w - 1, h - 1, rx=2.5, fill=P.INK)]
            if seat:
                sc = P.SEAT_COLOURS[seat]
                body.append(rect(1.2, 1.2, w - 2.4, h - 2.4, rx=2,
                                 fill=d.linear("seat", [(0, mix(sc, "#FFFFFF", 0.3)), (1, mix(sc, "#000000", 0.15))])))
                body.append(rect(7, 2.4, w - 14, h - 4.8, rx=1.2, fill=window, stroke=P.INK, stroke_width=0.5))
                body.append(rect(7.3, h - 4.3, w - 14.6, 1.6, fill=col))
            else:
                body.append(rect(1.2, 1.2, w - 2.4, h - 2.4, rx=2, fill=window))
                body.append(rect(2, h - 3.6, w - 4, 1.6, fill=col))
            write("lotowner", "lot%d%d" % (seat, g), w, h, body, d)


# ---------------------------------------------------------------------------------------------------------
# Tokens: 28 x 28, light (for dark squares) and dark (for light squares), with a soft shadow.

def token_hat(d, light):
    if light:
        felt = d.linear("felt", [(0, "#F4F0E6"), (0.5, "#D2CCBE"), (1, "#9C968A")], 0, 0, 1, 0)
        brim = d.linear("brim", [(0, "#E6E0D2"), (1, "#A8A295")])
        band, edge = P.GROUP_COLOURS[1], "#FFF8DD"
    else:
        felt = d.linear("felt", [(0, "#4A4A52"), (0.45, "#24242A"), (1, "#0E0E12")], 0, 0, 1, 0)
        brim = d.linear("brim", [(0, "#3A3A42"), (1, "#101014")])
        band, edge = P.FALL, P.INK
    return [path("M 8 6 L 8.8 18 L 19.2 18 L 20 6 Q 14 4 8 6 Z", fill=felt, stroke=edge, stroke_width=0.9),
            ellipse(14, 6, 6, 1.8, fill=brim if light else "#2E2E36", stroke=edge, stroke_width=0.7),
            path("M 8.7 15 L 19.3 15 L 19.2 18 L 8.8 18 Z", fill=band),
            path("M 3 18.5 Q 14 15.5 25 18.5 Q 24.5 21.5 14 21.5 Q 3.5 21.5 3 18.5 Z", fill=brim, stroke=edge,
                 stroke_width=0.9),
            path("M 10.5 7.5 L 11 14", stroke="#FFFFFF", stroke_width=1.1, opacity=0.45 if light else 0.22,
                 stroke_linecap="round")]


def token_ring(d, light):
    gold = d.linear("ring", [(0, "#FFF0B0" if light else "#F0CC6A"), (0.5, P.GOLD if light else P.BRASS),
                             (1, P.BRASS if light else "#7A5418")], 0, 0, 1, 1)
    edge = "#FFF8DD" if light else P.INK
    gem = d.linear("gem", [(0, "#FFFFFF"), (1, "#A9D8F0")])
    return [ellipse(14, 16.5, 8.6, 5.8, fill="none", stroke=edge, stroke_width=4.8),
            ellipse(14, 16.5, 8.6, 5.8, fill="none", stroke=gold, stroke_width=3.2),
            path("M 7 14.5 Q 10 11.6 14 11.5", fill="none", stroke="#FFFFFF", stroke_width=0.8, opacity=0.7),
            poly([(10.5, 9.5), (12, 7), (16, 7), (17.5, 9.5), (14, 13)], fill=gem, stroke=edge, stroke_width=0.8,
                 stroke_linejoin="round"),
            poly([(10.5, 9.5), (17.5, 9.5), (14, 13)], fill="#7FB8DA", opacity=0.6),
            line(12, 7, 14, 9.5, stroke="#FFFFFF", stroke_width=0.4), line(16, 7, 14, 9.5, stroke="#FFFFFF",
                                                                          stroke_width=0.4)]


def token_cufflink(d, light):
    metal = d.radial("cuff", [(0, "#FFF0B0" if light else "#F0CC6A"), (0.6, P.GOLD if light else P.BRASS),
                              (1, P.BRASS if light else "#6E4C16")], cx=0.4, cy=0.35, r=0.7)
    enamel = d.radial("enamel", [(0, "#4F74C8" if light else "#2C4A94"), (1, "#18285A" if light else "#0C1638")],
                      cx=0.4, cy=0.35, r=0.7)
    edge = "#FFF8DD" if light else P.INK
    return [rect(12, 16, 4, 5, fill=metal, stroke=edge, stroke_width=0.6),
            ellipse(14, 21.5, 6.5, 2, fill=metal, stroke=edge, stroke_width=0.7),
            circle(14, 11, 7.6, fill=metal, stroke=edge, stroke_width=0.9),
            circle(14, 11, 5.2, fill=enamel, stroke=P.BRASS, stroke_width=0.5),
            poly(star_points(14, 11, 2.6), fill=P.GOLD_LIGHT),
            path("M 9 8 Q 10.5 5.2 13.5 4.6", fill="none", stroke="#FFFFFF", stroke_width=0.9, opacity=0.6)]


def token_goldbar(d, light):
    top = d.linear("bartop", [(0, "#FFF4C0" if light else "#F6D77A"), (1, P.GOLD if light else "#C89A3A")])
    front = d.linear("barfront", [(0, P.GOLD if light else "#C89A3A"), (1, P.BRASS if light else "#7A5418")])
    sidef = "#A8781E" if light else "#5E400E"
    edge = "#FFF8DD" if light else P.INK
    return [poly([(7, 11), (21, 11), (24.5, 19.5), (3.5, 19.5)], fill=front, stroke=edge, stroke_width=0.8,
                 stroke_linejoin="round"),
            poly([(7, 11), (21, 11), (19.5, 8), (8.5, 8)], fill=top, stroke=edge, stroke_width=0.8,
                 stroke_linejoin="round"),
            poly([(21, 11), (24.5, 19.5), (23, 16.5), (19.5, 8)], fill=sidef, stroke=edge, stroke_width=0.6,
                 stroke_linejoin="round"),
            text(14, 17.6, "999", 5, SANS, P.WOOD if light else "#3B2412", weight="bold", opacity=0.7),
            line(9, 9.6, 19, 9.6, stroke="#FFFFFF", stroke_width=0.6, opacity=0.6)]


def token_portfolio(d, light):
    leather = d.linear("leather", [(0, "#D9A468" if light else "#7A4E2A"), (1, "#9A6234" if light else "#3B2412")])
    edge = "#FFF8DD" if light else P.INK
    brass = gold_fill(d, "clasp")
    return [path("M 10.5 7.5 L 10.5 5.5 Q 10.5 4.2 11.8 4.2 L 16.2 4.2 Q 17.5 4.2 17.5 5.5 L 17.5 7.5",
                 fill="none", stroke=edge, stroke_width=2.8),
            path("M 10.5 7.5 L 10.5 5.5 Q 10.5 4.2 11.8 4.2 L 16.2 4.2 Q 17.5 4.2 17.5 5.5 L 17.5 7.5",
                 fill="none", stroke=leather, stroke_width=1.6),
            rect(3.5, 7.5, 21, 13.5, rx=2, fill=leather, stroke=edge, stroke_width=0.9),
            path("M 3.8 12 Q 14 14 24.2 12", fill="none", stroke=P.WOOD_DARK if light else "#1E1008",
                 stroke_width=0.7),
            rect(12, 11, 4, 3.5, rx=0.6, fill=brass, stroke=P.WOOD_DARK, stroke_width=0.4),
            rect(6, 8.5, 2, 2, fill=brass), rect(20, 8.5, 2, 2, fill=brass),
            line(5.5, 19.4, 22.5, 19.4, stroke="#FFFFFF", stroke_width=0.4, stroke_dasharray="1 1", opacity=0.5)]


TOKENS = [("hat", token_hat), ("ring", token_ring), ("cufflink", token_cufflink), ("goldbar", token_goldbar),
          ("portfolio", token_portfolio)]


def tokens():
    for n, (name, draw) in enumerate(TOKENS, start=1):
        for light in (True, False):
            d = Defs()
            body = [soft_shadow(d, 15.5, 22.8, 11.5, 4, 0.55 if light else 0.4)]
            body += draw(d, light)
            write("other", "token%d%s" % (n, "light" if light else "dark"), TOKEN, TOKEN, body, d)


# ---------------------------------------------------------------------------------------------------------
# Dice: ivory with black pips, big and small

PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die_body(d, size, n):
    s = size
    ivory = d.linear("ivory", [(0, "#FFFEF6"), (0.6, "#F6EFDA"), (1, "#DCD0B0")], 0, 0, 0.6, 1)
    pip = d.radial("pip", [(0, "#3A2A1E"), (1, "#0A0604")], cx=0.35, cy=0.35, r=0.7)
    rr = s * 0.2
    out = [rect(0.8, 1.6, s - 1.6, s - 1.6, rx=rr, fill="#000000", opacity=0.3),
           rect(0.5, 0.5, s - 1.6, s - 1.6, rx=rr, fill=ivory, stroke="#8A7A5A", stroke_width=max(0.5, s / 30))]
    c = (s - 1.6) / 2 + 0.5
    step = s * 0.25
    pr = s * 0.085 if n != 1 else s * 0.12
    for px, py in PIPS[n]:
        out.append(circle(c + px * step, c + py * step, pr, fill=P.FALL if (n == 1 and s > 16) else pip))
    return out


def dice():
    for n in range(1, 7):
        d = Defs()
        write("other", "die%d" % n, DIE_BIG, DIE_BIG, die_body(d, DIE_BIG, n), d)
        d = Defs()
        write("other", "diesmall%d" % n, DIE_SMALL, DIE_SMALL, die_body(d, DIE_SMALL, n), d)


# ---------------------------------------------------------------------------------------------------------
# The dice cup: 16 pictures that the throw plays in the order 0 3 4 3 0 1 2 1 0 3 4 3 0 1 2 1 0 3 4 4
# (shaking), 5 6 7 (lifting and turning over), 9 10 11 (slammed down on the dice), 10 12 13 14 15 (lifted off
# and set upright again, the dice lying in front). Picture 8 is a spare pose between 7 and 9.

CUP_H, CUP_MOUTH, CUP_BASE = 58, 30, 23


def cup_body(d, open_up):
    """The cup in its own frame: mouth at y = -29, base at y = +29, centred on 0."""
    h2 = CUP_H / 2
    leather = d.linear("leather", [(0, "#3E1A10"), (0.3, "#8A3E26"), (0.45, "#A24E30"), (0.75, "#6A2A18"),
                                   (1, "#2A1008")], 0, 0, 1, 0)
    brass = d.linear("rim", [(0, "#7A5418"), (0.35, P.GOLD_LIGHT), (0.6, P.GOLD), (1, "#6E4C16")], 0, 0, 1, 0)
    m, b = CUP_MOUTH, CUP_BASE
    out = []
    if open_up:
        # mouth seen from above: body ends in a straight top hidden under the rim, rounded bottom
        body = "M %s %s L %s %s A %s 5 0 0 0 %s %s L %s %s Z" % (f(-m), f(-h2), f(-b), f(h2), f(b), f(b), f(h2),
                                                                f(m), f(-h2))
        out.append(path(body, fill=leather, stroke="#1A0A04", stroke_width=0.8))
        out.append(path("M %s %s A %s 5 0 0 0 %s %s" % (f(-b + 0.5), f(h2 - 4), f(b), f(b - 0.5), f(h2 - 4)),
                        fill="none", stroke=brass, stroke_width=3.2))
        out.append(path("M %s %s A %s 5 0 0 0 %s %s" % (f(-b * 1.1), f(h2 - 12), f(b * 1.1), f(b * 1.1),
                                                       f(h2 - 12)), fill="none", stroke=P.GOLD,
                        stroke_width=0.6, stroke_dasharray="1.5 1.5", opacity=0.8))
        out.append(ellipse(0, -h2, m, 6.5, fill=brass, stroke="#1A0A04", stroke_width=0.8))
        out.append(ellipse(0, -h2 + 0.6, m - 3.2, 4.6, fill=d.linear("inside", [(0, "#0A0402"), (1, "#4A2414")])))
        out.append(path("M %s %s A %s 6.5 0 0 0 %s %s" % (f(-m * 0.98), f(-h2 + 1.5), f(m), f(m * 0.98),
                                                         f(-h2 + 1.5)), fill="none", stroke="#1A0A04",
                        stroke_width=0.5, opacity=0.6))
        out.append(path("M %s %s A %s 5 0 0 0 %s %s" % (f(-m + 2), f(-h2 + 8), f(m), f(m - 2), f(-h2 + 8)),
                        fill="none", stroke=P.GOLD, stroke_width=0.6, stroke_dasharray="1.5 1.5", opacity=0.8))
    else:
        # mouth down: the base shows on top, the rim curves round the bottom
        body = "M %s %s A %s 6.5 0 0 1 %s %s L %s %s L %s %s Z" % (f(-m), f(-h2), f(m), f(m), f(-h2), f(b), f(h2),
                                                                  f(-b), f(h2))
        out.append(path(body, fill=leather, stroke="#1A0A04", stroke_width=0.8))
        out.append(path("M %s %s A %s 6.5 0 0 1 %s %s" % (f(-m + 0.5), f(-h2 + 3.5), f(m), f(m - 0.5),
                                                         f(-h2 + 3.5)), fill="none", stroke=brass,
                        stroke_width=4.5))
        out.append(path("M %s %s A %s 5.5 0 0 1 %s %s" % (f(-m + 2.5), f(-h2 + 10), f(m), f(m - 2.5), f(-h2 + 10)),
                        fill="none", stroke=P.GOLD, stroke_width=0.6, stroke_dasharray="1.5 1.5", opacity=0.8))
        out.append(ellipse(0, h2, b, 5, fill=brass, stroke="#1A0A04", stroke_width=0.8))
        out.append(ellipse(0, h2 + 0.3, b - 3, 3.4, fill=d.radial("base", [(0, "#A24E30"), (1, "#5A2414")])))
        out.append(path("M %s %s A %s 5 0 0 0 %s %s" % (f(-b * 1.12), f(h2 - 10), f(b * 1.12), f(b * 1.12),
                                                       f(h2 - 10)), fill="none", stroke=P.GOLD,
                        stroke_width=0.6, stroke_dasharray="1.5 1.5", opacity=0.8))
    return out


# (centre x, centre y, angle, shadow strength, shadow y, motion) for the 16 pictures
CUP_POSES = {
    0: (60, 42, 0, 0.5, 74, None),
    1: (57, 41, -10, 0.45, 74, "left"),
    2: (53, 39, -20, 0.4, 74, "left"),
    3: (63, 41, 10, 0.45, 74, "right"),
    4: (67, 39, 20, 0.4, 74, "right"),
    5: (64, 34, 70, 0.3, 86, "turn"),
    6: (62, 40, 125, 0.3, 98, "turn"),
    7: (60, 50, 165, 0.35, 106, "turn"),
    8: (60, 56, 175, 0.4, 108, "down"),
    9: (60, 66, 180, 0.45, 110, "down"),
    10: (60, 48, 180, 0.35, 110, None),
    11: (60, 82, 180, 0.6, 112, "thud"),
    12: (60, 36, 180, 0.25, 110, None),
    13: (62, 34, 140, 0.3, 100, "turn"),
    14: (62, 36, 70, 0.35, 86, "turn"),
    15: (60, 42, 0, 0.5, 74, None),
}


def cup_frames():
    for n, (cx, cy, angle, shadow, sy, motion) in CUP_POSES.items():
        d = Defs()
        body = []
        lift = max(0, sy - (cy + 29)) if angle in (0, 180) else 8
        body.append(soft_shadow(d, cx + 2, sy, 36 - min(lift, 30) * 0.3, 8, shadow))
        open_up = math.cos(math.radians(angle)) > 0
        body.append(group(cup_body(d, open_up), transform="translate(%s %s) rotate(%s)" % (f(cx), f(cy), f(angle))))
        light = "#CFE8D6"
        if motion in ("left", "right"):
            sgn = -1 if motion == "left" else 1
            for i, r in enumerate((36, 41)):
                a0, a1 = math.radians(-90 + sgn * 40), math.radians(-90 + sgn * 62)
                body.append(path("M %s %s A %s %s 0 0 %d %s %s" % (
                    f(cx + r * math.cos(a0)), f(cy + 30 + r * math.sin(a0)), f(r), f(r), 1 if sgn > 0 else 0,
                    f(cx + r * math.cos(a1)), f(cy + 30 + r * math.sin(a1))), fill="none", stroke=light,
                    stroke_width=1.2, stroke_linecap="round", opacity=0.6 - i * 0.2))
        elif motion == "turn":
            # a swish trailing the end of the cup that leads the turn, kept inside the picture
            back = n >= 12
            for r in range(40, 20, -2):
                a0 = math.radians(angle - 90 + (50 if back else -50))
                a1 = math.radians(angle - 90 + (15 if back else -15))
                pts = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]
                if all(3 <= v <= CUP_SIZE - 3 for pt in pts for v in pt):
                    break
            body.append(path("M %s %s A %s %s 0 0 %d %s %s" % (f(pts[0][0]), f(pts[0][1]), r, r, 0 if back else 1,
                                                               f(pts[1][0]), f(pts[1][1])),
                             fill="none", stroke=light, stroke_width=1.2, stroke_linecap="round", opacity=0.5))
        elif motion == "down":
            for x in (-22, 0, 22):
                body.append(line(cx + x, cy - 44, cx + x, cy - 34, stroke=light, stroke_width=1.2,
                                 stroke_linecap="round", opacity=0.5))
        elif motion == "thud":
            for sgn in (-1, 1):
                body.append(path("M %s %s l %s -4 M %s %s l %s -1" % (
                    f(cx + sgn * 34), f(cy + 28), f(sgn * 6), f(cx + sgn * 35), f(cy + 33), f(sgn * 7)),
                    stroke=light, stroke_width=1.2, stroke_linecap="round", opacity=0.6))
        write("other", "cup%d" % n, CUP_SIZE, CUP_SIZE, body, d)


# ---------------------------------------------------------------------------------------------------------
# Panel icons (20 x 20): computer, human, dice (current player), prison bars, mayor's hat; info fold/unfold

def icon_computer(d):
    brass = d.linear("brass", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.BRASS)])
    screen = d.linear("screen", [(0, "#2E6B4C"), (1, "#123322")])
    return [rect(2, 2, 16, 12, rx=1.8, fill=brass, stroke=P.WOOD_DARK, stroke_width=0.8),
            rect(4, 4, 12, 8, rx=1, fill=screen, stroke=P.WOOD_DARK, stroke_width=0.5),
            path("M 5.5 6.5 h 4 M 5.5 8.5 h 7 M 5.5 10.2 h 2.5", stroke="#9FE0B8", stroke_width=0.9),
            rect(8, 14, 4, 2, fill=P.BRASS, stroke=P.WOOD_DARK, stroke_width=0.5),
            path("M 2.5 19 L 4 16 L 16 16 L 17.5 19 Z", fill=brass, stroke=P.WOOD_DARK, stroke_width=0.7),
            path("M 5 17.5 h 10", stroke=P.WOOD_DARK, stroke_width=0.5, stroke_dasharray="1 0.8")]


def icon_human(d):
    bust = d.linear("bust", [(0, "#D9A468"), (0.5, "#A86E3C"), (1, "#6A4024")])
    return [circle(10, 6.3, 4.2, fill=bust, stroke=P.INK, stroke_width=0.6),
            path("M 2.5 19 Q 2.5 11.5 10 11.5 Q 17.5 11.5 17.5 19 Z", fill=bust, stroke=P.INK, stroke_width=0.6),
            path("M 8.6 11.6 L 10 15.5 L 11.4 11.6 Z", fill=P.PAPER),
            path("M 9.6 12.6 L 10 15.2 L 10.4 12.6 Z", fill=P.FALL)]


def icon_dice(d):
    ivory = d.linear("ivory", [(0, "#FFFEF6"), (1, "#DCD0B0")])
    out = [group([rect(1.5, 5, 10, 10, rx=2, fill=ivory, stroke=P.INK, stroke_width=0.7)] +
                 [circle(1.5 + x, 5 + y, 1.1, fill=P.INK) for x, y in ((2.8, 2.8), (7.2, 2.8), (5, 5), (2.8, 7.2),
                                                                       (7.2, 7.2))],
                 transform="rotate(-12 6.5 10)"),
           group([rect(9, 7.5, 9.5, 9.5, rx=2, fill=ivory, stroke=P.INK, stroke_width=0.7)] +
                 [circle(9 + x, 7.5 + y, 1.1, fill=P.INK) for x, y in ((2.7, 2.7), (6.8, 6.8))],
                 transform="rotate(10 13.75 12.25)")]
    return out


def icon_prison(d):
    iron = d.linear("iron", [(0, "#9A9A9E"), (0.5, "#E0E0E4"), (1, "#5A5A60")], 0, 0, 1, 0)
    out = [rect(1.5, 1.5, 17, 17, rx=1.5, fill="#3A3A40", stroke=P.INK, stroke_width=0.8),
           rect(1.5, 1.5, 17, 3, fill="#6A6A72"), rect(1.5, 15.5, 17, 3, fill="#6A6A72")]
    for x in (4, 8, 12, 16):
        out.append(rect(x - 0.9, 1.5, 1.8, 17, fill=iron))
    out.append(rect(1.5, 1.5, 17, 17, rx=1.5, fill="none", stroke=P.INK, stroke_width=0.8))
    return out


def icon_mayor(d):
    felt = d.linear("felt", [(0, "#4A4A52"), (0.45, "#24242A"), (1, "#0E0E12")], 0, 0, 1, 0)
    return [path("M 5.5 3 L 6.2 14 L 13.8 14 L 14.5 3 Q 10 1.6 5.5 3 Z", fill=felt, stroke=P.GOLD_LIGHT, stroke_width=0.6),
            ellipse(10, 3, 4.5, 1.3, fill="#3A3A42", stroke=P.GOLD_LIGHT, stroke_width=0.5),
            path("M 6 11.5 L 14 11.5 L 13.85 14 L 6.15 14 Z", fill=P.GOLD),
            path("M 1.5 14.5 Q 10 12 18.5 14.5 Q 18 17 10 17 Q 2 17 1.5 14.5 Z", fill=felt, stroke=P.GOLD_LIGHT,
                 stroke_width=0.6),
            circle(16.5, 9, 2.4, fill=d.radial("medal", [(0, P.GOLD_LIGHT), (1, P.BRASS)]), stroke=P.WOOD_DARK,
                   stroke_width=0.4),
            path("M 15.3 11 L 14.8 14 M 17.7 11 L 18.2 14", stroke=P.FALL, stroke_width=1)]


def icon_info(d, unfold):
    brass = d.radial("btn", [(0, P.GOLD_LIGHT), (0.7, P.GOLD), (1, P.BRASS)], cx=0.4, cy=0.35, r=0.7)
    arrow = "M 4.5 6.5 L 8 10 L 11.5 6.5" if unfold else "M 4.5 9.5 L 8 6 L 11.5 9.5"
    return [circle(8, 8.6, 7.2, fill="#000000", opacity=0.3),
            circle(8, 8, 7.2, fill=brass, stroke=P.WOOD_DARK, stroke_width=0.8),
            circle(8, 8, 5.6, fill="none", stroke=P.BRASS, stroke_width=0.5),
            path(arrow, fill="none", stroke=P.INK, stroke_width=1.8, stroke_linecap="round",
                 stroke_linejoin="round")]


def icons():
    for name, draw in (("computer", icon_computer), ("human", icon_human), ("dice", icon_dice),
                       ("prison", icon_prison), ("mayor", icon_mayor)):
        d = Defs()
        write("other", "icon" + name, 20, 20, draw(d), d)
    for name, unfold in (("infounfold", True), ("infofold", False)):
        d = Defs()
        write("other", name, 16, 16, icon_info(d, unfold), d)


def prison_picture():
    """Shown over square 10 while somebody sits in prison: a barred cell window in a stone wall."""
    cells = board_geometry()
    x0, y0, x1, y1 = cells[10]
    w, h = x1 - x0, y1 - y0
    d = Defs()
    stone = d.linear("stone", [(0, "#8C8478"), (1, "#5E574C")])
    iron = d.linear("iron", [(0, "#6A6A70"), (0.5, "#E0E0E4"), (1, "#4A4A50")], 0, 0, 1, 0)
    body = [rect(0, 0, w, h, fill=stone)]
    for r in range(8):
        y = r * 7.5
        body.append(line(0, y, w, y, stroke="#3E3830", stroke_width=0.6))
        off = 0 if r % 2 == 0 else 6
        for x in range(int(off), int(w) + 12, 12):
            body.append(line(x, y, x, y + 7.5, stroke="#3E3830", stroke_width=0.6))
    body.append(rect(0, 0, w, 10, fill=d.linear("band", [(0, P.WOOD), (1, P.WOOD_DARK)])))
    body.append(small_caps(w / 2, 7.8, "Jail", 7.5, SERIF, P.GOLD_LIGHT, weight="bold"))
    body.append(rect(5, 15, w - 10, 34, rx=2, fill="#14100C", stroke="#2A241C", stroke_width=1))
    body.append(rect(5, 15, w - 10, 34, rx=2, fill=d.radial("glow", [(0, "#6A5030", 0.8), (1, "#14100C", 0)]),
                     ))
    for i in range(4):
        x = 5 + (w - 10) * (i + 0.5) / 4
        body.append(rect(x - 1.1, 13, 2.2, 38, fill=iron))
    body.append(rect(3.5, 22, w - 7, 2.2, fill=iron))
    body.append(rect(3.5, 41, w - 7, 2.2, fill=iron))
    body.append(rect(0.5, 0.5, w - 1, h - 1, fill="none", stroke=P.WOOD_DARK, stroke_width=1))
    write("other", "prison", w, h, body, d)


# ---------------------------------------------------------------------------------------------------------
# The six action buttons of the board: engraved brass plates, normal, pushed and disabled faces.

BUTTONS = [("throw", "Throw"), ("stockexchange", "Exchange"), ("buildings", "Buildings"),
           ("bonds", "Bonds"), ("bank", "Bank"), ("companies", "Companies")]


def glyph_throw(d):
    return icon_dice(d)


def glyph_stockexchange(d):
    return [path("M 2 17 L 2 3 M 2 17 L 18 17", stroke=P.INK, stroke_width=1.2, fill="none"),
            path("M 3.5 14 L 7 10 L 10 12 L 15 5", fill="none", stroke=P.RISE, stroke_width=1.8,
                 stroke_linecap="round", stroke_linejoin="round"),
            path("M 12.5 4.5 L 16 4 L 15.5 7.5 Z", fill=P.RISE)]


def glyph_buildings(d):
    return [group(bld_offices(d), transform="translate(6 2)"), group(bld_houses(d), transform="translate(-2 5)")]


def glyph_bonds(d):
    paper = d.linear("bondpaper", [(0, "#FFFDF2"), (1, P.PAPER_DARK)])
    return [rect(2, 3.5, 15, 12, fill=paper, stroke=P.INK, stroke_width=0.8, transform="rotate(-6 10 10)"),
            rect(3.5, 5, 15, 12, fill=paper, stroke=P.INK, stroke_width=0.8),
            rect(5, 6.5, 12, 9, fill="none", stroke=P.BRASS, stroke_width=0.6),
            path("M 7 9 h 8 M 7 11 h 5", stroke=P.INK, stroke_width=0.6),
            circle(14.5, 13.2, 1.8, fill=P.FALL, stroke=P.INK, stroke_width=0.3)]


def glyph_bank(d):
    stone = d.linear("bankstone", [(0, "#FFFDF2"), (1, "#D8CCA8")])
    out = [path("M 1.5 7 L 10 2 L 18.5 7 Z", fill=stone, stroke=P.INK, stroke_width=0.7),
           rect(2.5, 7, 15, 1.4, fill=stone, stroke=P.INK, stroke_width=0.4),
           rect(1.5, 16, 17, 2, fill=stone, stroke=P.INK, stroke_width=0.5)]
    for x in (3.5, 7.3, 11.1, 14.9):
        out.append(rect(x, 8.4, 1.8, 7.6, fill=stone, stroke=P.INK, stroke_width=0.4))
    out.append(text(10, 6.4, "$", 4, SERIF, P.INK, weight="bold"))
    return out


def glyph_companies(d):
    return [group(bld_factories(d), transform="translate(-1 3)"),
            group(bld_towers(d), transform="translate(5 2)")]


GLYPHS = {"throw": glyph_throw, "stockexchange": glyph_stockexchange, "buildings": glyph_buildings,
          "bonds": glyph_bonds, "bank": glyph_bank, "companies": glyph_companies}


def button(name, caption, face):
    """One face of an action button: a brass plate (the throw button in baize) with a glyph and an engraved
    caption in small capitals; pushed is darker and the glyph and caption sit 1.5 px lower."""
    d = Defs()
    w, h = BUTTON_W, BUTTON_H
    pushed, disabled = face == "pushed", face == "disabled"
    g = (lambda c: grey(c, 0.85)) if disabled else (lambda c: c)
    if name == "throw":
        hi, mid, lo = g("#3A7D5A"), g(P.BAIZE), g(P.BAIZE_DARK)
        ink, engrave = g(P.GOLD_LIGHT), g("#0E2619")
    else:
        hi, mid, lo = g(P.GOLD_LIGHT), g(P.GOLD), g(P.BRASS)
        ink, engrave = g(P.INK), g("#FFF4C8")
    if pushed:
        hi, mid, lo = mix(hi, "#000000", 0.18), mix(mid, "#000000", 0.18), mix(lo, "#000000", 0.18)
    rim_hi, rim_lo = g(P.GOLD_LIGHT), g(P.WOOD_DARK)
    body = [rect(0, 0, w, h, rx=5, fill=g(P.WOOD_DARK)),
            rect(1, 1, w - 2, h - 2, rx=4.5,
                 fill=d.linear("rim", [(0, rim_lo if pushed else rim_hi), (1, rim_hi if pushed else rim_lo)]))]
    body.append(rect(3, 3, w - 6, h - 6, rx=3.5,
                     fill=d.linear("face", [(0, hi), (0.45, mid), (1, lo)] if not pushed else [(0, lo), (0.5, mid),
                                                                                            (1, hi)])))
    if pushed:
        body.append(rect(3, 3, w - 6, 3, rx=1.5, fill="#000000", opacity=0.25))
    # engraved screws in the corners
    for sx, sy in ((7, 7), (w - 7, 7), (7, h - 7), (w - 7, h - 7)):
        body.append(circle(sx, sy, 1.6, fill=lo, stroke=rim_lo, stroke_width=0.4, opacity=0.9))
        body.append(line(sx - 1, sy - 1, sx + 1, sy + 1, stroke=rim_lo, stroke_width=0.4))
    dy = 1.5 if pushed else 0
    gd = Defs("gl")
    glyph = GLYPHS[name](gd)
    d.items.update(gd.items)
    body.append(group(glyph, transform="translate(%s %s)" % (f(w / 2 - 10 + dy * 0.5), f(4 + dy)),
                      opacity=0.45 if disabled else 1))
    size = 9.5
    ty = 37 + dy
    body.append(small_caps(w / 2 + 0.5 + dy * 0.5, ty + 0.8, caption, size, SERIF, engrave, weight="bold",
                           ratio=0.8, opacity=0.7))
    body.append(small_caps(w / 2 + dy * 0.5, ty, caption, size, SERIF, ink, weight="bold", ratio=0.8,
                           opacity=0.55 if disabled else 1))
    write("buttons", "board_%s_%s" % (name, face), w, h, body, d)


def buttons():
    for name, caption in BUTTONS:
        for face in ("normal", "pushed", "disabled"):
            button(name, caption, face)


# ---------------------------------------------------------------------------------------------------------
# The board window's own bars: window bar buttons, picture menus, the log's scroll bar and the name plates.

def wood_button(d, w, h, pushed):
    """A small wooden key with a brass edge, pressed in when pushed."""
    top, bottom = (P.WOOD_DARK, P.WOOD) if pushed else ("#7A5434", P.WOOD_DARK)
    return [rect(0.5, 0.5, w - 1, h - 1, rx=2.5, fill=d.linear("key%d" % pushed, [(0, top), (1, bottom)]),
                 stroke=P.BRASS, stroke_width=1),
            rect(1.5, 1.5, w - 3, h - 3, rx=1.8, fill="none", stroke="#000000" if pushed else P.GOLD_LIGHT,
                 stroke_width=0.5, opacity=0.35)]


def window_bar_pictures():
    for face in ("normal", "pushed"):
        pushed = face == "pushed"
        dy = 1 if pushed else 0
        d = Defs()
        body = wood_button(d, 18, 16, pushed)
        body.append(rect(5, 10 + dy, 8, 2, fill=P.GOLD_LIGHT))
        write("other", "winminimise_" + face, 18, 16, body, d)
        d = Defs()
        body = wood_button(d, 18, 16, pushed)
        body.append(path("M 5.5 %s L 12.5 %s M 12.5 %s L 5.5 %s" % (f(4.5 + dy), f(11.5 + dy), f(4.5 + dy),
                                                                   f(11.5 + dy)),
                         stroke=P.GOLD_LIGHT, stroke_width=1.8, stroke_linecap="round"))
        write("other", "winclose_" + face, 18, 16, body, d)
    d = Defs()
    body = [circle(8, 8, 7.4, fill=d.radial("coin", [(0, "#FFF4C0"), (0.6, P.GOLD), (1, P.BRASS)], cx=0.4,
                                             cy=0.35, r=0.7), stroke=P.WOOD_DARK, stroke_width=0.8),
            circle(8, 8, 5.6, fill="none", stroke=P.BRASS, stroke_width=0.6),
            text(8, 11.6, "T", 10, SERIF, P.WOOD_DARK, weight="bold")]
    write("other", "windowicon", 16, 16, body, d)


MENUS = [("file", "File"), ("preferences", "Preferences"), ("help", "Help")]


def menu_pictures():
    for name, caption in MENUS:
        w = int(round(len(caption) * 7.8 + 16))
        for face in ("normal", "open"):
            d = Defs()
            body = []
            if face == "open":
                body.append(rect(0.5, 0.5, w - 1, 17, rx=2.5,
                                 fill=d.linear("open", [(0, P.BRASS), (1, P.WOOD)]), stroke=P.GOLD, stroke_width=0.8))
            body.append(small_caps(w / 2, 13, caption, 11, SERIF,
                                   P.MENU_HIGHLIGHT if face == "open" else P.GOLD_LIGHT, weight="bold"))
            write("other", "menu%s_%s" % (name, face), w, 18, body, d)
    d = Defs()
    write("other", "menumarker", 180, 16, [
        rect(0, 0.5, 180, 15, rx=3, fill=d.linear("mark", [(0, "#C89A48"), (0.5, P.BRASS), (1, "#7A5418")])),
        line(3, 1.2, 177, 1.2, stroke=P.GOLD_LIGHT, stroke_width=0.6, opacity=0.8)], d)
    d = Defs()
    write("other", "menucheck", 10, 10, [
        path("M 1.5 5.5 L 4 8.2 L 8.7 1.8", fill="none", stroke=P.MENU_TEXT, stroke_width=1.8,
             stroke_linecap="round", stroke_linejoin="round")], d)
    d = Defs()
    write("other", "menuarrow", 6, 9, [poly([(0.5, 0.5), (5.5, 4.5), (0.5, 8.5)], fill=P.MENU_TEXT)], d)
    d = Defs()
    write("other", "menuline", 180, 4, [line(4, 1.5, 176, 1.5, stroke=P.BRASS, stroke_width=0.8),
                                        line(4, 2.5, 176, 2.5, stroke="#FFFFFF", stroke_width=0.6, opacity=0.6)], d)


def scroll_bar_pictures():
    """The log's scroll bar: 14 pixels wide; the track stretches in height, the thumb is 16 pixels high."""
    w = 14
    for face in ("normal", "pushed"):
        pushed = face == "pushed"
        for name, up in (("scrollup", True), ("scrolldown", False)):
            d = Defs()
            body = wood_button(d, w, w, pushed)
            dy = 0.8 if pushed else 0
            pts = [(3.5, 9 + dy), (7, 4.5 + dy), (10.5, 9 + dy)] if up else [(3.5, 5 + dy), (7, 9.5 + dy),
                                                                            (10.5, 5 + dy)]
            body.append(poly(pts, fill=P.GOLD_LIGHT, stroke=P.GOLD_LIGHT, stroke_width=0.6, stroke_linejoin="round"))
            write("other", "%s_%s" % (name, face), w, w, body, d)
    d = Defs()
    write("other", "scrolltrack", w, 64, [
        rect(0, 0, w, 64, fill=d.linear("track", [(0, "#2A1A0C"), (0.5, P.WOOD_DARK), (1, "#2A1A0C")], 0, 0, 1, 0)),
        line(7, 0, 7, 64, stroke="#000000", stroke_width=1, opacity=0.35)], d)
    d = Defs()
    body = [rect(1, 0.5, w - 2, 15, rx=3, fill=d.linear("thumb", [(0, P.GOLD_LIGHT), (0.45, P.GOLD), (1, P.BRASS)],
                                                        0, 0, 1, 0), stroke=P.WOOD_DARK, stroke_width=0.8)]
    for y in (5.5, 8, 10.5):
        body.append(line(4.5, y, w - 4.5, y, stroke=P.WOOD, stroke_width=0.7))
    write("other", "scrollthumb", w, 16, body, d)


def name_plates():
    """A player's name plate on his panel: paper with a brass edge and the seat colour at the left; the name
    is written on it in ink."""
    w, h = 140, 16
    for seat, col in P.SEAT_COLOURS.items():
        d = Defs()
        body = [rect(0.5, 0.5, w - 1, h - 1, rx=3, fill=d.linear("paper", [(0, "#FFFDF2"), (1, P.PAPER_DARK)]),
                     stroke=P.BRASS, stroke_width=1),
                path("M 1 3.5 Q 1 1 3.5 1 L 13 1 L 13 15 L 3.5 15 Q 1 15 1 12.5 Z",
                     fill=d.linear("seat", [(0, mix(col, "#FFFFFF", 0.3)), (1, mix(col, "#000000", 0.15))]),
                     stroke=P.INK, stroke_width=0.5),
                line(13, 1, 13, 15, stroke=P.BRASS, stroke_width=0.8)]
        write("other", "nameplate%d" % seat, w, h, body, d)


# ---------------------------------------------------------------------------------------------------------

def print_zones():
    cells = board_geometry()
    print("Board picture %d x %d at (%d, %d) on the 800 x 600 layout; all figures below in board pixels."
          % (BOARD_SIZE, BOARD_SIZE, BOARD_LEFT, BOARD_TOP))
    print("square company group  label(x,y,w,h)            icons(x,y,w,h)            token(x,y)")
    for q in range(1, 46):
        z = square_zones(q, cells)
        if q in SQUARE_GROUP:
            print("%6d %7d %5d  %-25s %-25s (%s, %s)" % (
                q, SQUARE_COMPANY[q], SQUARE_GROUP[q], "(%s)" % ", ".join(f(v) for v in z["label"]),
                "(%s)" % ", ".join(f(v) for v in z["icons"]), f(z["token"][0]), f(z["token"][1])))
    print("group plates (x, y, w, h), name ribbon = top 14 px; slot s picture and count picture:")
    for g in range(1, 9):
        print("  %d %-12s %s  %s" % (g, GROUP_NAMES[g - 1], plate_rect(g), "  ".join(
            "s%d (%s, %s)/(%s, %s)" % (s, f(a[0]), f(a[1]), f(b[0]), f(b[1]))
            for s, (a, b) in enumerate(slot_rects(g)))))
    print("dice cup picture %d x %d at (%d, %d); big dice %d px at %s inside it"
          % (CUP_SIZE, CUP_SIZE, CUP_AT[0], CUP_AT[1], DIE_BIG, DICE_REST))


def main():
    if "--zones" in sys.argv:
        print_zones()
        return
    board_svg()
    prison_picture()
    tokens()
    dice()
    cup_frames()
    icons()
    building_icons()
    count_badges()
    class_pictures()
    main_building_pictures()
    infra_icons()
    owner_labels()
    buttons()
    window_bar_pictures()
    menu_pictures()
    scroll_bar_pictures()
    name_plates()
    print("wrote %d pictures" % len(WRITTEN))


if __name__ == "__main__":
    main()
