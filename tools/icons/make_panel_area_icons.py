#!/usr/bin/env python3
"""Draws the 16 x 16 theme icons of the post-processing panel's point of
interest, launcher and plug-in export buttons into resources/icons/silk/16x16/
and prints their qrc lines. Uses the shapes and the renderer of make_kit_icons."""
import os

from make_kit_icons import OUT, disc, render, ring, segment, write_png

GREY = (200, 200, 200)
ACCENT = (232, 168, 48)
GREEN = (110, 190, 110)
RED = (215, 80, 70)
BLUE = (90, 150, 230)


def crosshair(colour):
    return [(ring(8, 8, 6, 4.6), colour), (segment(8, 0.5, 8, 4, 0.6), colour), (segment(8, 12, 8, 15.5, 0.6), colour),
            (segment(0.5, 8, 4, 8, 0.6), colour), (segment(12, 8, 15.5, 8, 0.6), colour), (disc(8, 8, 1.4), colour)]


def window_with(layers):
    """A window frame with a symbol inside: open a module window."""
    frame = [(segment(1.5, 2, 14.5, 2, 0.8), GREY), (segment(1.5, 14, 14.5, 14, 0.6), GREY),
             (segment(1.5, 2, 1.5, 14, 0.6), GREY), (segment(14.5, 2, 14.5, 14, 0.6), GREY)]
    return frame + layers


ICONS = {
    "PointOfInterest": crosshair(ACCENT),
    "POIReset": [(ring(8, 8, 6.5, 5.0), GREY), (segment(4, 4, 12, 12, 0.9), GREY)],
    "POIOnSaveRemove": [(segment(3, 2, 13, 2, 0.8), GREY), (segment(3, 14, 13, 14, 0.8), GREY),
                        (segment(3, 2, 3, 14, 0.8), GREY), (segment(13, 2, 13, 14, 0.8), GREY),
                        (disc(8, 8, 2.2), ACCENT), (segment(4.5, 11.5, 11.5, 4.5, 0.8), RED)],
    "StencilView": [(ring(8, 8, 6.5, 3.0), GREEN), (disc(8, 8, 1.6), GREEN)],
    "CM_open": window_with([(disc(6, 7, 2.4), RED), (disc(10, 7, 2.4), GREEN), (disc(8, 10.5, 2.4), BLUE)]),
    "SP_open": window_with([(segment(4.5, 11.5, 11, 5, 1.2), ACCENT), (disc(4.5, 11.5, 1.5), BLUE)]),
    "SP_optimize": [(segment(8, 1.5, 8, 14.5, 0.7), ACCENT), (segment(1.5, 8, 14.5, 8, 0.7), ACCENT),
                    (segment(3.4, 3.4, 12.6, 12.6, 0.6), ACCENT), (segment(3.4, 12.6, 12.6, 3.4, 0.6), ACCENT),
                    (disc(8, 8, 2.2), GREY)],
    "PluginSendTo": [(segment(2, 8, 12, 8, 1.2), GREEN), (segment(12.5, 8, 8.5, 4, 1.2), GREEN),
                     (segment(12.5, 8, 8.5, 12, 1.2), GREEN)],
    "PluginCancel": [(segment(3.5, 3.5, 12.5, 12.5, 1.3), RED), (segment(3.5, 12.5, 12.5, 3.5, 1.3), RED)],
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')
