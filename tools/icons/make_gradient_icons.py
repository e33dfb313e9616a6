#!/usr/bin/env python3
"""Draws the 88 gradient pictures "Gradient01".."Gradient88" (80 x 80, grey,
opaque) into resources/icons/silk/80x80/ and writes resources/gradients.qrc.

They are both the buttons of the gradient choosers and the pictures a
gradient mask is made of: white is the full mask, black none. Eleven rows of
eight, as the choosers show them:

   1 linear, soft, edge to edge          white side: top, top right, right,
   2 linear, hard edge in the middle       bottom right, bottom, bottom left,
   3 graduated: white edge fading out      left, top left (each row)
     by the middle
   4 radial, soft: four sizes, then the same four inverted (dark centre)
   5 radial, hard: four sizes, then inverted
   6 elliptical: wide, tall and the two diagonals soft, then the same hard
   7 angular: sweeps starting top, right, bottom, left; then wedges of
     light towards top, right, bottom, left
   8 diamond: soft large and small, hard large and small, then inverted
   9 bands: horizontal, vertical, falling and rising diagonal, each soft
     then hard
  10 the bands of row 9 inverted (a dark band on white)
  11 light from one side: soft radial from the top-left corner, the top,
     the top-right corner, the right, ... clockwise

Shapes are sampled 4 x 4 per pixel, so hard edges are smooth and the output
is the same on every run; only the standard library is used."""
import math
import os
import struct
import zlib

SIDE = 80
SS = 4
ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "resources")
OUT = os.path.join(ROOT, "icons", "silk", "80x80")
QRC = os.path.join(ROOT, "gradients.qrc")

# Half width of a hard edge, in units of half the picture side.
HARD = 0.035

# White side of the linear rows, clockwise from the top: (dx, dy) with y down.
DIRECTIONS = [(0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1)]


def write_png(path, rows):
    """rows: SIDE lists of SIDE grey levels 0..255, written as 8-bit RGB."""
    raw = b"".join(b"\x00" + bytes(v for level in row for v in (level, level, level)) for row in rows)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIDE, SIDE, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    temporary = path + ".part"
    with open(temporary, "wb") as f:
        f.write(png)
    os.replace(temporary, path)


def render(shade):
    """shade(u, v) -> 0..1 over u, v in -1..1 (v down), averaged per pixel."""
    rows = []
    for py in range(SIDE):
        row = []
        for px in range(SIDE):
            total = 0.0
            for sy in range(SS):
                v = (py + (sy + 0.5) / SS) / SIDE * 2 - 1
                for sx in range(SS):
                    u = (px + (sx + 0.5) / SS) / SIDE * 2 - 1
                    total += min(1.0, max(0.0, shade(u, v)))
            row.append(int(total / (SS * SS) * 255 + 0.5))
        rows.append(row)
    return rows


# ---- Profiles: distance -> level ----

def soft_fall(t):
    """1 at t <= 0 down to 0 at t >= 1 along half a cosine."""
    t = min(1.0, max(0.0, t))
    return 0.5 + 0.5 * math.cos(math.pi * t)


def hard_fall(t, edge):
    """1 inside the edge, 0 outside, with a short linear step across it."""
    return min(1.0, max(0.0, (edge - t) / (2 * HARD) + 0.5))


def inverted(shade):
    return lambda u, v: 1.0 - shade(u, v)


# ---- Shapes ----

def along(direction):
    """Position 0..1 along a direction, 1 at the picture's farthest point."""
    dx, dy = direction
    reach = abs(dx) + abs(dy)
    return lambda u, v: (u * dx + v * dy) / reach * 0.5 + 0.5


def linear_soft(direction):
    return along(direction)


def linear_hard(direction):
    t = along(direction)
    return lambda u, v: 1.0 - hard_fall(t(u, v), 0.5)


def graduated(direction):
    t = along(direction)
    return lambda u, v: (t(u, v) - 0.5) * 2


def radial_soft(radius, cx=0.0, cy=0.0):
    return lambda u, v: soft_fall(math.hypot(u - cx, v - cy) / radius)


def radial_hard(radius):
    return lambda u, v: hard_fall(math.hypot(u, v), radius)


def rotated(u, v, degrees):
    a = math.radians(degrees)
    return u * math.cos(a) + v * math.sin(a), -u * math.sin(a) + v * math.cos(a)


def ellipse_distance(a, b, degrees):
    def distance(u, v):
        x, y = rotated(u, v, degrees)
        return math.hypot(x / a, y / b)
    return distance


def elliptical_soft(a, b, degrees):
    d = ellipse_distance(a, b, degrees)
    return lambda u, v: soft_fall(d(u, v))


def elliptical_hard(a, b, degrees):
    d = ellipse_distance(a, b, degrees)
    return lambda u, v: hard_fall(d(u, v), 0.8)


def clockwise_angle(u, v, start):
    """Angle 0..1 of a full turn, clockwise from the start direction."""
    angle = math.atan2(u, -v) - math.atan2(start[0], -start[1])
    return (angle / (2 * math.pi)) % 1.0


def sweep(start):
    return lambda u, v: clockwise_angle(u, v, start)


def wedge(direction):
    def shade(u, v):
        turn = clockwise_angle(u, v, direction)
        return 1.0 - 2 * min(turn, 1.0 - turn)
    return shade


def diamond_soft(radius):
    # A flat core keeps the diamond's corners from melting into a star.
    return lambda u, v: soft_fall(((abs(u) + abs(v)) / radius - 0.35) / 0.65)


def diamond_hard(radius):
    return lambda u, v: hard_fall(abs(u) + abs(v), radius)


BAND_AXES = [
    lambda u, v: abs(v),                    # horizontal band
    lambda u, v: abs(u),                    # vertical band
    lambda u, v: abs(u - v) / math.sqrt(2),  # falling diagonal
    lambda u, v: abs(u + v) / math.sqrt(2),  # rising diagonal
]


def band_soft(axis):
    return lambda u, v: soft_fall(axis(u, v) / 0.6)


def band_hard(axis):
    return lambda u, v: hard_fall(axis(u, v), 0.3)


def bands():
    shapes = []
    for axis in BAND_AXES:
        shapes += [band_soft(axis), band_hard(axis)]
    return shapes


def gradients():
    """The 88 shades in chooser order."""
    shapes = [linear_soft(d) for d in DIRECTIONS]
    shapes += [linear_hard(d) for d in DIRECTIONS]
    shapes += [graduated(d) for d in DIRECTIONS]
    soft = [radial_soft(r) for r in (0.45, 0.7, 1.0, 1.4)]
    shapes += soft + [inverted(s) for s in soft]
    hard = [radial_hard(r) for r in (0.3, 0.5, 0.7, 0.9)]
    shapes += hard + [inverted(s) for s in hard]
    axes = [(1.0, 0.55, 0), (0.55, 1.0, 0), (1.2, 0.5, 45), (1.2, 0.5, -45)]
    shapes += [elliptical_soft(*a) for a in axes] + [elliptical_hard(*a) for a in axes]
    sides = [(0, -1), (1, 0), (0, 1), (-1, 0)]
    shapes += [sweep(s) for s in sides] + [wedge(s) for s in sides]
    diamonds = [diamond_soft(1.4), diamond_soft(0.8), diamond_hard(0.9), diamond_hard(0.5)]
    shapes += diamonds + [inverted(s) for s in diamonds]
    shapes += bands()
    shapes += [inverted(s) for s in bands()]
    shapes += [radial_soft(1.6, *centre) for centre in
               [(-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]]
    assert len(shapes) == 88
    return shapes


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    lines = ['<!DOCTYPE RCC>', '<!-- Gradient pictures: tools/icons/make_gradient_icons.py -->',
             '<RCC version="1.0">', '  <qresource prefix="/icons/silk">']
    for number, shade in enumerate(gradients(), start=1):
        name = f"Gradient{number:02d}"
        write_png(os.path.join(OUT, name + ".png"), render(shade))
        lines.append(f'    <file alias="80x80/{name}.png">icons/silk/80x80/{name}.png</file>')
    lines += ["  </qresource>", "</RCC>", ""]
    with open(QRC + ".part", "w") as f:
        f.write("\n".join(lines))
    os.replace(QRC + ".part", QRC)
