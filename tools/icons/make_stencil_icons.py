#!/usr/bin/env python3
"""Draws the 16 x 16 theme icons of the stencil painter (variation view,
corrections on/off, all sources, new correction, recalculate all, delete all,
best match, delete, export, import) into resources/icons/silk/16x16/ and
prints their lines for modules/stencil/stencil_icons.qrc. Uses the shapes and
the renderer of make_kit_icons. A correction is drawn as a solid destination
circle and a dashed source circle."""
import math
import os

from make_kit_icons import OUT, disc, render, ring, segment, write_png

LIGHT = (205, 205, 205)
DIM = (140, 140, 140)
ACCENT = (232, 168, 48)
RED = (215, 80, 70)
GREEN = (110, 190, 110)


def dashed(cx, cy, r_out, r_in):
    """A ring broken into eight dashes."""
    def inside(x, y):
        d2 = (x - cx) ** 2 + (y - cy) ** 2
        if not r_in * r_in <= d2 <= r_out * r_out:
            return False
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 45
        return angle < 26
    return inside


def cross(cx, cy, h, width, colour):
    return [(segment(cx - h, cy - h, cx + h, cy + h, width), colour),
            (segment(cx - h, cy + h, cx + h, cy - h, width), colour)]


def pair(source_colour=DIM, dest_colour=LIGHT):
    """The pair of circles of one correction, source lower left."""
    return [(dashed(5, 11, 3.6, 2.4), source_colour), (segment(7.5, 8.5, 9, 7, 0.6), DIM),
            (ring(11, 5, 3.8, 2.6), dest_colour)]


ICONS = {
    # dust spots stand out on a grey variation map
    "StencilShowVariation": [(lambda x, y: 1 <= x <= 15 and 2 <= y <= 14, (70, 70, 70)),
                             (lambda x, y: 1 <= x <= 15 and 2 <= y <= 14 and (int(x) + int(y)) % 4 == 0, (100, 100, 100)),
                             (disc(5, 6, 1.6), (235, 235, 235)), (disc(11, 10, 1.2), (235, 235, 235))],
    "StencilActive": pair(LIGHT, GREEN),
    "StencilShowSources": [(dashed(4.5, 11.5, 3.2, 2.2), ACCENT), (dashed(11.5, 11.5, 3.2, 2.2), ACCENT),
                           (ring(8, 4.5, 3.2, 2.1), LIGHT)],
    "StencilNew": [(ring(7, 9, 5, 3.7), LIGHT), (segment(13, 1.5, 13, 6.5, 0.8), ACCENT),
                   (segment(10.5, 4, 15.5, 4, 0.8), ACCENT)],
    "StencilRecalcAll": [(lambda x, y: ring(8, 8, 6, 4.7)(x, y) and not (x > 8 and y < 8), LIGHT),
                         (lambda x, y: 8.5 <= x <= 13 and 1 <= y <= 6 and (x - 8.5) >= (y - 1) - 0.5 and y - 1 <= 5 - (x - 8.5) * 0.0, ACCENT)],
    "StencilDeleteAll": pair() + cross(12, 12, 2.5, 0.8, RED),
    "StencilBestMatch": [(ring(8, 8, 6, 4.8), LIGHT), (disc(8, 8, 1.3), ACCENT),
                         (segment(8, 0.5, 8, 3.5, 0.6), LIGHT), (segment(8, 12.5, 8, 15.5, 0.6), LIGHT),
                         (segment(0.5, 8, 3.5, 8, 0.6), LIGHT), (segment(12.5, 8, 15.5, 8, 0.6), LIGHT)],
    "StencilDelete": [(ring(7, 7, 5, 3.8), LIGHT)] + cross(12, 12, 2.5, 0.8, RED),
    "Stencil_Export": pair() + [(segment(9, 13, 15, 13, 0.7), ACCENT), (segment(12.5, 10.5, 15, 13, 0.7), ACCENT),
                                (segment(12.5, 15.5, 15, 13, 0.7), ACCENT)],
    "Stencil_Import": pair() + [(segment(9, 13, 15, 13, 0.7), ACCENT), (segment(11.5, 10.5, 9, 13, 0.7), ACCENT),
                                (segment(11.5, 15.5, 9, 13, 0.7), ACCENT)],
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">../../resources/icons/silk/16x16/{name}.png</file>')
