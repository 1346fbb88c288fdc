#!/usr/bin/env python3
"""Draws the program's icon: a gold coin struck with a serif T, on green baize in a mahogany frame with a brass
rim. Written to data/images/other/icon.svg; the build renders the PNG sizes the desktop needs from it.

The letter is a path, not text, so the icon looks the same whatever fonts the desktop has; the shapes are
bold enough to read at 16 x 16 pixels.

Run from anywhere: python3 scripts/art/icon_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from palette import BAIZE, BAIZE_DARK, BRASS, GOLD, GOLD_LIGHT, WOOD, WOOD_DARK  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "data", "images", "other", "icon.svg")
SIZE = 256


def letter_t(cx, top, height):
    """A serif capital T centred on cx: the bar with bracketed serifs hanging down, the stem with a foot."""
    h = height
    bar_w, bar_h, stem_w = 0.92 * h, 0.17 * h, 0.22 * h
    serif_drop, foot_w, foot_h = 0.16 * h, 0.52 * h, 0.07 * h
    x0, x1 = cx - bar_w / 2, cx + bar_w / 2
    s0, s1 = cx - stem_w / 2, cx + stem_w / 2
    f0, f1 = cx - foot_w / 2, cx + foot_w / 2
    bottom = top + h
    points = [
        (x0, top), (x1, top), (x1, top + bar_h + serif_drop),
        (x1 - 0.05 * h, top + bar_h + serif_drop), (x1 - 0.12 * h, top + bar_h),
        (s1, top + bar_h), (s1, bottom - foot_h - 0.06 * h), (f1, bottom - foot_h), (f1, bottom),
        (f0, bottom), (f0, bottom - foot_h), (s0, bottom - foot_h - 0.06 * h), (s0, top + bar_h),
        (x0 + 0.12 * h, top + bar_h), (x0 + 0.05 * h, top + bar_h + serif_drop), (x0, top + bar_h + serif_drop),
    ]
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points) + " Z"


def icon():
    c = SIZE / 2
    coin_r = 82
    defs = (
        f'<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{WOOD}"/><stop offset="1" stop-color="{WOOD_DARK}"/></linearGradient>'
        f'<linearGradient id="rim" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="0.5" stop-color="{GOLD}"/>'
        f'<stop offset="1" stop-color="{BRASS}"/></linearGradient>'
        f'<radialGradient id="baize" cx="0.5" cy="0.45" r="0.6">'
        f'<stop offset="0" stop-color="{BAIZE}"/><stop offset="1" stop-color="{BAIZE_DARK}"/></radialGradient>'
        f'<radialGradient id="coin" cx="0.4" cy="0.35" r="0.7">'
        f'<stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="0.55" stop-color="{GOLD}"/>'
        f'<stop offset="1" stop-color="{BRASS}"/></radialGradient>'
        f'<radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5">'
        f'<stop offset="0.7" stop-color="#000000" stop-opacity="0.45"/>'
        f'<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>'
    )
    body = [
        f'<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#wood)"/>',
        f'<rect x="12" y="12" width="232" height="232" rx="40" fill="none" stroke="url(#rim)" stroke-width="8"/>',
        f'<rect x="28" y="28" width="200" height="200" rx="26" fill="url(#baize)"/>',
        f'<rect x="28" y="28" width="200" height="200" rx="26" fill="none" stroke="{BRASS}" stroke-width="3"/>',
        f'<circle cx="{c + 4}" cy="{c + 8}" r="{coin_r + 10}" fill="url(#shadow)"/>',
        f'<circle cx="{c}" cy="{c}" r="{coin_r}" fill="url(#coin)" stroke="{BRASS}" stroke-width="5"/>',
        f'<circle cx="{c}" cy="{c}" r="{coin_r - 13}" fill="none" stroke="{BRASS}" stroke-width="3"/>',
        f'<path d="{letter_t(c + 2, c - 44 + 3, 88)}" fill="{GOLD_LIGHT}" opacity="0.8"/>',
        f'<path d="{letter_t(c, c - 44, 88)}" fill="{WOOD_DARK}"/>',
    ]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{SIZE}" '
            f'height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n<defs>{defs}</defs>\n' + "\n".join(body) + "\n</svg>\n")


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(icon())
    print(f"icon written to {OUT}")


if __name__ == "__main__":
    main()
