#!/usr/bin/env python3
"""Draws the 16 x 16 theme icons of the compare dock (the four split
directions, plain and with the sides swapped, the swap button, the luminance
switch and its three selections) into resources/icons/silk/16x16/ and prints
their lines for gui/panels/compare_dock.qrc. Uses the shapes and the
renderer of make_kit_icons."""
import os

from make_kit_icons import OUT, render, segment, write_png

FRAME = (200, 200, 200)
DARK = (80, 80, 80)
LIGHT = (175, 175, 175)
ACCENT = (232, 168, 48)
HATCH = (215, 80, 70)


def box(x, y):
    return 1 <= x <= 15 and 2 <= y <= 14


def frame(x, y):
    return box(x, y) and not (2 <= x <= 14 and 3 <= y <= 13)


# Each split: the side of the first picture, and the line.
SPLITS = {
    "Vertikal": (lambda x, y: x < 8, segment(8, 2, 8, 14, 0.7)),
    "Horizontal": (lambda x, y: y < 8, segment(1, 8, 15, 8, 0.7)),
    "Diagonal1": (lambda x, y: x + (y - 2) * 14 / 12 < 15, segment(15, 2, 1, 14, 0.7)),
    "Diagonal2": (lambda x, y: x - (y - 2) * 14 / 12 > 1, segment(1, 2, 15, 14, 0.7)),
}


def split_icon(first, line, swapped):
    a, b = (LIGHT, DARK) if swapped else (DARK, LIGHT)
    return [(box, b), (lambda x, y: box(x, y) and first(x, y), a), (frame, FRAME), (line, ACCENT)]


def ramp_icon(marked):
    """A grey ramp with the marked luminance bands hatched."""
    layers = []
    for i in range(14):
        grey = 40 + i * 15
        layers.append((lambda x, y, i=i: 1 + i <= x < 2 + i and 4 <= y <= 12, (grey, grey, grey)))
    for lo, hi in marked:
        layers.append((lambda x, y, lo=lo, hi=hi: lo <= x <= hi and 4 <= y <= 12 and int(x + y) % 3 == 0, HATCH))
    layers.append((lambda x, y: box(x, y) and not (2 <= x <= 14 and 4 <= y <= 12) and 3 <= y <= 13, FRAME))
    return layers


ICONS = {}
for name, (first, line) in SPLITS.items():
    ICONS["Compare" + name] = split_icon(first, line, False)
    ICONS["Compare" + name + "Flipped"] = split_icon(first, line, True)
ICONS["CompareBufferFlip"] = [
    (segment(3, 5, 13, 5, 0.7), FRAME), (segment(10, 2.5, 13, 5, 0.7), FRAME),
    (segment(3, 11, 13, 11, 0.7), ACCENT), (segment(3, 11, 6, 13.5, 0.7), ACCENT),
]
ICONS["CompareLuminanceSelectOnOff"] = ramp_icon([(1, 15)])
ICONS["CompareLuminanceSelect1"] = ramp_icon([(2, 4), (12, 14)])  # near either threshold
ICONS["CompareLuminanceSelect2"] = ramp_icon([(4, 12)])  # between them
ICONS["CompareLuminanceSelect3"] = ramp_icon([(1, 4), (12, 15)])  # outside them

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">../../resources/icons/silk/16x16/{name}.png</file>')
