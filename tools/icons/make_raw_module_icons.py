#!/usr/bin/env python3
"""Draws the RAW module window's 16 x 16 theme icons (the category buttons,
the group defaults button, the picker and grid buttons, the profile row, the
preview-mode switch and the protect view) into resources/icons/silk/16x16/ and prints
their qrc lines. Uses the shapes and the renderer of make_kit_icons."""
import math
import os

from make_kit_icons import OUT, disc, render, ring, segment, write_png

GREY = (200, 200, 200)
DARK = (110, 110, 110)
ACCENT = (232, 168, 48)
RED = (215, 80, 70)
GREEN = (110, 190, 110)
BLUE = (90, 130, 220)
CYAN = (90, 200, 210)
YELLOW = (230, 210, 80)
MAGENTA = (200, 100, 200)


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def sector(cx, cy, r, a0, a1):
    """A pie slice from angle a0 to a1 (degrees, counter-clockwise from +x)."""
    def inside(x, y):
        dx, dy = x - cx, cy - y
        if dx * dx + dy * dy > r * r:
            return False
        a = math.degrees(math.atan2(dy, dx)) % 360
        return a0 <= a <= a1
    return inside


def grid4():
    """All categories: four small squares."""
    return [(box(2, 2, 7, 7), GREY), (box(9, 2, 14, 7), GREY), (box(2, 9, 7, 14), GREY), (box(9, 9, 14, 14), GREY)]


def thermometer():
    return [(segment(8, 2.5, 8, 10, 1.6), GREY), (disc(8, 12, 2.8), RED), (segment(8, 6, 8, 11, 0.8), RED)]


def noise():
    dots = [(3, 3), (7, 2), (12, 4), (4, 8), (9, 7), (13, 10), (3, 13), (8, 12), (11, 14), (6, 5)]
    return [(disc(x, y, 1.1), GREY) for x, y in dots]


def balance():
    return [(sector(8, 8, 6.5, 0, 120), RED), (sector(8, 8, 6.5, 120, 240), GREEN),
            (sector(8, 8, 6.5, 240, 360), BLUE)]


def sun():
    rays = [segment(8 + 4.5 * math.cos(a), 8 + 4.5 * math.sin(a), 8 + 7 * math.cos(a), 8 + 7 * math.sin(a), 0.7)
            for a in [i * math.pi / 4 for i in range(8)]]
    return [(disc(8, 8, 3.2), YELLOW)] + [(r, YELLOW) for r in rays]


def detail():
    return [(ring(6.5, 6.5, 5.0, 3.4), GREY), (segment(10.2, 10.2, 14.5, 14.5, 1.3), GREY),
            (segment(4.5, 6.5, 8.5, 6.5, 0.5), GREY), (segment(6.5, 4.5, 6.5, 8.5, 0.5), GREY)]


def colour_filter():
    return [(disc(6, 8, 4.5), RED), (disc(10, 8, 4.5), GREEN)]


def colour():
    return [(disc(8, 5.5, 3.6), RED), (disc(5.5, 10, 3.6), GREEN), (disc(10.5, 10, 3.6), BLUE)]


def palette():
    colours = [RED, ACCENT, YELLOW, GREEN, CYAN, BLUE, MAGENTA, (240, 120, 200)]
    return [(sector(8, 8, 7, i * 45, (i + 1) * 45), c) for i, c in enumerate(colours)] + [(disc(8, 8, 2.2), DARK)]


def distortion():
    """A barrel-shaped frame."""
    def inside(x, y):
        bulge_x = 1.6 * (1 - ((y - 8) / 6.5) ** 2)
        bulge_y = 1.6 * (1 - ((x - 8) / 6.5) ** 2)
        half_w = 5 + bulge_x
        half_h = 5 + bulge_y
        outer = abs(x - 8) <= half_w and abs(y - 8) <= half_h
        inner = abs(x - 8) <= half_w - 1.4 and abs(y - 8) <= half_h - 1.4
        return outer and not inner
    return [(inside, GREY)]


def fx():
    star = []
    for i in range(5):
        a = math.radians(90 + i * 72)
        star.append((segment(8, 8, 8 + 6.5 * math.cos(a), 8 - 6.5 * math.sin(a), 1.0), ACCENT))
    return star + [(disc(8, 8, 2.0), ACCENT)]


def ai():
    return [(ring(8, 8, 6.5, 5.2), GREY), (disc(5.5, 7, 1.2), GREY), (disc(10.5, 7, 1.2), GREY),
            (segment(5.5, 10.5, 10.5, 10.5, 0.6), GREY)]


def general():
    teeth = [segment(8 + 4 * math.cos(a), 8 + 4 * math.sin(a), 8 + 7 * math.cos(a), 8 + 7 * math.sin(a), 1.1)
             for a in [i * math.pi / 3 for i in range(6)]]
    return [(ring(8, 8, 5.2, 2.2), GREY)] + [(t, GREY) for t in teeth]


def to_default():
    """A curved arrow turning back: put the section back to its defaults."""
    arc = lambda x, y: ring(8, 9, 6, 4.4)(x, y) and not (y > 9 and x < 8)
    return [(arc, ACCENT), (segment(2.6, 9.5, 0.6, 12.8, 1.0), ACCENT), (segment(2.6, 9.5, 5.8, 11.8, 1.0), ACCENT)]


def pipette():
    """An eyedropper tilted to the lower left, its tip on a drop."""
    return [(segment(12.5, 3.5, 5.5, 10.5, 1.3), GREY), (segment(10.5, 2.5, 13.5, 5.5, 1.5), DARK),
            (disc(13.2, 2.8, 1.8), DARK), (disc(3.6, 12.4, 1.6), ACCENT)]


def horizon():
    """A tilted line over a level one: straighten the horizon."""
    return [(segment(1.5, 12, 14.5, 12, 0.6), DARK), (segment(2, 10.5, 14, 4.5, 0.9), ACCENT),
            (disc(2, 10.5, 1.4), GREY), (disc(14, 4.5, 1.4), GREY)]


def show_angle():
    """The angle wedge drawn beside the horizon line."""
    wedge = lambda x, y: ring(2.5, 13.5, 11, 9.6)(x, y) and sector(2.5, 13.5, 11.5, 0, 40)(x, y)
    return [(segment(2.5, 13.5, 14, 13.5, 0.6), GREY), (segment(2.5, 13.5, 11.5, 6, 0.6), GREY), (wedge, ACCENT)]


def adjust_grid():
    """A frame with a three by three grid."""
    lines = [segment(1.5, v, 14.5, v, 0.45) for v in (1.5, 6, 10, 14.5)]
    lines += [segment(v, 1.5, v, 14.5, 0.45) for v in (1.5, 6, 10, 14.5)]
    return [(l, GREY) for l in lines]


def page(colour=GREY):
    """A sheet with a folded corner: a profile."""
    outline = lambda x, y: box(3, 1.5, 13, 14.5)(x, y) and not box(4.4, 2.9, 11.6, 13.1)(x, y)
    return [(outline, colour), (segment(5.5, 6, 10.5, 6, 0.5), colour), (segment(5.5, 9, 10.5, 9, 0.5), colour)]


def plus(cx, cy, colour):
    return [(segment(cx - 3, cy, cx + 3, cy, 0.9), colour), (segment(cx, cy - 3, cx, cy + 3, 0.9), colour)]


def profile_new():
    return page() + plus(11.5, 11.5, GREEN)


def profile_new_ext():
    return page() + plus(11.5, 11.5, ACCENT)


def unedited():
    """Back to the untouched values: a circle with a slash."""
    return [(ring(8, 8, 6.5, 5.0), GREY), (segment(3.6, 12.4, 12.4, 3.6, 0.8), GREY)]


def reset_to_profile():
    arc = lambda x, y: ring(8, 9, 6, 4.4)(x, y) and not (y > 9 and x < 8)
    return [(arc, GREY), (segment(2.6, 9.5, 0.6, 12.8, 1.0), GREY), (segment(2.6, 9.5, 5.8, 11.8, 1.0), GREY)]


def save():
    """A floppy disc."""
    body = lambda x, y: box(2, 2, 14, 14)(x, y) and not box(5, 2, 11, 6)(x, y)
    return [(body, BLUE), (box(5.5, 9, 10.5, 13), GREY)]


def auto_profile():
    """A letter A in a frame: the camera's own profile."""
    frame = lambda x, y: box(1.5, 1.5, 14.5, 14.5)(x, y) and not box(2.9, 2.9, 13.1, 13.1)(x, y)
    return [(frame, GREY), (segment(5, 12, 8, 4, 0.8), ACCENT), (segment(8, 4, 11, 12, 0.8), ACCENT),
            (segment(6.2, 9, 9.8, 9, 0.6), ACCENT)]


def profile_activate():
    return page() + [(segment(8.5, 12, 10.5, 14, 0.8), GREEN), (segment(10.5, 14, 14.5, 9, 0.8), GREEN)]


def profile_rename():
    return page() + [(segment(7, 14, 14, 7, 1.0), ACCENT)]


def profile_delete():
    return page() + [(segment(9, 9, 14, 14, 0.8), RED), (segment(14, 9, 9, 14, 0.8), RED)]


def preview_mode(on):
    """A small picture: preview images (on) or the full size (off)."""
    frame = lambda x, y: box(1.5, 3.5, 14.5, 12.5)(x, y) and not box(2.9, 4.9, 13.1, 11.1)(x, y)
    inner = [(box(4.5, 6.5, 8.5, 9.5), ACCENT)] if on else [(box(3.5, 5.5, 12.5, 10.5), DARK)]
    return [(frame, GREY)] + inner


def protect_view():
    """An eye: show the protected area."""
    lid = lambda x, y: ((x - 8) / 6.5) ** 2 + ((y - 8) / 4.0) ** 2 <= 1.0 and ((x - 8) / 5.2) ** 2 + ((y - 8) / 2.8) ** 2 > 1.0
    return [(lid, GREY), (ring(8, 8, 2.2, 0.0), ACCENT)]


ICONS = {
    "Raw_Cat00_All": grid4(),
    "Raw_Cat01_WhiteBalance": thermometer(),
    "Raw_Cat02_DeNoise": noise(),
    "Raw_Cat03_ColorBalance": balance(),
    "Raw_Cat04_Luminance": sun(),
    "Raw_Cat05_Detail": detail(),
    "Raw_Cat06_Color": colour(),
    "Raw_Cat07_Palette": palette(),
    "Raw_Cat08_Verzeichnung": distortion(),
    "Raw_Cat09_General": general(),
    "Raw_Cat10_FX": fx(),
    "Raw_Cat11_Colorfilter": colour_filter(),
    "Raw_Cat12_AI": ai(),
    "RAWToDefault": to_default(),
    "Pipette": pipette(),
    "RAWhorizon": horizon(),
    "RAWShowAngle": show_angle(),
    "RAWadjust_grid": adjust_grid(),
    "RawProfileNew": profile_new(),
    "RawProfileNewExt": profile_new_ext(),
    "RAWunbearbeitet": unedited(),
    "RAWreset": reset_to_profile(),
    "RAWsave": save(),
    "AutoProfile": auto_profile(),
    "RAWProfileActivate": profile_activate(),
    "RAWProfileRename": profile_rename(),
    "RAWProfileDelete": profile_delete(),
    "RAWPreviewMode": preview_mode(True),
    "RAWPreviewMode_off": preview_mode(False),
    "RawAreaProtectView": protect_view(),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">icons/silk/16x16/{name}.png</file>')
