#!/usr/bin/env python3
"""Draws the widget kit's 16 x 16 theme icons (collapsible arrows, line-edit
search and clear) into resources/icons/silk/16x16/. Shapes are rendered with
4 x 4 supersampling; only the standard library is used."""
import math
import os
import struct
import zlib

SIZE = 16
SS = 4
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "icons", "silk", "16x16")


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(sum((list(p) for p in row), [])) for row in pixels)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(layers):
    """layers: list of (inside(x, y) -> bool, (r, g, b)) painted in order."""
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for inside, colour in layers:
                cover = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS):
                            cover += 1
                alpha = cover / (SS * SS)
                if alpha == 0:
                    continue
                # "over" compositing in straight alpha
                out_a = alpha + a * (1 - alpha)
                r = (colour[0] * alpha + r * a * (1 - alpha)) / out_a
                g = (colour[1] * alpha + g * a * (1 - alpha)) / out_a
                b = (colour[2] * alpha + b * a * (1 - alpha)) / out_a
                a = out_a
            row.append((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(a * 255 + 0.5)))
        pixels.append(row)
    return pixels


def triangle(up):
    def inside(x, y):
        # apex at the centre line, base 10 px wide, 5 px high
        top, bottom = 5.5, 10.5
        t = (y - top) / (bottom - top) if up else (bottom - y) / (bottom - top)
        if not 0 <= t <= 1:
            return False
        return abs(x - 8) <= 5 * t
    return inside


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(x0, y0, x1, y1, half_width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half_width
    return inside


GREY = (200, 200, 200)
CHANGED = (232, 136, 48)
DARK = (90, 90, 90)

ICONS = {
    "CollapsableArrowUp": [(triangle(True), GREY)],
    "CollapsableArrowDown": [(triangle(False), GREY)],
    "CollapsableArrowUp_Changed": [(triangle(True), CHANGED)],
    "CollapsableArrowDown_Changed": [(triangle(False), CHANGED)],
    "LineeditSearch": [(ring(6.5, 6.5, 5.0, 3.2), GREY), (segment(10.0, 10.0, 14.2, 14.2, 1.3), GREY)],
    "LineeditClear": [(disc(8, 8, 6.5), GREY),
                      (segment(5.3, 5.3, 10.7, 10.7, 0.9), DARK),
                      (segment(5.3, 10.7, 10.7, 5.3, 0.9), DARK)],
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
