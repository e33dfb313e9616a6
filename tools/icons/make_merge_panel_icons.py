#!/usr/bin/env python3
"""Draws the HDR merge panel's 16 x 16 theme icons into
resources/icons/silk/16x16/ with the shape helpers of make_kit_icons.py and
prints the qrc lines."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_kit_icons import OUT, disc, render, ring, segment, write_png  # noqa: E402

GREY = (205, 205, 205)
DARK = (70, 70, 70)
GREEN = (120, 190, 110)
RED = (215, 90, 80)
AMBER = (240, 180, 60)
BLUE = (110, 160, 225)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def bars(count):
    """count thin vertical bars of rising height, side by side."""
    layers = []
    gap = 14.0 / count
    for i in range(count):
        x = 1.5 + i * gap
        top = 13.5 - (i + 1) * 11.0 / count
        layers.append((rect(x, top, x + gap * 0.6, 14.0), GREY))
    return layers


def diamond(cx, cy, r):
    return lambda x, y: abs(x - cx) + abs(y - cy) <= r


def play():
    return lambda x, y: 4.0 <= x <= 13.0 and abs(y - 8.0) <= (13.0 - x) * 0.55


ICONS = {
    "HDRProfileSave": [(rect(2, 2, 14, 14), BLUE), (rect(4.5, 2, 11.5, 6.5), GREY), (rect(4, 9, 12, 14), DARK)],
    "HDRProfileDelete": [(segment(3.5, 3.5, 12.5, 12.5, 1.6), RED), (segment(3.5, 12.5, 12.5, 3.5, 1.6), RED)],
    "HDRMode1": [(rect(1.5, 10, 5, 14), GREY), (rect(6.2, 6.5, 9.7, 14), GREY), (rect(11, 3, 14.5, 14), GREY)],
    "HDRMode2": [(lambda x, y: 1.5 <= x <= 14.5 and 14.0 - (x - 1.5) * 0.85 <= y <= 14.0, GREY)],
    "HDRMode_LightProtect": [(disc(8, 8, 3.2), AMBER)] + [
        (segment(8 + 4.6 * c, 8 + 4.6 * s, 8 + 6.6 * c, 8 + 6.6 * s, 0.8), AMBER)
        for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))],
    "HDRFusionSum1": bars(3),
    "HDRFusionSum2": bars(5),
    "HDRFusionSum3": bars(7),
    "HDRFusionSharp": [(diamond(8, 8, 6.5), GREY), (diamond(8, 8, 4.5), DARK)],
    "HDRFusionSharpActive": [(diamond(8, 8, 6.5), AMBER)],
    "DeGhostAutoPlay": [(play(), GREEN)],
    "Reset": [(ring(8, 8, 6.0, 4.2), GREY), (rect(8, 1, 15, 7.5), (0, 0, 0)),
              (lambda x, y: 7.5 <= x <= 12.5 and abs(y - 3.0) <= (12.5 - x) * 0.6, GREY)],
    "KontextMenuToDefault": [(ring(8, 8, 6.0, 4.2), GREEN)],
    "ExposureSeriesInvertOrder": [(segment(5, 2.5, 5, 13.5, 0.9), GREY), (segment(11, 2.5, 11, 13.5, 0.9), GREY),
                                  (lambda x, y: 2 <= y <= 6 and abs(x - 5) <= (y - 2) * 0.8, GREY),
                                  (lambda x, y: 10 <= y <= 14 and abs(x - 11) <= (14 - y) * 0.8, GREY)],
    "TiefenkarteSpeichern": [(lambda x, y: 2 <= x <= 14 and 2 <= y <= 14, DARK),
                             (lambda x, y: 3 <= x <= 13 and 3 + (x - 3) * 0.6 <= y <= 13, GREY)],
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        # Layers in black cut the shapes below them out again.
        pixels = render([(f, c) for f, c in layers if c != (0, 0, 0)])
        for f, c in layers:
            if c == (0, 0, 0):
                cut = render([(f, (255, 255, 255))])
                pixels = [[(p[0], p[1], p[2], p[3] if q[3] == 0 else 0) for p, q in zip(row, crow)]
                          for row, crow in zip(pixels, cut)]
        write_png(os.path.join(OUT, name + ".png"), pixels)
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')
