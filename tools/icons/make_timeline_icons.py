#!/usr/bin/env python3
"""Draws the undo timeline's 16 x 16 theme icons (load a point, edit its
note, delete it) into resources/icons/silk/16x16/ and prints their qrc
lines. Uses the shapes and the renderer of make_kit_icons."""
import os

from make_kit_icons import OUT, render, ring, segment, write_png

GREY = (200, 200, 200)
ACCENT = (232, 168, 48)
GREEN = (110, 190, 110)
RED = (215, 80, 70)


def back_arrow():
    """A curved arrow turning back to the left: return to this point."""
    arc = lambda x, y: ring(8, 9, 6, 4.4)(x, y) and not (y > 9 and x < 8)
    return [(arc, GREEN), (segment(2.6, 9.5, 0.6, 12.8, 1.0), GREEN), (segment(2.6, 9.5, 5.8, 11.8, 1.0), GREEN)]


def pencil():
    return [(segment(4, 12, 12.5, 3.5, 1.6), ACCENT), (segment(12.5, 3.5, 14, 2, 1.6), RED),
            (segment(2.2, 13.8, 4, 12, 0.8), GREY), (segment(2, 15, 14, 15, 0.5), GREY)]


ICONS = {
    "TimelineLoad": back_arrow(),
    "TimelineEdit": pencil(),
    "TimelineDelete": [(segment(3.5, 3.5, 12.5, 12.5, 1.3), RED), (segment(3.5, 12.5, 12.5, 3.5, 1.3), RED)],
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')
