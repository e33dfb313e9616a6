#!/usr/bin/env python3
"""Draws the icons of the photo styles in the presets dock: the five built-in
styles as small landscapes in their character (clean, deep, fine, grunge,
soft), the five user styles as a person with the style's number, each also
with the mark of a user's own version ("_modified"), and the icons of the
show-values toggle, the neutral values, save and factory settings. Writes the
SVG sources to resources/icons/sources/styles/, renders them with
rsvg-convert into the sizes of the icon theme "silk" and prints the lines of
gui/panels/presets/photo_styles.qrc. Run from the repository root."""
import os
import subprocess

from make_action_icons import ACCENT, BLUE, DIM, GREEN, LINE, SIZES, THEME, disk, dot, filled, reset_arrow, stroke, svg, text

SOURCES = "resources/icons/sources/styles"


def landscape(sky, hill, sun=ACCENT, edge=LINE, extra=""):
    """A framed picture: sky, a mountain and a sun; extra is drawn over it."""
    return (filled("M2.5 4.5h19v15h-19z", sky) + dot(16.5, 8.5, 2.2, sun)
            + filled("M2.5 19.5v-5l5-6l4 4.5l3-3l7 6.5v3z", hill) + extra
            + stroke("M2.5 4.5h19v15h-19z", edge, 1.4))


def hatch():
    return "".join(stroke(f"M{x} 19l{2.5} -4", "#e8e8e8", 0.55) for x in (4, 6, 8, 10, 12, 14, 16, 18))


def speckle():
    spots = [(4, 6), (7, 9), (11, 6.5), (5, 13), (9, 15), (13, 12), (17, 16), (19, 12), (14, 17), (7, 17.5),
             (19.5, 6.5), (10, 10.5)]
    cracks = stroke("M3.5 11l3 1.5l2-2l3 2.5", "#2a2018", 0.7) + stroke("M14 18.5l2-3l3 .5", "#2a2018", 0.7)
    return "".join(dot(x, y, 0.7, "#d8c8a0") for x, y in spots) + cracks


def person(digit):
    return (stroke("M1.5 21c0-3.5 1.8-5.5 4.5-5.5s4.5 2 4.5 5.5", DIM, 1.6) + dot(6, 11.5, 2.6, DIM)
            + dot(15.5, 10.5, 7.5, ACCENT) + text(15.5, 15, 13, str(digit), "#1c2030"))


def modified_mark():
    """A pencil on a green disc in the lower right corner."""
    return (dot(18.5, 18.5, 5, GREEN) + stroke("M15.8 21.2l.6-2.2l3.8-3.8l1.6 1.6l-3.8 3.8z", "#1c2030", 1.2))


def sliders(knobs):
    out = ""
    for row, knob in zip((6, 12, 18), knobs):
        out += stroke(f"M3 {row}h18", DIM, 1.6) + dot(knob, row, 2.4, LINE)
    return out


def icons():
    i = {
        "TMStyleMode01": landscape("#8fb8e8", "#e6e9ef", edge="#c8d8f0"),
        "TMStyleMode02": landscape("#142040", "#2c2c3c", sun="#ffd060",
                                   extra=stroke("M2.5 14.5l5-6l4 4.5l3-3l7 6.5", ACCENT, 1.3)),
        "TMStyleMode03": landscape("#6f8fb8", "#5a6478", extra=hatch()),
        "TMStyleMode04": landscape("#7a6048", "#4a3a2c", sun="#c89048", edge="#b8a080", extra=speckle()),
        "TMStyleMode05": ('<circle cx="16.5" cy="8.5" r="6" fill="#ffe0b0" fill-opacity="0.55"/>'
                          + landscape("#f0c8c0", "#d8a8b8", sun="#fff0d0", edge="#f0e0e0")),
    }
    for n in range(1, 6):
        i[f"TMStyleModeUser0{n}"] = person(n)
    for name in list(i):
        i[name + "_modified"] = i[name] + modified_mark()
    i["TMStyleValues"] = sliders((8, 15, 10)) + stroke("M15 21l3 2l3-2", ACCENT, 1.4)
    i["TMStyleValuesOpen"] = sliders((8, 15, 10)) + stroke("M15 3l3-2l3 2", ACCENT, 1.4)
    i["TMStyleRuvazodValues"] = stroke("M12 2.5v19", ACCENT, 1.2) + sliders((12, 12, 12))
    i["TMStyleSave"] = disk(BLUE)
    i["TMStyleToDefault"] = reset_arrow(GREEN)
    return i


def main():
    os.makedirs(SOURCES, exist_ok=True)
    for name, body in sorted(icons().items()):
        source = os.path.join(SOURCES, f"{name}.svg")
        with open(source, "w") as f:
            f.write(svg(body))
        for size in SIZES:
            folder = os.path.join(THEME, f"{size}x{size}")
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), source, "-o",
                            os.path.join(folder, f"{name}.png")], check=True)
            print(f'    <file alias="{size}x{size}/{name}.png">../../../resources/icons/silk/{size}x{size}/{name}.png</file>')


if __name__ == "__main__":
    main()
