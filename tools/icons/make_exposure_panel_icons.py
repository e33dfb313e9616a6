#!/usr/bin/env python3
"""Draws the exposure panel's 16 x 16 theme icons (weight presets, master
modes, analysis, per-exposure buttons) into resources/icons/silk/16x16/ and
prints their qrc lines. Uses the shapes and the renderer of make_kit_icons."""
import os

from make_kit_icons import OUT, disc, render, ring, segment, write_png

GREY = (200, 200, 200)
DIM = (120, 120, 120)
ACCENT = (232, 168, 48)
GREEN = (110, 190, 110)
RED = (215, 80, 70)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def bars(heights, colour=GREY, marked=None):
    """Five bars from the bottom; heights in pixels; `marked` bar in the accent colour."""
    layers = []
    for i, h in enumerate(heights):
        x0 = 1 + i * 3
        layers.append((rect(x0, 15 - h, x0 + 1.9, 15), ACCENT if i == marked else colour))
    return layers


def master_mode(position, adaptive):
    """Five exposures dark to bright; the chosen one ringed (adaptive) or boxed (by count)."""
    layers = []
    for i in range(5):
        shade = 60 + i * 45
        layers.append((disc(2 + i * 3, 8, 1.2), (shade, shade, shade)))
    cx = 2 + position * 3
    if adaptive:
        layers.append((ring(cx, 8, 2.9, 2.0), ACCENT))
    else:
        layers.append((lambda x, y: (abs(x - cx) <= 2.6 and abs(y - 8) <= 2.6) and not
                       (abs(x - cx) <= 1.8 and abs(y - 8) <= 1.8), ACCENT))
    return layers


def arrow_right(y, colour):
    return [(segment(2, y, 12, y, 1.0), colour), (segment(12.5, y, 9, y - 3.5, 1.0), colour),
            (segment(12.5, y, 9, y + 3.5, 1.0), colour)]


def star(cx, cy, r):
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


ICONS = {
    "HDRPresetEqual": bars([8, 8, 8, 8, 8]),
    "HDRPresetMaster": bars([3, 6, 13, 6, 3], marked=2),
    "HDRPresetDarks": bars([13, 10, 7, 4, 2]),
    "HDRPresetMidtones": bars([4, 10, 13, 10, 4]),
    "HDRPresetLights": bars([2, 4, 7, 10, 13]),
    "MasterMode01": master_mode(1, True),
    "MasterMode02": master_mode(2, True),
    "MasterMode03": master_mode(3, True),
    "MasterMode04": master_mode(1, False),
    "MasterMode05": master_mode(2, False),
    "MasterMode06": master_mode(3, False),
    "SmartHDR_Reset": [(lambda x, y: ring(8, 8.5, 6, 4.2)(x, y) and not (x > 8 and y < 8.5), GREY),
                       (segment(8, 2.5, 11, 0.5, 1.0), GREY), (segment(8, 2.5, 11, 5, 1.0), GREY)],
    "SmartHDR_Analyze": [(ring(6.5, 6.5, 5.0, 3.2), GREY), (segment(10.0, 10.0, 14.2, 14.2, 1.4), GREY),
                         (rect(4.5, 6, 5.5, 8), ACCENT), (rect(6, 4.5, 7, 8), ACCENT), (rect(7.5, 5.5, 8.5, 8), ACCENT)],
    "ExposureSetMaster": [(star(8, 8.5, 7), ACCENT)],
    "ExposureDelete": [(segment(3.5, 3.5, 12.5, 12.5, 1.3), RED), (segment(3.5, 12.5, 12.5, 3.5, 1.3), RED)],
    "SP_Transfer_Image": [(rect(1, 2, 8, 7), DIM), (disc(3.3, 3.8, 0.9), ACCENT)] + arrow_right(11.5, GREEN),
    "SP_Transfer_Mask": [(rect(1, 2, 8, 7), DIM), (rect(1, 2, 4.5, 7), GREY)] + arrow_right(11.5, GREEN),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')
