#!/usr/bin/env python3
"""Draws the pictures of the program's shell: the main menu, the dialog frame textures and ornaments,
the buttons (normal, pushed and disabled faces), check boxes and choice medallions, and the illustrations
of the event screens. Every picture is SVG, drawn for the 800 x 600 layout; the program scales it.

Run from anywhere: python3 scripts/art/shell_art.py  (writes under data/images/)
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import (BAIZE, BAIZE_DARK, BRASS, FALL, GOLD, GOLD_LIGHT, INK, PAPER, PAPER_DARK, RISE, SERIF,  # noqa: E402
                     WOOD, WOOD_DARK)

# Qt's SVG renderer takes one family name, not a list: the first of the palette's serif families.
SERIF = SERIF.split(",")[0].strip()

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
IMAGES = os.path.join(ROOT, "data", "images")


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" '
            f'height="{height}" viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(name, text):
    path = os.path.join(IMAGES, name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>'


def grain(rnd, width, y0, y1, count, colours, period=None, amp=(0.6, 2.4), widths=(0.4, 1.6)):
    """Wood grain: gently waving lines across the width. With a period equal to the width they tile."""
    period = period or width
    out = []
    for _ in range(count):
        y = rnd.uniform(y0, y1)
        a = rnd.uniform(*amp)
        phase = rnd.uniform(0, 2 * math.pi)
        waves = rnd.choice([1, 2])
        pts = []
        steps = 16
        for i in range(steps + 1):
            x = width * i / steps
            pts.append((x, y + a * math.sin(2 * math.pi * waves * x / period + phase)))
        d = f"M{pts[0][0]:.1f},{pts[0][1]:.2f}" + "".join(f" L{x:.1f},{yy:.2f}" for x, yy in pts[1:])
        colour, opacity = rnd.choice(colours)
        out.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-opacity="{opacity}" '
                   f'stroke-width="{rnd.uniform(*widths):.2f}"/>')
    return "".join(out)


# ---------------------------------------------------------------- textures and ornaments

def wood_tile():
    rnd = random.Random(11)
    body = f'<rect width="160" height="160" fill="{WOOD}"/>'
    body += grain(rnd, 160, 2, 158, 46, [("#3B2412", 0.35), ("#2A190C", 0.25), ("#7A5230", 0.35), ("#8C6238", 0.2)])
    write("forms/wood", svg(160, 160, body))


def paper_tile():
    rnd = random.Random(5)
    body = f'<rect width="200" height="200" fill="{PAPER}"/>'
    for _ in range(140):
        x, y = rnd.uniform(3, 197), rnd.uniform(3, 197)
        body += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rnd.uniform(0.3, 1.1):.2f}" fill="{rnd.choice(["#E8D9AE", "#D9C592", "#FFFFFF"])}" '
                 f'fill-opacity="{rnd.uniform(0.25, 0.6):.2f}"/>')
    for _ in range(18):
        x, y = rnd.uniform(10, 180), rnd.uniform(10, 190)
        body += (f'<path d="M{x:.1f},{y:.1f} q{rnd.uniform(3, 8):.1f},{rnd.uniform(-2, 2):.1f} {rnd.uniform(8, 16):.1f},{rnd.uniform(-1, 1):.1f}" '
                 f'fill="none" stroke="#D8C593" stroke-opacity="0.35" stroke-width="0.4"/>')
    write("forms/paper", svg(200, 200, body))


def corner():
    """A brass corner ornament for the top left corner of a paper panel (the program turns it)."""
    defs = linear("b", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, BRASS, 1)], 0, 0, 1, 1)
    body = (f'<path d="M2,2 L26,2 L26,5 L8,5 Q5,5 5,8 L5,26 L2,26 Z" fill="url(#b)" stroke="#7A5418" stroke-width="0.6"/>'
            f'<path d="M9,9 C15,9 17,12 15,15 C13,17 10,15 12,13" fill="none" stroke="url(#b)" stroke-width="1.6" stroke-linecap="round"/>'
            f'<circle cx="9" cy="9" r="1.8" fill="{GOLD_LIGHT}" stroke="#7A5418" stroke-width="0.5"/>')
    write("other/corner", svg(28, 28, body, defs))


# ---------------------------------------------------------------- buttons

def plate(name, w, h, state, inlay=None):
    """An engraved brass plate with screws at its ends; an inlay colour lays a band of enamel along its foot."""
    r = h * 0.22
    if state == "normal":
        face = [(0, GOLD_LIGHT, 1), (0.45, GOLD, 1), (0.55, "#D4A646", 1), (1, BRASS, 1)]
        edge, screw, screw_hi, shadow_op = "#4A2E14", "#9C7224", GOLD_LIGHT, 0.45
    elif state == "pushed":
        face = [(0, "#9C7224", 1), (0.25, BRASS, 1), (0.8, "#D2A447", 1), (1, "#E0B65A", 1)]
        edge, screw, screw_hi, shadow_op = "#3B2412", "#80601E", "#D8B463", 0.15
    else:
        face = [(0, "#E6DFCF", 1), (0.5, "#CFC6B2", 1), (1, "#B3A994", 1)]
        edge, screw, screw_hi, shadow_op = "#8A7F6C", "#A39A86", "#EDE7DA", 0.2
    dy = 1.5 if state == "pushed" else 0
    defs = linear("f", face) + linear("hi", [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)])
    body = ""
    # A soft drop shadow under the plate; the pushed plate sits lower and casts almost none.
    body += f'<rect x="2" y="{3 + dy:.1f}" width="{w - 4}" height="{h - 4}" rx="{r:.1f}" fill="#000000" fill-opacity="{shadow_op}"/>'
    body += f'<rect x="1" y="{1 + dy:.1f}" width="{w - 2}" height="{h - 4}" rx="{r:.1f}" fill="url(#f)" stroke="{edge}" stroke-width="1.4"/>'
    if state != "pushed":
        body += f'<rect x="3" y="{2.5 + dy:.1f}" width="{w - 6}" height="{(h - 4) * 0.42:.1f}" rx="{r * 0.8:.1f}" fill="url(#hi)"/>'
    else:
        body += f'<rect x="2" y="{2 + dy:.1f}" width="{w - 4}" height="3" rx="1.5" fill="#3B2412" fill-opacity="0.35"/>'
    # The engraved inner border: a dark line with a light line under it.
    ins = 4.5
    body += (f'<rect x="{ins}" y="{ins + dy:.1f}" width="{w - 2 * ins}" height="{h - 4 - 2 * ins + 1:.1f}" rx="{r * 0.6:.1f}" '
             f'fill="none" stroke="{edge}" stroke-opacity="0.55" stroke-width="0.8"/>')
    body += (f'<rect x="{ins + 0.8}" y="{ins + 0.8 + dy:.1f}" width="{w - 2 * ins - 1.6}" height="{h - 4 - 2 * ins - 0.6:.1f}" rx="{r * 0.55:.1f}" '
             f'fill="none" stroke="#FFF4C8" stroke-opacity="0.45" stroke-width="0.6"/>')
    if inlay:
        colour = "#B3A994" if state == "disabled" else inlay
        body += (f'<rect x="{ins + 10}" y="{h - 4 - ins - 3.2 + dy:.1f}" width="{w - 2 * ins - 20}" height="2.6" rx="1.3" '
                 f'fill="{colour}" stroke="{edge}" stroke-opacity="0.5" stroke-width="0.5"/>')
    # Screws.
    cy = (h - 4) / 2 + 1 + dy
    sr = min(3.2, h * 0.08)
    for cx in (ins + 6 + sr, w - ins - 6 - sr):
        body += (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{sr:.1f}" fill="{screw}" stroke="{edge}" stroke-width="0.6"/>'
                 f'<circle cx="{cx - sr * 0.3:.1f}" cy="{cy - sr * 0.3:.1f}" r="{sr * 0.45:.1f}" fill="{screw_hi}" fill-opacity="0.7"/>'
                 f'<path d="M{cx - sr * 0.7:.1f},{cy + sr * 0.5:.1f} L{cx + sr * 0.7:.1f},{cy - sr * 0.5:.1f}" stroke="{edge}" stroke-width="0.8"/>')
    write(f"buttons/{name}_{state}", svg(w, h, body, defs))


def check(state, disabled):
    rim = "#A39A86" if disabled else BRASS
    paper = "#E9E2D0" if disabled else "#FFFDF2"
    defs = linear("r", [(0, "#F6DC8C" if not disabled else "#EDE7DA", 1), (1, rim, 1)], 0, 0, 1, 1)
    body = (f'<rect x="1" y="1" width="16" height="16" rx="3" fill="url(#r)" stroke="#5A3A1E" stroke-opacity="{0.4 if disabled else 0.9}" stroke-width="0.8"/>'
            f'<rect x="3.5" y="3.5" width="11" height="11" rx="1.5" fill="{paper}" stroke="#5A3A1E" stroke-opacity="0.5" stroke-width="0.6"/>'
            f'<rect x="3.5" y="3.5" width="11" height="2" rx="1" fill="#3B2412" fill-opacity="0.12"/>')
    if state == "on":
        ink = "#9C917C" if disabled else BAIZE_DARK
        body += (f'<path d="M5,9.4 L7.9,12.4 L14.6,3.2" fill="none" stroke="{ink}" stroke-width="2.4" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>')
    write(f"buttons/check_{state}{'_disabled' if disabled else ''}", svg(18, 18, body, defs))


def choice(state):
    defs = (radial("m", [(0, GOLD_LIGHT, 1), (0.7, GOLD, 1), (1, BRASS, 1)], 0.4, 0.35, 0.65)
            + radial("j", [(0, "#7FC79F", 1), (0.5, BAIZE, 1), (1, BAIZE_DARK, 1)], 0.4, 0.35, 0.6))
    body = (f'<circle cx="12" cy="12.5" r="10.5" fill="#000000" fill-opacity="0.25"/>'
            f'<circle cx="12" cy="12" r="10.5" fill="url(#m)" stroke="#5A3A1E" stroke-width="0.9"/>'
            f'<circle cx="12" cy="12" r="7" fill="#5A3A1E" fill-opacity="0.25" stroke="#7A5418" stroke-width="0.6"/>')
    if state == "on":
        body += (f'<circle cx="12" cy="12" r="5.6" fill="url(#j)" stroke="{BAIZE_DARK}" stroke-width="0.6"/>'
                 f'<circle cx="10.3" cy="10.2" r="1.6" fill="#FFFFFF" fill-opacity="0.6"/>')
    else:
        body += f'<circle cx="12" cy="12" r="5.6" fill="{PAPER_DARK}" stroke="#7A5418" stroke-width="0.5"/>'
    write(f"buttons/choice_{state}", svg(24, 24, body, defs))


# ---------------------------------------------------------------- the main menu

def skyline(rnd, x0, x1, base, colour, opacity):
    """A city of banks and towers, in silhouette."""
    out = []
    x = x0
    while x < x1:
        w = rnd.uniform(16, 38)
        h = rnd.uniform(40, 150)
        out.append(f'<rect x="{x:.1f}" y="{base - h:.1f}" width="{w:.1f}" height="{h:.1f}"/>')
        if rnd.random() < 0.3:  # a spire or a dome
            if rnd.random() < 0.5:
                out.append(f'<path d="M{x + w / 2 - 3:.1f},{base - h:.1f} L{x + w / 2:.1f},{base - h - 24:.1f} L{x + w / 2 + 3:.1f},{base - h:.1f} Z"/>')
            else:
                out.append(f'<path d="M{x:.1f},{base - h:.1f} A{w / 2:.1f},{w / 2.4:.1f} 0 0 1 {x + w:.1f},{base - h:.1f} Z"/>')
        x += w + rnd.uniform(-4, 3)
    return f'<g fill="{colour}" fill-opacity="{opacity}">' + "".join(out) + "</g>"


def columns(x, y, w, h, colour):
    """A bank's portico: pediment, columns and steps, as an engraving."""
    n = 6
    out = [f'<path d="M{x},{y + 22} L{x + w / 2},{y} L{x + w},{y + 22} Z" fill="none" stroke="{colour}" stroke-width="2"/>',
           f'<rect x="{x}" y="{y + 22}" width="{w}" height="8" fill="none" stroke="{colour}" stroke-width="1.6"/>']
    cw = w / (2 * n - 1)
    for i in range(n):
        cx = x + i * 2 * cw
        out.append(f'<rect x="{cx:.1f}" y="{y + 32}" width="{cw:.1f}" height="{h - 46}" fill="none" stroke="{colour}" stroke-width="1.4"/>')
        for f in range(1, 3):
            out.append(f'<path d="M{cx + f * cw / 3:.1f},{y + 34} L{cx + f * cw / 3:.1f},{y + h - 16}" stroke="{colour}" stroke-width="0.6"/>')
    for s in range(3):
        out.append(f'<rect x="{x - 6 - s * 6}" y="{y + h - 14 + s * 5}" width="{w + 12 + s * 12}" height="5" fill="none" stroke="{colour}" stroke-width="1.2"/>')
    return "".join(out)


def coins(x, y, count, defs_id):
    out = []
    for i in range(count):
        cy = y - i * 5.2
        out.append(f'<ellipse cx="{x}" cy="{cy + 2.2:.1f}" rx="19" ry="6.4" fill="#6E4A12"/>'
                   f'<rect x="{x - 19}" y="{cy - 2:.1f}" width="38" height="4.4" fill="url(#{defs_id})"/>'
                   f'<ellipse cx="{x}" cy="{cy - 2:.1f}" rx="19" ry="6.4" fill="{GOLD}" stroke="#7A5418" stroke-width="0.6"/>')
    top = y - (count - 1) * 5.2 - 2
    out.append(f'<ellipse cx="{x}" cy="{top:.1f}" rx="13" ry="4.2" fill="none" stroke="{GOLD_LIGHT}" stroke-width="0.9"/>')
    return "".join(out)


def menu():
    rnd = random.Random(1931)
    W, H = 800, 600
    defs = (radial("vignette", [(0, "#6B4523", 1), (0.6, WOOD, 1), (1, "#24140A", 1)], 0.5, 0.42, 0.75)
            + linear("rail", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, "#8A6320", 1)])
            + radial("baize", [(0, "#3C8560", 1), (0.55, BAIZE, 1), (1, "#163A28", 1)], 0.5, 0.4, 0.75)
            + linear("title", [(0, "#FFF2C2", 1), (0.45, GOLD_LIGHT, 1), (0.55, GOLD, 1), (1, "#A8761F", 1)])
            + linear("coinside", [(0, "#C99A3A", 1), (1, "#8A6320", 1)])
            + linear("chart", [(0, GOLD, 0.35), (1, GOLD, 0)])
            + linear("glow", [(0, "#000000", 0), (1, "#000000", 0.55)]))
    b = []
    b.append(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
    # Panelled walls: grain, and the raised panels of a boardroom.
    b.append(grain(rnd, W, 0, H, 160, [("#2A190C", 0.28), ("#8C6238", 0.18), ("#3B2412", 0.3)], period=W / 2, amp=(1, 5)))
    for px in (22, 588):
        b.append(f'<rect x="{px}" y="206" width="190" height="368" rx="3" fill="#000000" fill-opacity="0.16" stroke="#24140A" stroke-opacity="0.7" stroke-width="2"/>')
        b.append(f'<rect x="{px + 2}" y="208" width="186" height="364" rx="2" fill="none" stroke="#8C6238" stroke-opacity="0.45" stroke-width="1"/>')
    # Left panel: the bank's portico above a rising chart.
    b.append(f'<g opacity="0.55">{columns(52, 236, 130, 120, GOLD)}</g>')
    pts = [(40, 540), (62, 528), (80, 534), (100, 508), (118, 514), (138, 486), (156, 492), (176, 452), (196, 430)]
    d = "M" + " L".join(f"{x},{y}" for x, y in pts)
    b.append(f'<path d="{d} L196,560 L40,560 Z" fill="url(#chart)"/>')
    b.append(f'<path d="{d}" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2.4" stroke-linejoin="round" opacity="0.9"/>')
    b.append(f'<path d="M186,426 L198,428 L192,439" fill="none" stroke="{GOLD_LIGHT}" stroke-width="2.4" opacity="0.9"/>')
    for gy in range(400, 561, 32):
        b.append(f'<path d="M40,{gy} L196,{gy}" stroke="{GOLD}" stroke-opacity="0.18" stroke-width="0.8"/>')
    b.append(f'<text x="118" y="390" font-family="{SERIF}" font-size="11" letter-spacing="2" fill="{GOLD}" fill-opacity="0.75" text-anchor="middle">EXCHANGE INDEX</text>')
    # Right panel: a share certificate and stacks of gold.
    cx0, cy0 = 612, 232
    b.append(f'<rect x="{cx0}" y="{cy0}" width="142" height="186" rx="2" fill="{PAPER}" fill-opacity="0.9" stroke="{BRASS}" stroke-width="1.5"/>')
    b.append(f'<rect x="{cx0 + 6}" y="{cy0 + 6}" width="130" height="174" fill="none" stroke="{BAIZE}" stroke-width="2.5" stroke-dasharray="1.5,1.8"/>')
    b.append(f'<rect x="{cx0 + 11}" y="{cy0 + 11}" width="120" height="164" fill="none" stroke="{BAIZE}" stroke-width="0.8"/>')
    b.append(f'<text x="{cx0 + 71}" y="{cy0 + 36}" font-family="{SERIF}" font-size="11" font-weight="bold" fill="{BAIZE_DARK}" text-anchor="middle">SHARE</text>')
    b.append(f'<text x="{cx0 + 71}" y="{cy0 + 50}" font-family="{SERIF}" font-size="8" letter-spacing="1" fill="{BAIZE_DARK}" text-anchor="middle">CERTIFICATE</text>')
    # A guilloche rosette.
    rx, ry = cx0 + 71, cy0 + 100
    for k in range(12):
        a = k * 15
        b.append(f'<ellipse cx="{rx}" cy="{ry}" rx="30" ry="11" fill="none" stroke="{BAIZE}" stroke-width="0.6" stroke-opacity="0.8" transform="rotate({a} {rx} {ry})"/>')
    b.append(f'<circle cx="{rx}" cy="{ry}" r="9" fill="{PAPER}" stroke="{BAIZE}" stroke-width="0.8"/>')
    b.append(f'<text x="{rx}" y="{ry + 3.5}" font-family="{SERIF}" font-size="10" font-weight="bold" fill="{BAIZE_DARK}" text-anchor="middle">T</text>')
    for ly in (146, 154, 162):
        b.append(f'<path d="M{cx0 + 24},{cy0 + ly} L{cx0 + 118},{cy0 + ly}" stroke="{BAIZE}" stroke-opacity="0.5" stroke-width="0.7"/>')
    b.append(f'<circle cx="{cx0 + 112}" cy="{cy0 + 160}" r="9" fill="{FALL}" fill-opacity="0.85" stroke="#7A1F2B" stroke-width="0.8"/>')
    b.append(coins(636, 548, 9, "coinside"))
    b.append(coins(682, 552, 13, "coinside"))
    b.append(coins(728, 550, 6, "coinside"))
    # A distant skyline along the bottom.
    b.append(skyline(rnd, 0, W, 600, "#1A0E06", 0.4))
    b.append(f'<rect x="0" y="560" width="{W}" height="40" fill="url(#glow)"/>')
    # Brass rails.
    b.append(f'<rect x="0" y="0" width="{W}" height="6" fill="url(#rail)"/>')
    b.append(f'<rect x="0" y="594" width="{W}" height="6" fill="url(#rail)"/>')
    b.append(f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" fill="none" stroke="#24140A" stroke-width="2"/>')
    # The title cartouche.
    b.append(f'<path d="M130,44 L670,44 L692,106 L670,168 L130,168 L108,106 Z" fill="#24140A" fill-opacity="0.55" stroke="{BRASS}" stroke-width="2.5"/>')
    b.append(f'<path d="M138,51 L662,51 L682,106 L662,161 L138,161 L118,106 Z" fill="none" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="1"/>')
    b.append(f'<text x="402" y="128" font-family="{SERIF}" font-size="68" font-weight="bold" letter-spacing="6" fill="#120904" fill-opacity="0.8" text-anchor="middle">TYCORRA II</text>')
    b.append(f'<text x="400" y="125" font-family="{SERIF}" font-size="68" font-weight="bold" letter-spacing="6" fill="url(#title)" stroke="#7A5418" stroke-width="0.8" text-anchor="middle">TYCORRA II</text>')
    b.append(f'<path d="M170,141 L262,141 M538,141 L630,141" stroke="{GOLD}" stroke-width="1.2"/>')
    b.append(f'<text x="400" y="146" font-family="{SERIF}" font-size="12" letter-spacing="3" fill="{GOLD_LIGHT}" text-anchor="middle">FINANCE · SHARES · PROPERTY</text>')
    for sx in (150, 650):
        b.append(f'<path d="M{sx},106 l8,-8 l8,8 l-8,8 Z" fill="{GOLD}" stroke="#7A5418" stroke-width="0.6"/>')
    b.append(f'<text x="400" y="194" font-family="{SERIF}" font-size="13" font-style="italic" letter-spacing="1" fill="{GOLD}" fill-opacity="0.85" text-anchor="middle">The board game of high finance for two to four players</text>')
    # The baize table that holds the six brass plates.
    b.append(f'<rect x="246" y="218" width="308" height="354" rx="10" fill="#000000" fill-opacity="0.45"/>')
    b.append(f'<rect x="240" y="212" width="320" height="356" rx="10" fill="{WOOD_DARK}" stroke="url(#rail)" stroke-width="4"/>')
    b.append(f'<rect x="252" y="224" width="296" height="332" rx="5" fill="url(#baize)" stroke="#0E2518" stroke-width="1.5"/>')
    b.append(f'<rect x="257" y="229" width="286" height="322" rx="3" fill="none" stroke="{GOLD}" stroke-opacity="0.5" stroke-width="0.8"/>')
    write("other/menu", svg(W, H, "\n".join(b), defs))


# ---------------------------------------------------------------- event screen illustrations

def medallion(inner, defs=""):
    """Every illustration sits in a brass-ringed medallion on paper."""
    base = (radial("bg", [(0, "#FFFDF0", 1), (0.75, PAPER, 1), (1, PAPER_DARK, 1)], 0.45, 0.4, 0.6)
            + linear("ring", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, BRASS, 1)], 0, 0, 1, 1))
    body = (f'<circle cx="105" cy="108" r="98" fill="#000000" fill-opacity="0.22"/>'
            f'<circle cx="105" cy="105" r="98" fill="url(#ring)" stroke="#5A3A1E" stroke-width="1.5"/>'
            f'<circle cx="105" cy="105" r="88" fill="url(#bg)" stroke="#7A5418" stroke-width="1.2"/>'
            f'<circle cx="105" cy="105" r="83" fill="none" stroke="{BRASS}" stroke-opacity="0.6" stroke-width="0.7"/>'
            + inner)
    return svg(210, 210, body, base + defs)


def illustrations():
    write("illustr/el", medallion(
        f'<path d="M105,40 C78,40 62,60 62,82 C62,100 74,110 80,122 L80,136 L130,136 L130,122 C136,110 148,100 148,82 C148,60 132,40 105,40 Z" fill="#FFF4C0" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M90,120 L98,92 L105,104 L112,92 L120,120" fill="none" stroke="{BRASS}" stroke-width="2.4"/>'
        f'<rect x="82" y="138" width="46" height="8" rx="2" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>'
        f'<rect x="84" y="148" width="42" height="8" rx="2" fill="{GOLD}" stroke="{INK}" stroke-width="1.5"/>'
        f'<path d="M92,158 L118,158 L112,166 L98,166 Z" fill="{WOOD}"/>'
        f'<path d="M150,42 L136,72 L148,72 L132,104 L160,64 L148,64 L160,42 Z" fill="{GOLD}" stroke="#7A5418" stroke-width="1.6" stroke-linejoin="round"/>'
        + "".join(f'<path d="M{105 + 60 * math.cos(math.radians(a)):.1f},{84 + 60 * math.sin(math.radians(a)):.1f} L{105 + 72 * math.cos(math.radians(a)):.1f},{84 + 72 * math.sin(math.radians(a)):.1f}" stroke="{GOLD}" stroke-width="3" stroke-linecap="round"/>' for a in (200, 225, 250, 290, 315))))
    write("illustr/h2o", medallion(
        f'<path d="M46,78 L112,78 Q128,78 128,94 L128,110 L112,110 L112,96 L46,96 Z" fill="#B9C2C8" stroke="{INK}" stroke-width="2.5"/>'
        f'<rect x="70" y="62" width="16" height="16" fill="#9AA6AE" stroke="{INK}" stroke-width="2"/>'
        f'<path d="M58,58 L98,58" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        f'<rect x="108" y="110" width="24" height="8" rx="2" fill="#9AA6AE" stroke="{INK}" stroke-width="2"/>'
        f'<path d="M120,126 C112,140 108,148 108,156 C108,166 114,172 120,172 C126,172 132,166 132,156 C132,148 128,140 120,126 Z" fill="{RISE}" stroke="#1F3566" stroke-width="2"/>'
        f'<path d="M114,154 C114,160 117,164 121,165" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="2.2" stroke-linecap="round"/>'
        f'<path d="M60,150 q8,-6 16,0 t16,0 t16,0" fill="none" stroke="{RISE}" stroke-opacity="0.6" stroke-width="2.5"/>'
        f'<path d="M54,164 q8,-6 16,0 t16,0 t16,0" fill="none" stroke="{RISE}" stroke-opacity="0.4" stroke-width="2.5"/>'))
    write("illustr/vacation", medallion(
        f'<circle cx="140" cy="66" r="18" fill="{GOLD}" stroke="#B8652E" stroke-width="1.5"/>'
        f'<path d="M24,130 L186,130 L174,160 Q105,196 36,160 Z" fill="#3F7FB8"/>'
        f'<path d="M36,140 q10,-5 20,0 t20,0 t20,0 t20,0 t20,0 t20,0" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="2"/>'
        f'<path d="M40,160 Q105,118 170,160 Q105,186 40,160 Z" fill="#E8CD8A"/>'
        f'<path d="M86,154 C90,124 92,98 84,72" fill="none" stroke="{WOOD}" stroke-width="6" stroke-linecap="round"/>'
        + "".join(f'<path d="M84,72 Q{84 + dx},{72 + dy - 16} {84 + dx * 2},{72 + dy}" fill="none" stroke="{BAIZE}" stroke-width="7" stroke-linecap="round"/>' for dx, dy in ((-16, 10), (16, 12), (-10, -8), (12, -6), (0, 18)))
        + f'<circle cx="80" cy="80" r="4" fill="{WOOD_DARK}"/><circle cx="89" cy="79" r="4" fill="{WOOD_DARK}"/>'))
    write("illustr/robber", medallion(
        f'<path d="M52,70 Q105,40 158,70 L152,110 Q105,130 58,110 Z" fill="{INK}"/>'
        f'<ellipse cx="82" cy="84" rx="13" ry="8" fill="{PAPER}"/><ellipse cx="128" cy="84" rx="13" ry="8" fill="{PAPER}"/>'
        f'<circle cx="84" cy="84" r="4" fill="{INK}"/><circle cx="130" cy="84" r="4" fill="{INK}"/>'
        f'<path d="M150,74 Q172,68 178,80 M152,80 Q170,86 174,98" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M70,128 Q105,120 140,128 L150,176 Q105,190 60,176 Z" fill="#C8B68A" stroke="{WOOD}" stroke-width="2.5"/>'
        f'<path d="M80,128 Q105,142 130,128" fill="none" stroke="{WOOD}" stroke-width="3"/>'
        f'<text x="105" y="170" font-family="{SERIF}" font-size="30" font-weight="bold" fill="{WOOD_DARK}" text-anchor="middle">$</text>'))
    write("illustr/mayor", medallion(
        f'<ellipse cx="105" cy="118" rx="64" ry="14" fill="{INK}"/>'
        f'<path d="M70,116 L74,46 Q105,38 136,46 L140,116 Q105,126 70,116 Z" fill="#1E140C" stroke="#000000" stroke-width="1.5"/>'
        f'<path d="M72,100 Q105,110 138,100 L139,112 Q105,122 71,112 Z" fill="#7A1F2B"/>'
        f'<path d="M80,54 Q84,76 80,96" fill="none" stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="4"/>'
        f'<path d="M92,140 L105,178 L118,140" fill="#7A1F2B" stroke="#4A1018" stroke-width="1.2"/>'
        f'<circle cx="105" cy="150" r="15" fill="{GOLD}" stroke="#7A5418" stroke-width="1.6"/>'
        f'<path d="M105,140 L108,147 L115,147 L109.5,151.5 L111.5,158.5 L105,154.5 L98.5,158.5 L100.5,151.5 L95,147 L102,147 Z" fill="{GOLD_LIGHT}" stroke="#7A5418" stroke-width="0.8"/>'))
    write("illustr/tycocard", medallion(
        f'<g transform="rotate(-16 105 110)"><rect x="66" y="52" width="68" height="100" rx="6" fill="#7A1F2B" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="72" y="58" width="56" height="88" rx="4" fill="none" stroke="{GOLD}" stroke-width="1.5"/></g>'
        f'<g transform="rotate(10 105 110)"><rect x="72" y="50" width="68" height="100" rx="6" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="78" y="56" width="56" height="88" rx="4" fill="none" stroke="{BRASS}" stroke-width="1.5"/>'
        f'<text x="106" y="118" font-family="{SERIF}" font-size="58" font-weight="bold" fill="{BAIZE_DARK}" text-anchor="middle">?</text></g>'))
    write("illustr/payvisit", medallion(
        f'<path d="M52,104 L105,58 L158,104 Z" fill="#7A1F2B" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<rect x="64" y="104" width="82" height="60" fill="{PAPER_DARK}" stroke="{INK}" stroke-width="2.5"/>'
        f'<rect x="96" y="128" width="20" height="36" fill="{WOOD}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="72" y="114" width="16" height="14" fill="#9CC0DA" stroke="{INK}" stroke-width="1.6"/>'
        f'<rect x="124" y="114" width="16" height="14" fill="#9CC0DA" stroke="{INK}" stroke-width="1.6"/>'
        f'<circle cx="150" cy="150" r="20" fill="{GOLD}" stroke="#7A5418" stroke-width="2"/>'
        f'<text x="150" y="158" font-family="{SERIF}" font-size="22" font-weight="bold" fill="#7A5418" text-anchor="middle">$</text>'))
    write("illustr/dividend", medallion(
        f'<rect x="44" y="54" width="104" height="76" rx="3" fill="{PAPER}" stroke="{BAIZE}" stroke-width="2.5"/>'
        f'<rect x="50" y="60" width="92" height="64" fill="none" stroke="{BAIZE}" stroke-width="1" stroke-dasharray="2,2"/>'
        f'<text x="96" y="82" font-family="{SERIF}" font-size="12" font-weight="bold" fill="{BAIZE_DARK}" text-anchor="middle">DIVIDEND</text>'
        f'<path d="M58,112 L74,104 L88,108 L104,94 L120,98 L136,84" fill="none" stroke="{RISE}" stroke-width="3" stroke-linejoin="round"/>'
        + coins(140, 168, 5, "cs") + coins(102, 172, 3, "cs"),
        linear("cs", [(0, "#C99A3A", 1), (1, "#8A6320", 1)])))
    write("illustr/bonds", medallion(
        f'<circle cx="98" cy="96" r="44" fill="#F3E8C8" stroke="{WOOD}" stroke-width="4"/>'
        f'<circle cx="98" cy="96" r="44" fill="none" stroke="{BRASS}" stroke-width="1.5" stroke-dasharray="6,5"/>'
        + "".join(f'<rect x="{98 + 24 * math.cos(math.radians(a)) - 9:.1f}" y="{96 + 24 * math.sin(math.radians(a)) - 5:.1f}" width="18" height="10" rx="1.5" fill="{PAPER}" stroke="{BAIZE}" stroke-width="1.2" transform="rotate({a + 30} {98 + 24 * math.cos(math.radians(a)):.1f} {96 + 24 * math.sin(math.radians(a)):.1f})"/>' for a in range(0, 360, 60))
        + f'<circle cx="98" cy="96" r="6" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>'
        f'<path d="M142,96 L160,96 L160,120" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M70,140 L60,168 M126,140 L136,168" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
        f'<g transform="rotate(-8 120 160)"><rect x="96" y="146" width="56" height="26" rx="2" fill="{PAPER}" stroke="{BAIZE_DARK}" stroke-width="1.8"/>'
        f'<text x="124" y="164" font-family="{SERIF}" font-size="11" font-weight="bold" fill="{BAIZE_DARK}" text-anchor="middle">BOND</text></g>'))

    write("illustr/forsale", medallion(
        f'<rect x="100" y="96" width="8" height="84" fill="{WOOD}" stroke="{INK}" stroke-width="1.5"/>'
        f'<path d="M62,150 Q105,140 150,150 L150,176 Q105,168 62,176 Z" fill="{BAIZE}" fill-opacity="0.35"/>'
        f'<rect x="50" y="50" width="108" height="56" rx="4" fill="{PAPER}" stroke="#7A1F2B" stroke-width="3"/>'
        f'<rect x="56" y="56" width="96" height="44" rx="2" fill="none" stroke="#7A1F2B" stroke-width="1"/>'
        f'<text x="104" y="76" font-family="{SERIF}" font-size="15" font-weight="bold" fill="#7A1F2B" text-anchor="middle">FOR</text>'
        f'<text x="104" y="95" font-family="{SERIF}" font-size="15" font-weight="bold" fill="#7A1F2B" text-anchor="middle">SALE</text>'
        f'<path d="M64,50 L74,38 M144,50 L134,38" stroke="{INK}" stroke-width="2"/>'
        f'<circle cx="150" cy="150" r="18" fill="{GOLD}" stroke="#7A5418" stroke-width="2"/>'
        f'<text x="150" y="157" font-family="{SERIF}" font-size="20" font-weight="bold" fill="#7A5418" text-anchor="middle">$</text>'))
    write("illustr/judge", medallion(
        f'<g transform="rotate(-35 100 92)"><rect x="60" y="74" width="70" height="34" rx="6" fill="{WOOD}" stroke="{INK}" stroke-width="2.5"/>'
        f'<rect x="72" y="72" width="8" height="38" fill="{GOLD}" stroke="#7A5418" stroke-width="1"/>'
        f'<rect x="110" y="72" width="8" height="38" fill="{GOLD}" stroke="#7A5418" stroke-width="1"/>'
        f'<rect x="91" y="106" width="9" height="62" rx="3" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="2"/></g>'
        f'<rect x="70" y="150" width="84" height="14" rx="3" fill="{WOOD}" stroke="{INK}" stroke-width="2"/>'
        f'<rect x="62" y="162" width="100" height="12" rx="3" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="2"/>'
        f'<path d="M150,70 l6,-12 M160,80 l13,-6 M158,94 l14,2" stroke="{BRASS}" stroke-width="3" stroke-linecap="round"/>'))
    write("illustr/21", medallion(
        f'<g transform="rotate(-10 90 100)"><rect x="48" y="56" width="62" height="88" rx="6" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
        f'<text x="60" y="78" font-family="{SERIF}" font-size="18" font-weight="bold" fill="#7A1F2B">A</text>'
        f'<path d="M79,96 C72,86 64,96 79,110 C94,96 86,86 79,96 Z" fill="#7A1F2B"/></g>'
        f'<rect x="104" y="94" width="50" height="50" rx="9" fill="#FFFDF0" stroke="{INK}" stroke-width="2.5"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="{INK}"/>' for x, y in ((116, 106), (129, 119), (142, 132)))
        + f'<rect x="122" y="132" width="40" height="40" rx="8" fill="#FFFDF0" stroke="{INK}" stroke-width="2.5" transform="rotate(14 142 152)"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="3.8" fill="{INK}" transform="rotate(14 142 152)"/>' for x, y in ((132, 142), (152, 142), (132, 162), (152, 162)))
        + f'<text x="70" y="178" font-family="{SERIF}" font-size="26" font-weight="bold" fill="{BAIZE_DARK}" text-anchor="middle">21</text>'))
    write("illustr/gcoin", medallion(
        f'<ellipse cx="105" cy="112" rx="56" ry="56" fill="#8A6320"/>'
        f'<circle cx="105" cy="105" r="56" fill="url(#cface)" stroke="#7A5418" stroke-width="2.5"/>'
        f'<circle cx="105" cy="105" r="46" fill="none" stroke="#7A5418" stroke-width="1.2" stroke-dasharray="3,3"/>'
        f'<path d="M105,72 L113,95 L137,95 L118,109 L125,132 L105,118 L85,132 L92,109 L73,95 L97,95 Z" fill="{GOLD_LIGHT}" stroke="#7A5418" stroke-width="1.5"/>'
        f'<path d="M70,78 Q80,62 98,58" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>',
        radial("cface", [(0, GOLD_LIGHT, 1), (0.7, GOLD, 1), (1, BRASS, 1)], 0.4, 0.35, 0.7)))

    write("illustr/winner", medallion(
        f'<path d="M70,52 L140,52 L136,96 Q130,124 105,128 Q80,124 74,96 Z" fill="url(#cup)" stroke="#7A5418" stroke-width="2.2"/>'
        f'<path d="M72,60 Q48,60 52,82 Q56,100 78,104" fill="none" stroke="{BRASS}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M138,60 Q162,60 158,82 Q154,100 132,104" fill="none" stroke="{BRASS}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M84,60 Q86,96 100,116" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>'
        f'<rect x="99" y="128" width="12" height="22" fill="{BRASS}" stroke="#7A5418" stroke-width="1.5"/>'
        f'<rect x="80" y="150" width="50" height="10" rx="2" fill="{GOLD}" stroke="#7A5418" stroke-width="1.5"/>'
        f'<rect x="72" y="160" width="66" height="16" rx="3" fill="{WOOD}" stroke="{INK}" stroke-width="1.5"/>'
        f'<rect x="90" y="164" width="30" height="8" fill="{GOLD_LIGHT}" stroke="#7A5418" stroke-width="0.8"/>'
        f'<text x="105" y="96" font-family="{SERIF}" font-size="26" font-weight="bold" fill="#7A5418" text-anchor="middle">1</text>',
        linear("cup", [(0, GOLD_LIGHT, 1), (0.5, GOLD, 1), (1, BRASS, 1)], 0, 0, 1, 0)))


def hall_of_fame():
    """A laurel wreath round a gold star: the hall of fame."""
    defs = (radial("star", [(0, GOLD_LIGHT, 1), (0.6, GOLD, 1), (1, BRASS, 1)], 0.45, 0.4, 0.6)
            + linear("leaf", [(0, "#5E8C4A", 1), (1, BAIZE_DARK, 1)], 0, 0, 1, 1))
    b = []
    # Two branches rise from the ribbon at the bottom and almost meet over the star.
    for start, step, tilt in ((252, -17, 14), (-72, 17, -14)):
        for k in range(9):
            a = math.radians(start + k * step)
            x, y = 60 + 44 * math.cos(a), 62 - 44 * math.sin(a)
            rot = -math.degrees(a) + tilt
            size = 1 - k * 0.045
            b.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{5.4 * size:.1f}" ry="{11.5 * size:.1f}" fill="url(#leaf)" '
                     f'stroke="{BAIZE_DARK}" stroke-width="0.6" transform="rotate({rot:.1f} {x:.1f} {y:.1f})"/>')
    b.append(f'<path d="M38,104 Q60,96 82,104" fill="none" stroke="#7A1F2B" stroke-width="5" stroke-linecap="round"/>')
    pts = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 13
        a = math.radians(-90 + i * 36)
        pts.append(f"{60 + r * math.cos(a):.1f},{60 + r * math.sin(a):.1f}")
    b.append(f'<path d="M{" L".join(pts)} Z" fill="url(#star)" stroke="#7A5418" stroke-width="1.6" stroke-linejoin="round"/>')
    write("other/halloffa", svg(120, 120, "".join(b), defs))


def main():
    for folder in ("buttons", "forms", "illustr", "other"):
        os.makedirs(os.path.join(IMAGES, folder), exist_ok=True)
    wood_tile()
    paper_tile()
    corner()
    for state in ("normal", "pushed", "disabled"):
        plate("plate", 232, 44, state)
        plate("key", 130, 38, state)
    for state in ("on", "off"):
        for disabled in (False, True):
            check(state, disabled)
        choice(state)
    menu()
    hall_of_fame()
    illustrations()
    print("pictures written under", IMAGES)


if __name__ == "__main__":
    main()
