#!/usr/bin/env python3
"""Draws the pictures of the small viewer windows: the two drag-inversion
icons of the panorama viewer (a mouse with crossed arrows, vertical and
horizontal) in the sizes of the icon theme "silk", and the five pictures of
the tone-mapping style question, one landscape rendered in each style's
character (natural, balanced, detailed, dramatic, surreal) at 370 x 250,
in the theme's "pictures" folder. Writes the SVG sources to
resources/icons/sources/viewers/, renders them with rsvg-convert (Debian:
librsvg2-bin) and prints the qrc lines. Run from the repository root."""
import os
import subprocess

from make_action_icons import ACCENT, DIM, LINE, SIZES, THEME, stroke, svg

SOURCES = "resources/icons/sources/viewers"
PICTURES = "pictures"


def mouse():
    return stroke("M9 6.5a3 3 0 0 1 6 0v6a3 3 0 0 1 -6 0z", LINE, 1.5) + stroke("M12 3.5v3.5", DIM, 1.2)


def invert_vertical():
    return (mouse() + stroke("M4.5 9.5v9m-2 -2l2 2l2 -2", ACCENT, 1.6)
            + stroke("M19.5 18.5v-9m-2 2l2 -2l2 2", ACCENT, 1.6))


def invert_horizontal():
    return (mouse() + stroke("M3.5 19.5h7m-2 -2l2 2l-2 2", ACCENT, 1.6)
            + stroke("M20.5 19.5h-7m2 -2l-2 2l2 2", ACCENT, 1.6))


# sky top, sky bottom, sun, far hills, near hills, water, foreground
LOOKS = {
    "TMStyle01": ("#7fa6cf", "#d8e4ee", "#fff4d0", "#8a9aa8", "#5d7356", "#8fb0c8", "#3f4f38"),
    "TMStyle02": ("#5d8fc8", "#e6d6b8", "#ffe7a8", "#7b8c9e", "#56714a", "#7aa3c4", "#34452e"),
    "TMStyle03": ("#4f86c6", "#cfe0ee", "#fff8dc", "#6f8394", "#4e6e3f", "#6d9cc0", "#2c3f25"),
    "TMStyle04": ("#1c2736", "#c8763a", "#ffd27a", "#3b4150", "#27321f", "#5a6474", "#141a10"),
    "TMStyle05": ("#6a2aa8", "#ff9a5a", "#fff06a", "#8a4aa0", "#2e8a5a", "#3ac0d8", "#1a5a3a"),
}


def picture(name):
    top, bottom, sun, far, near, water, front = LOOKS[name]
    detail = name in ("TMStyle03", "TMStyle04")
    body = [
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        '<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75">'
        '<stop offset="0.6" stop-color="#000" stop-opacity="0"/>'
        f'<stop offset="1" stop-color="#000" stop-opacity="{0.55 if name == "TMStyle04" else 0.15}"/>'
        '</radialGradient></defs>',
        '<rect width="370" height="250" fill="url(#sky)"/>',
        f'<circle cx="270" cy="70" r="{34 if name == "TMStyle05" else 24}" fill="{sun}" opacity="0.95"/>',
        f'<path d="M0 150 L60 95 L110 130 L170 70 L240 135 L290 105 L370 150 V170 H0Z" fill="{far}"/>',
        f'<path d="M0 170 L80 130 L150 160 L230 120 L300 155 L370 140 V180 H0Z" fill="{near}"/>',
        f'<rect y="178" width="370" height="40" fill="{water}"/>',
        f'<path d="M0 218 Q90 200 185 214 T370 210 V250 H0Z" fill="{front}"/>',
        f'<path d="M60 218 v-38 M60 186 l-14 10 M60 194 l14 -9" stroke="{front}" stroke-width="4" fill="none"/>',
        f'<circle cx="60" cy="176" r="16" fill="{front}"/>',
    ]
    if detail:
        body += [f'<path d="M{x} {135 + (x * 7) % 20} l6 -9" stroke="#ffffff" stroke-opacity="0.35" '
                 'stroke-width="1"/>' for x in range(10, 360, 14)]
        body += [f'<path d="M{x} 190 h{8 + x % 9}" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1"/>'
                 for x in range(5, 360, 23)]
    body.append('<rect width="370" height="250" fill="url(#vig)"/>')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="370" height="250" viewBox="0 0 370 250">\n  '
            + "\n  ".join(body) + "\n</svg>\n")


def main():
    os.makedirs(SOURCES, exist_ok=True)
    lines = []
    for name, body in (("MouseInvertVertikal", invert_vertical()), ("MouseInvertHorizontal", invert_horizontal())):
        source = os.path.join(SOURCES, name + ".svg")
        with open(source, "w") as out:
            out.write(svg(body))
        for n in SIZES:
            folder = os.path.join(THEME, f"{n}x{n}")
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), source, "-o",
                            os.path.join(folder, name + ".png")], check=True)
            if n > 16:
                lines.append(f'    <file alias="{n}x{n}/{name}.png">icons/silk/{n}x{n}/{name}.png</file>')
    for name in LOOKS:
        source = os.path.join(SOURCES, name + ".svg")
        with open(source, "w") as out:
            out.write(picture(name))
        folder = os.path.join(THEME, PICTURES)
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", "370", "-h", "250", source, "-o", os.path.join(folder, name + ".png")],
                       check=True)
        lines.append(f'    <file alias="{PICTURES}/{name}.png">icons/silk/{PICTURES}/{name}.png</file>')
    print("\n".join(lines))


if __name__ == "__main__":
    main()
