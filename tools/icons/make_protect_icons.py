#!/usr/bin/env python3
"""Draws the pictures of the protect choices (the icons named in
model/protect_masks.cpp, "SharpenProtectMask..."): a 14 x 14 picture inside
the 16 x 16 size of the icon theme "silk". Each shows what it protects: the
colour of skin, sky or foliage, smooth or detailed texture, colours, grey,
a tonal range on a dark-to-light bar, or the part of the frame; the number
at the end of a name (1 light .. 3 intensive) sets how strongly it is drawn,
"Allow" choices get a green tick, two-part choices show both halves.
Writes the SVG sources to resources/icons/sources/protect/ and renders them
with rsvg-convert (Debian: librsvg2-bin). Prints the qrc lines. Run from the
repository root."""
import os
import re
import subprocess

SOURCES = "resources/icons/sources/protect"
THEME = "resources/icons/silk/16x16"

SKIN = "#e8a98a"
SKY = "#5b9bea"
GREEN = "#5fae4f"
SMOOTH = "#b8bcc6"
LINE = "#dcdfe6"
DARK = "#2b2d33"
TICK = "#78c878"


def rect(x, y, w, h, fill, opacity=1.0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" fill-opacity="{opacity}"/>'


def part(kind, level, x, w):
    """One subject drawn into the columns x .. x + w of the 14 x 14 field."""
    o = {0: 0.25, 1: 0.45, 2: 0.72, 3: 0.9, 4: 1.0}.get(level, 1.0)
    if kind == "Skin":
        return rect(x, 1, w, 12, SKIN, o)
    if kind == "Sky":
        return rect(x, 1, w, 12, SKY, o)
    if kind == "Organic":
        return rect(x, 1, w, 12, GREEN, o)
    if kind == "Soft":
        return rect(x, 1, w, 12, SMOOTH, o)
    if kind == "Detail":
        lines = "".join(rect(x + i, 1, 1, 12, LINE, o) for i in range(0, w, 3))
        return rect(x, 1, w, 12, DARK) + lines
    if kind == "Saturation":
        third = w / 3.0
        return (rect(x, 1, third, 12, "#e0604c", o) + rect(x + third, 1, third, 12, "#78c878", o)
                + rect(x + 2 * third, 1, third, 12, "#6aa0f0", o))
    if kind == "Grey":
        return rect(x, 1, w, 12, "#8a8d94", o)
    if kind == "Center":
        r = {1: 2.5, 2: 3.5, 3: 4.5}.get(level, 3.5)
        return rect(x, 1, w, 12, DARK) + f'<circle cx="{x + w / 2}" cy="7" r="{r}" fill="{LINE}"/>'
    if kind == "Border":
        t = {1: 1, 2: 2, 3: 3}.get(level, 2)
        return (rect(x, 1, w, 12, LINE) + rect(x + t, 1 + t, max(w - 2 * t, 1), 12 - 2 * t, DARK))
    if kind in ("Top", "Bottom", "Left", "Right"):
        t = {1: 2, 2: 4, 3: 6}.get(level, 4)
        band = {"Top": (x, 1, w, t), "Bottom": (x, 13 - t, w, t), "Left": (x, 1, t, 12),
                "Right": (x + w - t, 1, t, 12)}[kind]
        return rect(x, 1, w, 12, DARK) + rect(*band, LINE)
    if kind in ("Shadow", "Light"):  # halves of combined choices
        return rect(x, 1, w, 12, "#3a3c42" if kind == "Shadow" else "#e6e6e6", o)
    return rect(x, 1, w, 12, DARK)


def tonal(position, allow):
    """A dark-to-light bar with the protected (or allowed) range marked."""
    gradient = ('<defs><linearGradient id="g"><stop offset="0" stop-color="#101010"/>'
                '<stop offset="1" stop-color="#f4f4f4"/></linearGradient></defs>')
    body = gradient + '<rect x="1" y="4" width="14" height="8" fill="url(#g)"/>'
    colour = TICK if allow else "#f0b03c"
    for p in position:
        body += f'<rect x="{1 + p * 11}" y="2" width="3" height="12" fill="none" stroke="{colour}" stroke-width="1.2"/>'
    return body


TONAL = {"DeepShadow": [0.0], "Shadow": [0.25], "Midtones": [0.5], "Light": [0.75], "HighLight": [1.0],
         "ShadowLight": [0.25, 0.75]}


def picture(name):
    rest = name[len("SharpenProtectMask"):]
    if rest == "None":
        return (f'<circle cx="8" cy="8" r="5.5" fill="none" stroke="{LINE}" stroke-width="1.4"/>'
                f'<path d="M4 12L12 4" stroke="{LINE}" stroke-width="1.4"/>')
    allow = rest.startswith("Allow")
    if allow:
        rest = rest[len("Allow"):]
    m = re.match(r"Soft_(\d+)$", rest)
    if m:
        share = int(m.group(1)) / 100.0
        return rect(1, 1, 14, 14, DARK) + rect(1, 1, 14 * share, 14, SMOOTH)
    m = re.match(r"([A-Za-z]+?)(\d?)$", rest)
    word, level = m.group(1), int(m.group(2) or 0)
    if word in TONAL and level == 0:
        return tonal(TONAL[word], allow)
    words = re.findall(r"[A-Z][a-z]*", word)
    words = ["HighLight" if w == "High" else w for w in words if w != "Light" or "High" not in words]
    if word == "HighLight":
        words = ["HighLight"]
    if len(words) == 1:
        body = part(words[0], level, 1, 14)
    else:
        body = part(words[0], level, 1, 7) + part(words[1], level, 8, 7)
    body = f'<g transform="translate(0 1)">{body}</g>'
    if allow:
        body += f'<path d="M8.5 11l2 2l4-5" fill="none" stroke="{TICK}" stroke-width="1.8"/>'
    return body


def names():
    with open("model/protect_masks.cpp", encoding="utf-8") as f:
        return sorted(set(re.findall(r'"(SharpenProtectMask\w+)"', f.read())))


def main():
    os.makedirs(SOURCES, exist_ok=True)
    for name in names():
        source = os.path.join(SOURCES, f"{name}.svg")
        with open(source, "w") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
                    f'  {picture(name)}\n</svg>\n')
        subprocess.run(["rsvg-convert", "-w", "16", "-h", "16", source, "-o", os.path.join(THEME, f"{name}.png")],
                       check=True)
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')


if __name__ == "__main__":
    main()
