#!/usr/bin/env python3
"""Draws the 16 x 16 theme icons of the presets dock and its preset boxes
(favourite star, copy, edit, save, search tag, back to default, delete,
gallery, preset combiner, the combine window's icon and plus sign,
add-on tag items) into resources/icons/silk/16x16/
and prints their lines for gui/panels/presets/presets_dock.qrc. Uses the
shapes and the renderer of make_kit_icons."""
import math
import os

from make_kit_icons import OUT, disc, render, ring, segment, write_png

GREY = (200, 200, 200)
DIM = (120, 120, 120)
ACCENT = (232, 168, 48)
GREEN = (110, 190, 110)
RED = (215, 80, 70)
BLUE = (90, 150, 230)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, w=1.0):
    return lambda x, y: rect(x0, y0, x1, y1)(x, y) and not rect(x0 + w, y0 + w, x1 - w, y1 - w)(x, y)


def star(cx, cy, r_out, r_in):
    """A five-pointed star as a polygon test."""
    points = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))

    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def outline(shape, inner):
    return lambda x, y: shape(x, y) and not inner(x, y)


def sheet(colour=GREY):
    """A preset card: a framed picture with a horizon."""
    return [(frame(2, 3, 13, 12), colour), (segment(4, 10, 7, 7, 0.6), colour), (segment(7, 7, 11, 10, 0.6), colour)]


def tag(colour):
    body = lambda x, y: 3 <= x <= 13 and abs(y - 8) <= min(3.5, (x - 3) * 0.9)
    return [(body, colour), (disc(5.6, 8, 1.0), (40, 40, 40))]


ICONS = {
    "PresetFavourite": [(star(8, 8.4, 7.0, 2.9), ACCENT)],
    "PresetFavouriteUnselected": [(outline(star(8, 8.4, 7.0, 2.9), star(8, 8.4, 5.4, 1.9)), DIM)],
    "PresetCopy": [(frame(2, 2, 10, 10), GREY), (frame(6, 6, 14, 14), BLUE)],
    "PresetEdit": [(segment(3.5, 12.5, 12, 4, 1.1), GREY), (disc(12.6, 3.4, 1.4), ACCENT),
                   (segment(2.5, 13.5, 4.5, 13.5, 0.6), GREY)],
    "PresetSave": [(frame(2, 2, 14, 14), GREY), (rect(5, 2, 11, 6), GREY), (rect(5, 10, 11, 14), BLUE)],
    "PresetSearchTag": [(ring(6.5, 6.5, 4.6, 3.2), GREY), (segment(9.8, 9.8, 14, 14, 1.1), ACCENT)],
    "PresetToDefault": [(outline(ring(8, 8, 6.2, 4.6), lambda x, y: x >= 8 and y <= 8), GREY),
                        (lambda x, y: 8 <= x <= 14 and 1 <= y <= 7 and (x - 8) >= (y - 1), GREEN)],
    "PresetDelete": [(segment(4, 4, 12, 12, 1.1), RED), (segment(4, 12, 12, 4, 1.1), RED)],
    "Gallery": [(frame(1, 2, 10, 11), DIM), (frame(3, 4, 12, 13), GREY)] + sheet(GREY)[1:],
    "PresetCombiner": [(frame(1, 1, 8, 8), GREY), (frame(8, 8, 15, 15), GREY),
                       (segment(9.5, 4.5, 14.5, 4.5, 0.7), ACCENT), (segment(12, 2, 12, 7, 0.7), ACCENT)],
    "PresetCombineAdd": [(segment(8, 2.5, 8, 13.5, 1.4), ACCENT), (segment(2.5, 8, 13.5, 8, 1.4), ACCENT)],
    "AddonItem": tag(ACCENT),
    "AddonItemPart": tag(DIM),
}
# The combine window's own icon is the dock's combine button.
ICONS["PresetCombine"] = ICONS["PresetCombiner"]
if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">../../../resources/icons/silk/16x16/{name}.png</file>')
