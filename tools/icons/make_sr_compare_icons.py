#!/usr/bin/env python3
"""Draws the icons of the super-resolution compare window's top controls: the
four display modes (split with the processed side left or right, side by
side with the processed image left or right; the processed side in the
accent colour), the radar overview, the loupe and the two loupe placements
(centred on the pointer, beside it). Writes the SVG sources to
resources/icons/sources/compare/, renders them with rsvg-convert (Debian:
librsvg2-bin) into the sizes of the icon theme "silk" and writes the qrc file
of the compare window. Run from the repository root."""
import os
import subprocess

from make_action_icons import ACCENT, DIM, LINE, SIZES, THEME, circle, filled, stroke, svg

SOURCES = "resources/icons/sources/compare"
QRC = "modules/compare/compare_window.qrc"


def split(processed_left):
    left = filled("M3 5h9v14H3z", ACCENT) if processed_left else ""
    right = "" if processed_left else filled("M12 5h9v14h-9z", ACCENT)
    return left + right + stroke("M3 5h18v14H3z") + stroke("M12 3v18", LINE, 1.6)


def side_by_side(processed_left):
    a, b = ("M2 7h9v10H2z", "M13 7h9v10h-9z")
    accent, plain = (a, b) if processed_left else (b, a)
    return filled(accent, ACCENT) + stroke(accent, LINE, 1.4) + stroke(plain, LINE, 1.4)


def radar():
    return stroke("M3 5h18v14H3z") + filled("M11 9h6v5h-6z", ACCENT) + stroke("M11 9h6v5h-6z", LINE, 1.2)


def loupe():
    return circle(10, 10, 6) + stroke("M14.5 14.5l6 6", LINE, 2.6) + stroke("M10 7.5v5M7.5 10h5", ACCENT, 1.6)


def loupe_centred():
    return circle(12, 12, 8, DIM, width=1.6) + stroke("M12 8v8M8 12h8", ACCENT, 1.8)


def loupe_beside():
    return (stroke("M4 3l0 10l3-3l2 5l2-1l-2-5h4z", LINE, 1.2, fill=LINE)
            + circle(16.5, 16.5, 5.5, ACCENT, width=1.8))


ICONS = {
    "SRCompare_DisplayType_0": split(True),
    "SRCompare_DisplayType_1": split(False),
    "SRCompare_DisplayType_2": side_by_side(True),
    "SRCompare_DisplayType_3": side_by_side(False),
    "SRCompare_Radar": radar(),
    "SRCompare_Zoom": loupe(),
    "SRCompare_ZoomMode1": loupe_centred(),
    "SRCompare_ZoomMode2": loupe_beside(),
}


def main():
    os.makedirs(SOURCES, exist_ok=True)
    lines = []
    for name, body in ICONS.items():
        source = os.path.join(SOURCES, name + ".svg")
        with open(source, "w") as out:
            out.write(svg(body))
        for n in SIZES:
            folder = os.path.join(THEME, f"{n}x{n}")
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), source, "-o",
                            os.path.join(folder, name + ".png")], check=True)
            lines.append(f'    <file alias="{n}x{n}/{name}.png">../../resources/icons/silk/{n}x{n}/{name}.png</file>')
    with open(QRC, "w") as out:
        out.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/icons/silk">\n'
                  + "\n".join(lines) + "\n  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
