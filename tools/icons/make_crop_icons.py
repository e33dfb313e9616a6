#!/usr/bin/env python3
"""Draws the icons of the crop window's control bars: the aspect reset, the
centre crop, the four help-line kinds, the centre mark, the spiral's
mirroring, and the subtitle's box, sizes and positions. Writes the SVG
sources to resources/icons/sources/crop/, renders them with rsvg-convert into
the sizes of the icon theme "silk" and prints the lines of
modules/crop/crop_icons.qrc. Run from the repository root."""
import os
import subprocess

from make_action_icons import ACCENT, DIM, LINE, SIZES, THEME, circle, filled, reset_arrow, stroke, svg, text

SOURCES = "resources/icons/sources/crop"
FRAME = "M3 5h18v14H3z"


def frame_with(lines):
    return stroke(FRAME) + "".join(stroke(d, ACCENT, 1.4) for d in lines)


def spiral():
    # Quarter arcs of shrinking golden cells, from the left edge inwards.
    return stroke(FRAME) + stroke("M3 19a14 14 0 0 1 14-14a4 4 0 0 1 4 4v1.5a5.5 5.5 0 0 1-5.5 5.5"
                                  "a3 3 0 0 1-3-3a1.8 1.8 0 0 1 1.8-1.8", ACCENT, 1.4)


def mirror(vertical):
    if vertical:
        return (stroke("M3 12h18", DIM, 1.2) + filled("M7 10.5h10L12 3.5z", LINE)
                + stroke("M7 13.5h10L12 20.5z", ACCENT, 1.6))
    return (stroke("M12 3v18", DIM, 1.2) + filled("M10.5 7v10L3.5 12z", LINE)
            + stroke("M13.5 7v10l7-5z", ACCENT, 1.6))


def letter(size, y):
    return text(12, y, size, "A")


def icons():
    return {
        "CropFormatReset": reset_arrow(LINE),
        "CropMode_Center": stroke(FRAME) + stroke("M8 9h8v6H8z", DIM, 1.4) + stroke("M12 7v10M6 12h12", ACCENT, 1.4),
        "CropHelplines_None": stroke(FRAME),
        "CropHelplines_GoldenerSchnitt": frame_with(["M9.9 5v14", "M14.1 5v14", "M3 10.3h18", "M3 13.7h18"]),
        "CropHelplines_Drittel": frame_with(["M9 5v14", "M15 5v14", "M3 9.7h18", "M3 14.3h18"]),
        "CropHelplines_GoldenSpiral": spiral(),
        "CropHelpLines_Center": frame_with(["M3 5l18 14", "M21 5L3 19"]) + circle(12, 12, 2.2, ACCENT, width=1.4),
        "CropHelplines_flipX": mirror(False),
        "CropHelplines_flipY": mirror(True),
        "CropTextBackground": filled("M3 5h18v14H3z", "#505050") + stroke(FRAME) + text(12, 16.5, 11, "T"),
        "CropTextSmall": letter(9, 16),
        "CropTextMedium": letter(14, 18),
        "CropTextLarge": letter(21, 20.5),
        "CropTextBottom": stroke(FRAME) + filled("M7 14.5h10v2.5H7z", ACCENT),
        "CropTextTop": stroke(FRAME) + filled("M7 7h10v2.5H7z", ACCENT),
    }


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
            print(f'    <file alias="{size}x{size}/{name}.png">../../resources/icons/silk/{size}x{size}/{name}.png</file>')


if __name__ == "__main__":
    main()
