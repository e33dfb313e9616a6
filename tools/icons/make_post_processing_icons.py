#!/usr/bin/env python3
"""Draws the 16 x 16 theme icons of the post-processing panel's operator side
(geometry and texture buttons, blend-mode browser, real-time preview, list
filters, layer states, radar compare window) into resources/icons/silk/16x16/
and prints their lines for gui/panels/postprocessing/post_processing_panel.qrc.
Uses the shapes and the renderer of make_kit_icons."""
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


def dashed_box(colour=GREY):
    return [(lambda x, y: frame(2, 3, 14, 13)(x, y) and (int(x) + int(y)) % 3 != 0, colour)]


def digit(n, colour):
    """A digit 1..3 drawn with strokes at the right side."""
    strokes = {
        1: [segment(12, 9, 12, 15, 0.6), segment(10.5, 10.5, 12, 9, 0.6)],
        2: [segment(10, 9, 14, 9, 0.6), segment(14, 9, 14, 12, 0.6), segment(14, 12, 10, 12, 0.6),
            segment(10, 12, 10, 15, 0.6), segment(10, 15, 14, 15, 0.6)],
        3: [segment(10, 9, 14, 9, 0.6), segment(14, 9, 14, 15, 0.6), segment(11, 12, 14, 12, 0.6),
            segment(10, 15, 14, 15, 0.6)],
    }[n]
    return [(s, colour) for s in strokes]


def list_lines(colour=GREY):
    return [(rect(1, 2 + 3 * i, 8, 3 + 3 * i), colour) for i in range(4)]


def importance(level, tm):
    colour = ACCENT if tm else BLUE
    layers = list_lines(DIM)
    if level == 0:
        layers += [(segment(9.5, 12, 14.5, 12, 0.7), colour), (segment(12, 9.5, 12, 14.5, 0.7), colour)]
    else:
        layers += digit(level, colour)
    return layers


def layer_state(level, selective):
    """Two stacked layers; the upper one lighter with the blend level."""
    shade = 110 + level * 30
    layers = [(rect(1, 6, 10, 14), DIM), (rect(5, 2, 14, 10), (shade, shade, shade))]
    if selective:
        layers.append((ring(12, 12, 3.6, 2.4), ACCENT))
    return layers


def texture(dots):
    layers = [(frame(1, 1, 14, 14), GREY)]
    for i in range(dots):
        layers.append((disc(4 + (i % 3) * 4, 4 + (i // 3) * 4, 1.3), ACCENT))
    return layers


ICONS = {
    "HDRBrowser": [(rect(1, 2, 6, 7), GREY), (rect(9, 2, 14, 7), DIM), (rect(1, 9, 6, 14), DIM), (rect(9, 9, 14, 14), GREY)],
    "GeometryEdit": dashed_box() + [(segment(6, 12, 13, 5, 1.0), ACCENT), (disc(13.2, 4.8, 1.2), ACCENT)],
    "GeometryPaste": dashed_box() + [(rect(5, 6, 11, 11), GREY), (frame(7, 4, 13, 9), ACCENT)],
    "GeometryCopy": dashed_box() + [(frame(3, 3, 9, 8), GREY), (frame(7, 7, 13, 12), ACCENT)],
    "GeometryPreset": dashed_box() + [(disc(8, 8, 3.0), ACCENT)],
    "GeometryDelete": dashed_box(DIM) + [(segment(4, 4, 12, 12, 1.1), RED), (segment(4, 12, 12, 4, 1.1), RED)],
    "TextureSelect": texture(3),
    "TextureSelect_050": texture(4),
    "TextureSelect_100": texture(6),
    "TextureSelect_150": texture(9),
    "Play": [(lambda x, y: x >= 4 and abs(y - 8) <= (13 - x) * 0.62, GREEN)],
    "FilterListAllActive": list_lines() + [(segment(9.5, 12, 11.5, 14, 0.8), GREEN), (segment(11.5, 14, 15, 9, 0.8), GREEN)],
    "FilterListAllInActive": list_lines(DIM) + [(segment(10, 10, 14.5, 14.5, 0.8), RED), (segment(10, 14.5, 14.5, 10, 0.8), RED)],
    "FilterList_ImportanceAll": importance(0, False),
    "FilterList_Importance1": importance(1, False),
    "FilterList_Importance2": importance(2, False),
    "FilterList_Importance3": importance(3, False),
    "FilterListTM_ImportanceAll": importance(0, True),
    "FilterListTM_Importance1": importance(1, True),
    "FilterListTM_Importance2": importance(2, True),
    "FilterListTM_Importance3": importance(3, True),
    "Layer_xx_impossible": [(rect(1, 6, 10, 14), DIM), (frame(5, 2, 14, 10), DIM), (segment(3, 13, 13, 3, 0.8), RED)],
    "RadarCompareWindow": [(frame(1, 3, 15, 13), GREY), (rect(8, 3, 8.9, 13), GREY), (ring(5, 8, 2.6, 1.6), ACCENT)],
}
# Category filters of the post-processing list: a tile in the category's
# colour while the category is shown, a dim ring while it is hidden.
CATEGORIES = {
    "Ai": (57, 178, 255), "Mask": (128, 128, 128), "Enhance": (248, 255, 57), "Geometry": (118, 255, 57),
    "Luminance": (57, 255, 211), "Color": (57, 99, 255), "Smooth": (187, 57, 255), "Artistic": (255, 57, 178),
}
for category, colour in CATEGORIES.items():
    ICONS["FilterList%sActive" % category] = [(disc(8, 8, 5.5), colour), (ring(8, 8, 6.5, 5.5), GREY)]
    ICONS["FilterList%sInActive" % category] = [(ring(8, 8, 6.0, 4.8), DIM)]
ICONS["FilterListPanoramaActive"] = [(rect(1, 5, 14, 10), ACCENT), (frame(0, 4, 15, 11), GREY)]
ICONS["FilterListPanoramaInActive"] = [(frame(0, 4, 15, 11), DIM)]


def plus(colour):
    return [(segment(8, 3, 8, 13, 1.2), colour), (segment(3, 8, 13, 8, 1.2), colour)]


def check(colour, dx=0, dy=0):
    return [(segment(3 + dx, 8 + dy, 6 + dx, 11 + dy, 0.9), colour), (segment(6 + dx, 11 + dy, 12 + dx, 4 + dy, 0.9), colour)]


def cross(colour, x0=4, y0=4, x1=12, y1=12):
    return [(segment(x0, y0, x1, y1, 1.0), colour), (segment(x0, y1, x1, y0, 1.0), colour)]


def stack_rows(marked, colour):
    """Four rows of the applied list; the marked ones ticked."""
    layers = []
    for i in range(4):
        y = 2 + 3.5 * i
        layers.append((rect(6, y, 14, y + 1.6), GREY if i in marked else DIM))
        if i in marked:
            layers.append((disc(3, y + 0.8, 1.3), colour))
    return layers


ICONS.update({
    "KontextMenuTMadd": plus(GREEN),
    "KontextMenuInactive": [(frame(2, 2, 14, 14), GREY)] + check(GREEN),
    "KontextMenuActive": [(frame(2, 2, 14, 14), GREY)],
    "KontextMenuDuplicate": [(frame(1, 1, 10, 10), GREY), (frame(5, 5, 14, 14), ACCENT)],
    "KontextMenuTop": [(rect(2, 1, 14, 2.5), GREY), (segment(8, 5, 8, 14, 0.9), ACCENT),
                       (segment(8, 4.5, 4.5, 8, 0.9), ACCENT), (segment(8, 4.5, 11.5, 8, 0.9), ACCENT)],
    "KontextMenuBottom": [(rect(2, 13.5, 14, 15), GREY), (segment(8, 2, 8, 11, 0.9), ACCENT),
                          (segment(8, 11.5, 4.5, 8, 0.9), ACCENT), (segment(8, 11.5, 11.5, 8, 0.9), ACCENT)],
    "KontextMenuDelete": cross(RED),
    "KontextMenuDeleteAll": list_lines(DIM) + cross(RED, 8, 8, 15, 15),
    "StacklistAllActive": stack_rows({0, 1, 2, 3}, GREEN),
    "StacklistUptothis": stack_rows({0, 1, 2}, GREEN),
    "StacklistOnlythis": stack_rows({2}, GREEN),
    "StacklistAllInActive": stack_rows(set(), GREEN) + cross(RED, 1, 5, 5, 11),
    "RadiusDisplay": [(ring(8, 8, 6.5, 5.4), ACCENT), (disc(8, 8, 1.4), GREY)],
    "Copy2Original": [(frame(6, 4, 15, 13), GREY), (segment(1, 8.5, 10, 8.5, 0.9), ACCENT),
                      (segment(10.5, 8.5, 7.5, 5.5, 0.9), ACCENT), (segment(10.5, 8.5, 7.5, 11.5, 0.9), ACCENT)],
    "SP_Transfer_Fusion": [(rect(1, 3, 7, 13), DIM), (rect(9, 3, 15, 13), GREY), (segment(4, 8, 12, 8, 0.9), ACCENT)],
})

for level in range(5):
    name = "Layer_00_normal" if level == 0 else "Layer_%02d_lighten" % level
    ICONS[name] = layer_state(level, False)
    ICONS[name + "+selective"] = layer_state(level, True)

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print(f'    <file alias="16x16/{name}.png">../../../resources/icons/silk/16x16/{name}.png</file>')
