#!/usr/bin/env python3
"""Draws the icons of the history viewer's age filter: a calendar sheet with
the number of days it reaches back ("HistoryDays_1" today, 7, 30, 90, 365,
and "HistoryDays_all" with an endless loop). Writes the SVG sources to
resources/icons/sources/history/, renders them with rsvg-convert into the
sizes of the icon theme "silk" and prints the lines of
modules/viewers/history_view.qrc. Run from the repository root."""
import os
import subprocess

from make_action_icons import ACCENT, DIM, LINE, SIZES, THEME, filled, stroke, svg, text

SOURCES = "resources/icons/sources/history"


def calendar(content, size):
    """A sheet with two rings and a coloured head; content is the day count."""
    sheet = (filled("M3 5.5h18v4H3z", ACCENT) + stroke("M3 5.5h18v15.5H3z", LINE, 1.5)
             + stroke("M7.5 3v4M16.5 3v4", DIM, 1.6))
    return sheet + text(12, 19, size, content, LINE)


def endless():
    sheet = (filled("M3 5.5h18v4H3z", ACCENT) + stroke("M3 5.5h18v15.5H3z", LINE, 1.5)
             + stroke("M7.5 3v4M16.5 3v4", DIM, 1.6))
    loop = stroke("M12 15.3c-1.6-2.1-5-2.1-5 0s3.4 2.1 5 0s5-2.1 5 0s-3.4 2.1-5 0", LINE, 1.5)
    return sheet + loop


def icons():
    return {
        "HistoryDays_1": calendar("1", 9),
        "HistoryDays_7": calendar("7", 9),
        "HistoryDays_30": calendar("30", 8.5),
        "HistoryDays_90": calendar("90", 8.5),
        "HistoryDays_365": calendar("365", 7),
        "HistoryDays_all": endless(),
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
