#!/usr/bin/env python3
"""Draws the main window's action icons as small line pictures on a 24 x 24
grid: light strokes for the light-on-dark interface, one accent colour for the
part that tells the actions apart. Writes each picture's SVG source to
resources/icons/sources/actions/<name>.svg and renders it with rsvg-convert
(Debian: librsvg2-bin) into the sizes of the icon theme "silk",
resources/icons/silk/<n>x<n>/<name>.png. Prints the qrc lines of the sizes
above 16. Run from the repository root.

Where the desktop's icon theme has an icon for the same action (open, save,
print, quit, ...), the program takes the desktop's (kit/theme_icons.cpp);
these pictures are its fallback."""
import os
import subprocess

SOURCES = "resources/icons/sources/actions"
THEME = "resources/icons/silk"
SIZES = (16, 24, 32, 48)

LINE = "#dcdfe6"    # strokes
DIM = "#9aa0ad"     # secondary strokes
ACCENT = "#f0b03c"  # the distinguishing part
BLUE = "#6aa0f0"
GREEN = "#78c878"
RED = "#e0604c"

STYLE_SHEET_COLOURS = ["#5d5a6a", "#6d6a4e", "#3e4a5e", "#bfbfbf", "#7a4e3e", "#3e6a52", "#2a2a2a"]


def stroke(d, colour=LINE, width=1.8, fill="none"):
    return (f'<path d="{d}" fill="{fill}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def filled(d, colour):
    return f'<path d="{d}" fill="{colour}"/>'


def circle(cx, cy, r, colour=LINE, fill="none", width=1.8):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{colour}" stroke-width="{width}"/>'


def dot(cx, cy, r, colour):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>'


def text(x, y, size, content, colour=LINE, anchor="middle", weight="bold"):
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" font-weight="{weight}" '
            f'fill="{colour}" text-anchor="{anchor}">{content}</text>')


# ---- pieces -----------------------------------------------------------

def page():
    return stroke("M6 2.5h8l4.5 4.5v14.5H6z") + stroke("M14 2.5V7h4.5", DIM)


def picture(x=3, y=5, w=18, h=14, colour=LINE, sun=True):
    out = stroke(f"M{x} {y}h{w}v{h}H{x}z", colour)
    out += stroke(f"M{x + 1} {y + h - 2}l{w * 0.28:.1f} {-h * 0.36:.1f}l{w * 0.22:.1f} {h * 0.26:.1f}"
                  f"l{w * 0.16:.1f} {-h * 0.16:.1f}l{w * 0.3:.1f} {h * 0.26:.1f}", colour, 1.5)
    if sun:
        out += dot(x + w * 0.72, y + h * 0.3, 1.6, ACCENT)
    return out


def series():
    return (stroke("M2.5 3.5h12v9h-12z", DIM, 1.5) + stroke("M5.5 6.5h12v9h-12z", DIM, 1.5)
            + filled("M8.5 9.5h13v10h-13z", "#00000000") + picture(8.5, 9.5, 13, 10))


def folder(open_=False):
    if open_:
        return stroke("M3 19V6h6l2 2h8v3") + stroke("M3 19l3-8h16l-3 8z", ACCENT)
    return stroke("M3 6h6l2 2h10v11H3z")


def disk(colour=BLUE):
    return (stroke("M4 3.5h12.5l3.5 3.5v13.5H4z") + stroke("M7.5 3.5v5h8v-5", colour)
            + stroke("M7.5 20.5v-6h9v6", DIM, 1.5))


def arrow_down(x, y0, y1, colour=ACCENT):
    return stroke(f"M{x} {y0}V{y1}", colour) + stroke(f"M{x - 3} {y1 - 3}l3 3l3-3", colour)


def arrow_up(x, y0, y1, colour=ACCENT):
    return stroke(f"M{x} {y0}V{y1}", colour) + stroke(f"M{x - 3} {y1 + 3}l3-3l3 3", colour)


def arrow_out(colour=ACCENT):
    return stroke("M13 11l8-8", colour) + stroke("M15.5 3H21v5.5", colour)


def plus(cx, cy, r=3, colour=GREEN):
    return stroke(f"M{cx - r} {cy}h{2 * r}M{cx} {cy - r}v{2 * r}", colour, 2.2)


def minus(cx, cy, r=3, colour=RED):
    return stroke(f"M{cx - r} {cy}h{2 * r}", colour, 2.2)


def badge(cx, cy, content, colour=ACCENT):
    return dot(cx, cy, 5, colour) + text(cx, cy + 3.3, 8.5, content, "#1c2030")


def reset_arrow(colour=ACCENT, cx=12, cy=12, r=8):
    return (stroke(f"M{cx + r} {cy}a{r} {r} 0 1 1-{r * 0.6:.1f}-{r * 0.8:.1f}", colour)
            + stroke(f"M{cx + r * 0.5:.1f} {cy - r - 1.5:.1f}l{r * 0.1:.1f} {r * 0.45:.1f}l{-r * 0.5:.1f} {r * 0.1:.1f}",
                     colour))


def window(x=3, y=4, w=18, h=16, colour=LINE):
    return stroke(f"M{x} {y}h{w}v{h}H{x}z", colour) + stroke(f"M{x} {y + 4}h{w}", colour, 1.5)


def camera(colour=LINE):
    return (stroke("M3 8h4l2-3h6l2 3h4v11H3z", colour) + circle(12, 13, 3.6, ACCENT)
            + dot(18, 10.5, 0.9, DIM))


def palette(colours=(ACCENT, RED, BLUE, GREEN)):
    out = stroke("M12 3a9 9 0 1 0 0 18c1.6 0 2-1.2 1.3-2.3c-.8-1.2 0-2.7 1.5-2.7H17a4 4 0 0 0 4-4"
                 "c0-5-4-9-9-9z")
    for (x, y), c in zip(((7.5, 11), (9.5, 7), (14, 6.5), (17, 9.5)), colours):
        out += dot(x, y, 1.5, c)
    return out


def puzzle(colour=LINE):
    return stroke("M4 8h4a2 2 0 1 1 4 0h4v4a2 2 0 1 1 0 4v4H4v-4a2 2 0 1 0 0-4z", colour)


def curved_back(colour=ACCENT):
    return stroke("M9 5L4.5 9.5L9 14", colour) + stroke("M4.5 9.5H14a5.5 5.5 0 0 1 0 11h-4", colour)


# ---- the pictures -----------------------------------------------------

def icons():
    i = {}
    i["newProject"] = page() + plus(16, 17, 3)
    i["openProject"] = folder(True)
    i["menuProject"] = stroke("M3 8h18v12H3z") + stroke("M8.5 8V5h7v3") + stroke("M3 13h18", ACCENT, 1.5)
    i["saveProject"] = disk()
    i["saveProjectAs"] = disk() + stroke("M14 21l1-3.5l6-6l2.5 2.5l-6 6z", ACCENT, 1.5)
    i["loadImage"] = picture(3, 7, 18, 14) + arrow_down(12, 1.5, 8.5, GREEN)
    i["loadExposureLatitude"] = series() + arrow_down(20, 1, 7, GREEN)
    i["batchbrowser"] = (stroke("M3 3h7.5v7.5H3zM13.5 3H21v7.5h-7.5zM3 13.5h7.5V21H3z")
                         + stroke("M13.5 13.5H21V21h-7.5z", ACCENT))
    i["History"] = (stroke("M4.5 12a7.5 7.5 0 1 0 2.2-5.3", LINE) + stroke("M4 3.5v4h4", LINE)
                    + stroke("M12 8v4.5l3 2", ACCENT))
    i["saveResultImage"] = picture(3, 3, 18, 12) + stroke("M4 21h16", BLUE) + arrow_down(12, 13, 19.5, BLUE)
    i["sendResultImageTo_menu"] = picture(3, 7, 14, 14, sun=False) + arrow_out()
    i["sendResultImageToOrvalo"] = picture(3, 7, 14, 14, sun=False) + arrow_out(GREEN)
    i["exportExposureSeries"] = series() + stroke("M15 6l6-5", ACCENT) + stroke("M17 1h4v4", ACCENT)
    i["ErgebnisbildDrucken"] = (stroke("M7 9V3h10v6") + stroke("M4 9h16v8h-3M7 17H4V9")
                                + stroke("M7 13.5h10V21H7z", ACCENT) + dot(17, 11.5, 0.9, GREEN))
    i["Clipboard"] = (stroke("M8 4H5v17h14V4h-3") + stroke("M8.5 2.5h7v3.5h-7z", ACCENT)
                      + stroke("M8 11h8M8 15h6", DIM, 1.5))
    i["ProgramQuit"] = stroke("M12 3v8", RED, 2.2) + stroke("M7 6.2a7.5 7.5 0 1 0 10 0", LINE, 2)
    i["editExposureLatitude"] = series() + stroke("M3 22h8", ACCENT) + dot(6, 22, 1.6, ACCENT)
    i["editWeightMaps"] = (stroke("M3 5h18v14H3z") + filled("M4 6h8v12H4z", "#e0604c55")
                           + filled("M12 6h8v12h-8z", "#6aa0f055")
                           + stroke("M10 20l8.5-8.5l2 2L12 22H10z", ACCENT, 1.5))
    i["postProcessing"] = (stroke("M3 6h18M3 12h18M3 18h18", DIM, 1.5) + dot(8, 6, 2.2, ACCENT)
                           + dot(15, 12, 2.2, ACCENT) + dot(10, 18, 2.2, ACCENT))
    i["rawdevelopment"] = camera()
    # The batch window's icon and its prepare button.
    i["batch"] = series() + filled("M15.5 14.5l6 3.75l-6 3.75z", GREEN)
    i["rawdevelopmentSmall"] = camera()
    i["RawFormatWindow"] = (stroke("M2.5 5.5h19v13h-19z") + text(12, 15.3, 7.6, "RAW", ACCENT)
                            + stroke("M5 21.5h14", DIM, 1.4))
    i["properties"] = (circle(12, 12, 3.2, ACCENT)
                       + stroke("M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1"
                                "M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1", LINE, 2)
                       + circle(12, 12, 6.3, LINE))
    i["GlobalReset"] = reset_arrow()
    i["GlobalReset_Calc"] = reset_arrow(DIM) + stroke("M9 9h6v6H9z", ACCENT, 1.5)
    i["GlobalReset_Interface"] = reset_arrow(DIM) + window(8, 8.5, 8, 7, ACCENT)
    i["GlobalReset_TMStyle"] = reset_arrow(DIM) + dot(12, 12, 2.6, ACCENT)
    i["ResetWindowPositions"] = (window(5, 5, 14, 14) + stroke("M2 2l3 3M22 2l-3 3M2 22l3-3M22 22l-3-3", ACCENT)
                                 )
    i["UndoSpeichern"] = (stroke("M6 21V3.5", LINE) + stroke("M6 4h11l-2.5 4l2.5 4H6", ACCENT)
                          + plus(17.5, 18, 3))
    i["UndoLaden"] = curved_back()
    for n in range(1, 11):
        i[f"UndoLaden{n:02d}"] = (stroke("M7 4L3.5 7.5L7 11", DIM) + stroke("M3.5 7.5H12", DIM)
                                   + text(15, 21, 12 if n < 10 else 10.5, str(n), ACCENT))
    i["UndoLaden10p"] = (stroke("M7 4L3.5 7.5L7 11", DIM) + stroke("M3.5 7.5H12", DIM)
                         + text(13.5, 21, 10, "10", ACCENT) + text(21, 13, 9, "+", ACCENT))
    i["Timeline"] = (stroke("M2.5 12h19", DIM) + dot(5, 12, 2.2, LINE) + dot(12, 12, 2.2, ACCENT)
                     + dot(19, 12, 2.2, LINE) + stroke("M12 5v3.5M12 15.5V19", ACCENT, 1.5))
    i["SequencePlayer"] = (stroke("M3 4h18v16H3z") + stroke("M7 4v16M17 4v16", DIM, 1.3)
                           + stroke("M3 8h4M3 12h4M3 16h4M17 8h4M17 12h4M17 16h4", DIM, 1.3)
                           + filled("M10 8.5l5 3.5l-5 3.5z", ACCENT))
    # The sequence player's own buttons: play modes, play and image blending.
    i["SequenceFlipFlop"] = (stroke("M5 9h13", LINE, 1.6) + filled("M18 5.5l4 3.5l-4 3.5z", ACCENT)
                             + stroke("M19 15H6", LINE, 1.6) + filled("M6 11.5l-4 3.5l4 3.5z", ACCENT))
    i["SequenceForward"] = (stroke("M3 12h12", DIM, 1.6) + filled("M13 6l8 6l-8 6z", ACCENT))
    i["SequenceBackward"] = (stroke("M21 12H9", DIM, 1.6) + filled("M11 6l-8 6l8 6z", ACCENT))
    i["SequencePlay"] = (filled("M6 4.5l13 7.5l-13 7.5z", ACCENT) + stroke("M6 4.5l13 7.5l-13 7.5z", LINE, 1.2))
    i["SequenceEnableBlend"] = (circle(9, 12, 6, LINE) + circle(15, 12, 6, ACCENT)
                                + filled("M12 6.8a6 6 0 0 1 0 10.4a6 6 0 0 1 0-10.4z", DIM))
    i["panorama"] = (stroke("M2 7c6-2 14-2 20 0v10c-6-2-14-2-20 0z")
                     + stroke("M3.5 15l4.5-4l3.5 3l3-2.5l6 4", ACCENT, 1.5))
    i["CompareWindow"] = (stroke("M3 5h18v14H3z") + stroke("M12 3v18", ACCENT, 2)
                          + filled("M4 6h8v12H4z", "#ffffff22"))
    i["histogramm"] = (stroke("M3 20.5h18", DIM, 1.5)
                       + filled("M4 20v-4h2.5v4zM7.5 20v-9h2.5v9zM11 20V5h2.5v15zM14.5 20v-11h2.5v11zM18 20v-6h2.5v6z",
                                ACCENT))
    i["showExifInfo"] = picture(2, 3, 16, 13, sun=False) + badge(18, 18, "i")
    i["HideInterface"] = stroke("M3 9V3h6M15 3h6v6M21 15v6h-6M9 21H3v-6") + dot(12, 12, 2.5, ACCENT)
    i["FrameColor"] = stroke("M3 3h18v18H3z", ACCENT, 2.6) + stroke("M7 7h10v10H7z", DIM, 1.3)
    i["StyleMenu"] = palette()
    i["StyleSheetFree"] = palette((DIM, DIM, DIM, DIM)) + stroke("M15 21l6-6", ACCENT, 2)
    for n, colour in enumerate(STYLE_SHEET_COLOURS, 1):
        i[f"StyleSheet{n}"] = (f'<rect x="3" y="3" width="18" height="18" rx="3" fill="{colour}" '
                               f'stroke="{LINE}" stroke-width="1.6"/>' + text(12, 16.5, 11, str(n), ACCENT))
    i["FontMenu"] = text(12, 18, 18, "A") + stroke("M4 21.5h16", ACCENT, 1.8)
    i["FontFamilyMenu"] = text(9, 18, 16, "A", LINE) + text(18, 18, 13, "a", ACCENT, weight="normal")
    i["FontFamilyMenu_Entry"] = text(12, 18, 16, "a", LINE, weight="normal")
    i["FontFamilyMenu_Reset"] = text(10, 17, 14, "A") + reset_arrow(ACCENT, 17, 17, 4.5)
    for n in range(1, 6):
        i[f"FontSize{n}"] = text(12, 20, 8 + 3 * n, "A", LINE) + stroke("M3 22.5h%d" % (4 + 3.4 * n), ACCENT, 1.5)
    i["About"] = circle(12, 12, 9) + stroke("M12 10.5v6.5", ACCENT, 2.4) + dot(12, 7, 1.4, ACCENT)
    i["help"] = (circle(12, 12, 9) + stroke("M9.2 9.2a2.9 2.9 0 1 1 4.2 2.6c-.9.5-1.4 1.2-1.4 2.2v.6", ACCENT, 2.2)
                 + dot(12, 17.6, 1.3, ACCENT))
    i["Web"] = (circle(12, 12, 9) + stroke("M3 12h18", DIM, 1.4) + stroke("M12 3c-3 3-3 15 0 18M12 3c3 3 3 15 0 18",
                                                                         ACCENT, 1.5))
    i["VideoManual"] = stroke("M3 5h18v14H3z") + filled("M10 8.5l5.5 3.5l-5.5 3.5z", ACCENT)
    i["Newsletter"] = stroke("M3 5h18v14H3z") + stroke("M3.5 5.5l8.5 7l8.5-7", ACCENT)
    i["Statistic"] = (stroke("M3 3v18h18", DIM) + stroke("M6.5 16l4-5l3.5 3l6-7.5", ACCENT) + dot(20, 6.5, 1.4, ACCENT))
    i["Benchmark"] = (stroke("M3.5 17a8.5 8.5 0 1 1 17 0", LINE) + stroke("M12 17l4.5-6", ACCENT, 2.2)
                      + dot(12, 17, 1.8, ACCENT) + stroke("M5.5 12.5l1.3.8M12 8.5v1.5M18.5 12.5l-1.3.8", DIM, 1.4))
    i["UpdateCheck"] = (stroke("M20 12a8 8 0 1 1-2.3-5.7", LINE) + stroke("M18 2.5v4h-4", LINE)
                        + arrow_down(12, 8, 15.5, GREEN))
    i["ShortCutWindow"] = (stroke("M2.5 6h19v12h-19z")
                           + stroke("M5.5 9.5h1M9 9.5h1M12.5 9.5h1M16 9.5h2.5M5.5 12.5h1M9 12.5h1M12.5 12.5h1M16 12.5h2.5",
                                    DIM, 1.6) + stroke("M7.5 15.5h9", ACCENT, 1.8))
    i["AddonImport"] = puzzle() + arrow_down(19, 1, 7, GREEN)
    i["AddonRemove"] = puzzle() + minus(19, 4, 3)
    i["AddonInfo"] = puzzle() + badge(18.5, 5.5, "i")
    for n in range(1, 4):
        i[f"Example{n}"] = picture(2, 3, 16, 13, sun=True) + badge(18, 18, str(n))
    # The weight painter: the three paint colours, the tools and the two
    # whole-image actions.
    for name, colour in (("PaintRed", RED), ("PaintGreen", GREEN), ("PaintBlue", BLUE)):
        i[name] = circle(12, 12, 8.5, LINE, fill=colour, width=1.6)
    brush = stroke("M19.5 3.5l-8 9", LINE, 2.2) + filled("M11.8 12.2c-2.2-.6-4.6.6-5 3.2c-.3 2.2-1.3 3.4-3.3 4.4"
                                                       "c3.6.6 7.4-.2 8.6-3.3c.5-1.4.3-3.1-.3-4.3z", ACCENT)
    i["PaintBrush"] = brush
    i["PaintStamp"] = (stroke("M9.5 3.5h5v6.5h-5z") + stroke("M4 13.5h16v3H4z")
                       + stroke("M5 20.5h14", ACCENT, 2.2))
    i["PaintSoften"] = (filled("M12 3.5c3.5 4.3 6 7.6 6 10.7a6 6 0 0 1-12 0c0-3.1 2.5-6.4 6-10.7z", "#f0b03c66")
                        + stroke("M12 3.5c3.5 4.3 6 7.6 6 10.7a6 6 0 0 1-12 0c0-3.1 2.5-6.4 6-10.7z", ACCENT, 1.6))
    i["PaintFlat"] = stroke("M3 16c3-6 6 2 9-4s6 2 9-4", DIM, 1.4) + stroke("M3 19h18", ACCENT, 2.4)
    i["PaintErase"] = (stroke("M8.5 20.5l-5-5l10-10l7 7l-8 8z") + filled("M3.5 15.5l5 5h4l2-2l-6.5-6.5z", ACCENT)
                       + stroke("M12.5 20.5h8", DIM, 1.4))
    i["PaintEraseFull"] = (stroke("M3 3h18v18H3z", DIM, 1.4) + stroke("M7.5 17.5l-3-3l7-7l5 5l-5 5z")
                           + filled("M4.5 14.5l3 3h3l1.5-1.5l-4.5-4.5z", ACCENT))
    i["PaintDeGhostFull"] = (stroke("M3 3h18v18H3z", DIM, 1.4)
                             + stroke("M7 19v-8a5 5 0 0 1 10 0v8l-2-1.5l-1.5 1.5l-1.5-1.5l-1.5 1.5l-1.5-1.5z", LINE,
                                      1.6)
                             + dot(10, 11, 1.1, ACCENT) + dot(14, 11, 1.1, ACCENT))
    # The five brush sizes: a dab growing from small to large.
    for name, r in (("PaintSmall", 2.5), ("PaintSmallMedium", 4.2), ("PaintMedium", 5.8), ("PaintMediumLarge", 7.4),
                    ("PaintLarge", 9.2)):
        i[name] = stroke("M3 21h18", DIM, 1.2) + dot(12, 12, r, ACCENT)
    # Panorama wrap: a wide picture whose stroke leaves one edge and comes in
    # at the other.
    i["PaintPanorama"] = (stroke("M2.5 7h19v10h-19z", DIM, 1.4) + stroke("M6 12h12", ACCENT, 2.2)
                          + stroke("M18.5 9.5l2.5 2.5l-2.5 2.5", ACCENT, 1.6)
                          + stroke("M5.5 9.5l-2.5 2.5l2.5 2.5", ACCENT, 1.6)
                          + stroke("M4 4.5h16M4 19.5h16", LINE, 1.4))
    i["RuvazodLogo"] = (circle(12, 12, 9.5, ACCENT, width=1.6)
                        + stroke("M12 2.5l3 7.5M21.5 12l-7.5 3M12 21.5l-3-7.5M2.5 12l7.5-3", ACCENT, 1.6)
                        + dot(12, 12, 2.3, LINE))
    i["RuvazodLogoNews"] = i["RuvazodLogo"] + dot(19.5, 4.5, 3.5, RED)
    # The options dialog's export page and luminance group.
    name_field = stroke("M2.5 7.5h13v8h-13z", DIM, 1.5) + stroke("M5.5 11.5h5", LINE, 1.6)
    i["RenameExternalEditor"] = name_field + stroke("M13 21l1-3.5l6-6l2.5 2.5l-6 6z", ACCENT, 1.5)
    i["RenameExternalEditorNo"] = name_field + circle(17.5, 17, 4.5, RED, width=1.6) + stroke("M14.5 20l6-6", RED, 1.6)
    path_list = stroke("M2.5 3h10v18h-10z") + stroke("M5 8h5M5 12h5M5 16h5", DIM, 1.5)
    i["EmotionExport"] = path_list + stroke("M12 12h9.5", GREEN) + stroke("M18 8.5l3.5 3.5l-3.5 3.5", GREEN)
    i["EmotionImport"] = path_list + stroke("M22 12h-9.5", GREEN) + stroke("M16 8.5l-3.5 3.5l3.5 3.5", GREEN)
    i["PfeilRechts"] = stroke("M2.5 12h18", ACCENT, 2.2) + stroke("M14.5 6l6 6l-6 6", ACCENT, 2.2)
    # The curve tools of the position picker and its position pick.
    board = stroke("M8 4H5v17h14V4h-3") + stroke("M8.5 2.5h7v3.5h-7z", DIM)
    small_curve = stroke("M7.5 18c3 0 3.5-8 9-8", ACCENT, 1.6)
    i["Spline_toClipboard"] = board + small_curve + arrow_down(16, 8.5, 16, GREEN)
    i["Spline_fromClipboard"] = board + small_curve + arrow_up(16, 9, 16.5, GREEN)
    i["Spline_MirrorHir"] = (stroke("M12 2.5v19", DIM, 1.2) + stroke("M3 18c3 0 4-9 7-9", ACCENT, 1.6)
                             + stroke("M21 18c-3 0-4-9-7-9", LINE, 1.6))
    i["Spline_MirrorVer"] = (stroke("M2.5 12h19", DIM, 1.2) + stroke("M4 10.5c4 0 9-6 16-6", ACCENT, 1.6)
                             + stroke("M4 13.5c4 0 9 6 16 6", LINE, 1.6))
    i["Spline_save"] = disk() + stroke("M7 19c3 0 4-6 10-6", ACCENT, 1.6)
    i["Spline_load"] = folder(True) + stroke("M6 18c3 0 4-5 10-5", ACCENT, 1.6)
    i["PositionPicker"] = (circle(12, 12, 6.5, ACCENT) + stroke("M12 2v6M12 16v6M2 12h6M16 12h6", LINE, 1.6)
                           + dot(12, 12, 1.2, ACCENT))
    return i


def svg(body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
            f'  {body}\n</svg>\n')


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
            if size != 16:
                print(f'    <file alias="{size}x{size}/{name}.png">icons/silk/{size}x{size}/{name}.png</file>')


if __name__ == "__main__":
    main()
