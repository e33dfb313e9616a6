#!/usr/bin/env python3
"""Draws the 16 x 16 theme icons of the post-processing panel's area tool bar
(the buttons the two modes show, all on and all off) and of the information
assistant's rows into resources/icons/silk/16x16/ and prints their qrc lines.
Uses the shapes and the renderer of make_kit_icons."""
import os

from make_kit_icons import OUT, disc, render, ring, segment, write_png

GREY = (200, 200, 200)
ACCENT = (232, 168, 48)
GREEN = (110, 190, 110)
RED = (215, 80, 70)
BLUE = (90, 150, 230)


def box(x0, y0, x1, y1, colour, w=0.6):
    return [(segment(x0, y0, x1, y0, w), colour), (segment(x0, y1, x1, y1, w), colour),
            (segment(x0, y0, x0, y1, w), colour), (segment(x1, y0, x1, y1, w), colour)]


def lines(colour, count=4, x0=3, x1=13):
    return [(segment(x0, 3.5 + 3 * i, x1, 3.5 + 3 * i, 0.7), colour) for i in range(count)]


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def dots(colour):
    spots = [(4, 4), (10, 3), (7, 8), (12, 9), (4, 11), (9, 13), (13, 13)]
    return [(disc(x, y, 1.1), colour) for x, y in spots]


ICONS = {
    "PPToolbar_Lupe": [(ring(6.5, 6.5, 5, 3.6), GREY), (segment(10, 10, 14.5, 14.5, 1.3), GREY)],
    "PPToolbar_HDRProfile": lines(GREY, 3, 5, 13) + [(disc(3, 3.5, 1), ACCENT), (disc(3, 6.5, 1), ACCENT),
                                                    (disc(3, 9.5, 1), ACCENT)],
    "PPToolbar_HDRAlgorithmus": [(rect(2, 10, 4, 14), GREY), (rect(6, 7, 8, 14), GREY), (rect(10, 4, 12, 14), ACCENT)],
    "PPToolbar_SCA": [(disc(6, 6, 3.6), RED), (disc(10, 6, 3.6), GREEN), (disc(8, 10, 3.6), BLUE)],
    "PPToolbar_ExpertInfo": [(ring(8, 8, 6.5, 5.2), BLUE), (disc(8, 4.8, 1.1), BLUE), (segment(8, 7.5, 8, 11.5, 1.0), BLUE)],
    "PPToolbar_TonemappingList": lines(ACCENT),
    "PPToolbar_EffectList": lines(GREY),
    "PPToolbar_ChoosenEffects": lines(GREY, 3, 6, 14) + [(segment(1.5, 4, 3, 5.5, 0.6), GREEN),
                                                      (segment(3, 5.5, 5, 2, 0.6), GREEN)],
    "PPToolbar_Parameter": [(segment(2, 4, 14, 4, 0.5), GREY), (disc(5, 4, 1.6), ACCENT), (segment(2, 8, 14, 8, 0.5), GREY),
                            (disc(11, 8, 1.6), ACCENT), (segment(2, 12, 14, 12, 0.5), GREY), (disc(7, 12, 1.6), ACCENT)],
    "PPToolbar_Optimize": [(segment(3, 13, 11, 5, 1.1), GREY), (segment(12, 1.5, 12, 5.5, 0.5), ACCENT),
                           (segment(10, 3.5, 14, 3.5, 0.5), ACCENT)],
    "PPToolbar_VirtualDetail": [(ring(8, 8, 6, 4.8), GREY), (ring(8, 8, 3.4, 2.4), ACCENT), (disc(8, 8, 0.9), ACCENT)],
    "PPToolbar_Grain": dots(GREY),
    "PPToolbar_Sensorfehler": box(2, 2, 14, 14, GREY) + [(disc(6, 6, 1.3), ACCENT), (segment(8, 12, 12, 8, 0.6), ACCENT)],
    "FocusPeaking": [(segment(2, 13, 8, 3, 0.8), BLUE), (segment(8, 3, 14, 13, 0.8), BLUE), (segment(4.5, 9, 11.5, 9, 0.5), GREY)],
    "PaintPlus": [(segment(8, 3, 8, 13, 1.1), GREEN), (segment(3, 8, 13, 8, 1.1), GREEN)],
    "PaintMinus": [(segment(3, 8, 13, 8, 1.1), RED)],
    "InfoArea_Fotofilm": box(2, 4, 14, 12, GREY) + [(rect(4, 6, 12, 10), ACCENT)],
    "InfoArea_Optimizer": [(segment(3, 13, 11, 5, 1.1), GREY), (segment(12, 1.5, 12, 5.5, 0.5), ACCENT),
                           (segment(10, 3.5, 14, 3.5, 0.5), ACCENT)],
    "InfoArea_VirtualDetail": [(ring(8, 8, 6, 4.8), GREY), (ring(8, 8, 3.4, 2.4), ACCENT)],
    "InfoArea_Grain": dots(ACCENT),
    "InfoArea_GrainFraktal": [(segment(8, 14, 8, 8, 0.7), ACCENT), (segment(8, 8, 4, 4, 0.6), ACCENT),
                              (segment(8, 8, 12, 4, 0.6), ACCENT), (segment(4, 4, 3, 1.5, 0.5), ACCENT),
                              (segment(12, 4, 13, 1.5, 0.5), ACCENT)],
    "InfoArea_FocusPeaking": [(segment(2, 13, 8, 3, 0.8), BLUE), (segment(8, 3, 14, 13, 0.8), BLUE)],
    "InfoArea_Default": [(segment(4, 4, 12, 12, 1.0), GREY), (segment(4, 12, 12, 4, 1.0), GREY)],
    "InfoArea_Clear": [(segment(4, 4, 12, 12, 1.0), RED), (segment(4, 12, 12, 4, 1.0), RED)],
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')
