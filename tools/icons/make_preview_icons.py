#!/usr/bin/env python3
"""Draws the image preview's 16 x 16 theme icons (modes, display switches,
zoom, geometry and alignment commands, weight blending, brush shapes) into
resources/icons/silk/16x16/, and its two pictures, the film strip of a
real-time run and the heat-map scale, into resources/images/. Prints the qrc
lines. Uses the shapes and the renderer of make_kit_icons."""
import math
import os
import struct
import zlib

from make_kit_icons import OUT, disc, render, ring, segment, write_png

IMAGES = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")

GREY = (200, 200, 200)
DIM = (120, 120, 120)
ACCENT = (232, 168, 48)
GREEN = (110, 190, 110)
RED = (215, 80, 70)
BLUE = (90, 130, 220)
OFF = (95, 95, 95)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def frame(x0, y0, x1, y1, w=1.0):
    return lambda x, y: rect(x0, y0, x1, y1)(x, y) and not rect(x0 + w, y0 + w, x1 - w, y1 - w)(x, y)


def polygon(pts):
    def inside(x, y):
        hit = False
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def arrow(x0, y0, x1, y1, colour, w=0.9):
    a = math.atan2(y1 - y0, x1 - x0)
    h = 3.2
    return [(segment(x0, y0, x1, y1, w), colour),
            (segment(x1, y1, x1 - h * math.cos(a - 0.6), y1 - h * math.sin(a - 0.6), w), colour),
            (segment(x1, y1, x1 - h * math.cos(a + 0.6), y1 - h * math.sin(a + 0.6), w), colour)]


def arc_arrow(clockwise, colour):
    def inside(x, y):
        if not ring(8, 8.5, 6, 4.4)(x, y):
            return False
        return (x < 8 or y > 8.5) if clockwise else (x > 8 or y > 8.5)
    tip = (8, 3.2)
    layers = [(inside, colour)]
    if clockwise:
        layers += [(polygon([(8.5, 0.6), (8.5, 5.8), (12, 3.2)]), colour)]
    else:
        layers += [(polygon([(7.5, 0.6), (7.5, 5.8), (4, 3.2)]), colour)]
    del tip
    return layers


def eye(colour, struck):
    layers = [(lambda x, y: ((x - 8) / 7) ** 2 + ((y - 8) / 4.2) ** 2 <= 1 and not
               ((x - 8) / 5.6) ** 2 + ((y - 8) / 3.0) ** 2 <= 1, colour), (disc(8, 8, 2.2), colour)]
    if struck:
        layers.append((segment(2, 14, 14, 2, 0.9), RED))
    return layers


def clock(colour, struck):
    layers = [(ring(8, 8, 7, 5.6), colour), (segment(8, 8, 8, 4, 0.8), colour), (segment(8, 8, 11, 9.5, 0.8), colour)]
    if struck:
        layers.append((segment(2, 14, 14, 2, 0.9), RED))
    return layers


def magnifier(text_layers):
    return [(ring(6.5, 6.5, 5.5, 4.2), GREY), (segment(10.5, 10.5, 14.5, 14.5, 1.3), GREY)] + text_layers


def brush(shape):
    return [(shape, GREY)]


ICONS = {
    "PreviewMode": eye(GREEN, False),
    "PreviewMode_off": eye(OFF, True),
    "RealtimeMode": clock(GREEN, False),
    "RealtimeMode_off": clock(OFF, True),
    "RealtimeModeRefresh": arc_arrow(True, ACCENT),
    "DisplayQuality": [(polygon([(1, 14), (6, 6), (9, 10), (11, 8), (15, 14)]), GREY), (disc(11.5, 4, 1.8), ACCENT)],
    "BorderPixel": [(rect(1, 2, 7.5, 14), BLUE), (rect(8.5, 2, 15, 14), RED), (frame(0.5, 1.5, 15.5, 14.5), GREY)],
    "LuminanceMap": [(rect(1, 2 + i * 2.4, 15, 3.9 + i * 2.4), c) for i, c in
                     enumerate([(220, 60, 50), (235, 170, 40), (120, 200, 80), (60, 170, 220), (70, 80, 200)])],
    "Zoom1to1": magnifier([(rect(4.2, 4, 5.2, 9), ACCENT), (rect(6.2, 5, 6.8, 5.6), ACCENT),
                           (rect(6.2, 7.4, 6.8, 8), ACCENT), (rect(7.8, 4, 8.8, 9), ACCENT)]),
    "ZoomFit2Screen": [(frame(1, 3, 15, 13), GREY)] + arrow(8, 8, 3.2, 5, ACCENT, 0.7) + arrow(8, 8, 12.8, 11, ACCENT, 0.7),
    "Geometrie": [(polygon([(2, 13), (8, 2.5), (14, 13)]), GREY), (polygon([(4.5, 11.8), (8, 5.4), (11.5, 11.8)]), (0, 0, 0))],
    "ImageCrop": [(rect(3, 1, 4.2, 12), GREY), (rect(3, 11, 15, 12.2), GREY), (rect(1, 3, 12, 4.2), GREY),
                  (rect(11, 3, 12.2, 15), GREY)],
    "Mirror": [(polygon([(7, 3), (7, 13), (1, 13)]), GREY), (polygon([(9, 3), (9, 13), (15, 13)]), DIM),
               (rect(7.6, 1, 8.4, 15), ACCENT)],
    "Flip": [(polygon([(3, 7), (13, 7), (13, 1)]), GREY), (polygon([(3, 9), (13, 9), (13, 15)]), DIM),
             (rect(1, 7.6, 15, 8.4), ACCENT)],
    "RotateLeft": arc_arrow(False, GREY),
    "RotateRight": arc_arrow(True, GREY),
    "AlignScroll": arrow(8, 8, 8, 1.5, GREY) + arrow(8, 8, 8, 14.5, GREY) + arrow(8, 8, 1.5, 8, GREY) + arrow(8, 8, 14.5, 8, GREY),
    "AlignRotate": [(ring(8, 8, 6.5, 5.2), GREY), (polygon([(13.5, 4), (15.5, 9), (10.5, 8)]), ACCENT)],
    "AlignZoom": [(frame(1, 1, 15, 15), DIM), (frame(4, 4, 12, 12), GREY), (frame(6.5, 6.5, 9.5, 9.5), ACCENT)],
    "AlignMikro": [(rect(1 + (i % 4) * 4, 1 + (i // 4) * 4, 3 + (i % 4) * 4, 3 + (i // 4) * 4), ACCENT if i in (5, 10) else GREY)
                   for i in range(16)],
    "MergeSliderZero": [(rect(1, 3, 15, 13), DIM), (frame(1, 3, 15, 13), GREY)],
    "MergeSliderRGB": [(rect(1, 3, 5.5, 13), RED), (rect(5.8, 3, 10.2, 13), GREEN), (rect(10.5, 3, 15, 13), BLUE)],
    "BrushTypeCircle": brush(disc(8, 8, 6.5)),
    "BrushTypeSquareSoft": [(rect(2, 2, 14, 14), DIM), (rect(4.5, 4.5, 11.5, 11.5), GREY)],
    "BrushTypeSquareHard": brush(rect(2, 2, 14, 14)),
    "BrushTypeRaute": brush(polygon([(8, 1), (15, 8), (8, 15), (1, 8)])),
    "BrushTypeBlock1": brush(rect(1, 5, 15, 11)),
    "BrushTypeBlock2": brush(rect(5, 1, 11, 15)),
    "BrushTypeStab1": brush(rect(1, 7, 15, 9)),
    "BrushTypeStab2": brush(rect(7, 1, 9, 15)),
    "BrushTypeDreieck1": brush(polygon([(8, 3), (14.5, 13), (1.5, 13)])),
    "BrushTypeDreieck2": brush(polygon([(1.5, 3), (14.5, 3), (8, 13)])),
}


def write_rgba(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(sum((list(p) for p in row), [])) for row in pixels)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def film_strip():
    """A 48 x 22 piece of film: dark base, two rows of sprocket holes; tiles seamlessly."""
    w, h = 48, 22
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            hole = (2 <= y <= 5 or 16 <= y <= 19) and 3 <= (x % 12) <= 8
            if hole:
                row.append((235, 235, 225, 200))
            elif y in (0, h - 1):
                row.append((10, 10, 10, 230))
            else:
                row.append((28, 26, 24, 215))
        rows.append(row)
    return w, h, rows


def heat_colour(t):
    """Blue (cold, dark) over cyan, green and yellow to red (bright)."""
    stops = [(0.0, (40, 40, 200)), (0.25, (40, 190, 230)), (0.5, (60, 200, 70)), (0.75, (240, 220, 40)),
             (1.0, (225, 40, 30))]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            f = (t - t0) / (t1 - t0)
            return tuple(int(c0[k] + (c1[k] - c0[k]) * f + 0.5) for k in range(3))
    return stops[-1][1]


def heat_scale():
    """A 30 x 160 vertical scale, bright at the top, framed, with ticks at quarters."""
    w, h = 30, 160
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if x in (0, w - 1) or y in (0, h - 1):
                row.append((20, 20, 20, 255))
            elif x >= w - 9 and (y - 1) % 39 == 0:
                row.append((250, 250, 250, 255))
            else:
                r, g, b = heat_colour(1.0 - (y - 1) / (h - 3))
                row.append((r, g, b, 255))
        rows.append(row)
    return w, h, rows


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(IMAGES, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')
    for name, (w, h, rows) in {"Filmstreifen": film_strip(), "HeatMapSkala": heat_scale()}.items():
        write_rgba(os.path.join(IMAGES, name + ".png"), w, h, rows)
        print(f'    <file alias="{name}.png">images/{name}.png</file>')
