#!/usr/bin/env python3
"""Draws the buttons of the post-processing assistants (colour filters and
tones, grain, structure, virtual detail, optimizer, film types, focus
peaking), the post-processing toolbar, the progress window, the RAW window's
image types and the two pictures of the grain default question, on the grid
and with the strokes of make_action_icons; renders them into the icon theme
"silk" and lists them in resources/kit_resources.qrc (needs rsvg-convert,
Debian package librsvg2-bin). Run from the repository root."""
from make_action_icons import (ACCENT, BLUE, DIM, GREEN, LINE, RED, circle, disk, dot, filled, folder, picture, plus,
                               reset_arrow, stroke, text)
from theme_pictures import render

FILTER_COLOURS = {"weiss": "#f4f4f4", "rot": "#e0443c", "orange": "#f08c30", "gelb": "#f0d840", "grun": "#58b858",
                  "cyan": "#40c8d8", "blau": "#4a7ee8", "violett": "#9a5ad8"}
TONE_COLOURS = ["#f08c3c", "#2f5ee8", "#c8e070", "#40c8d8", "#4caf50", "#b496dc", "#d8a830", "#a0703c"]


def lens_filter(colour):
    """A round screw-in filter of the colour."""
    return circle(12, 12, 9, DIM, colour + "c0", 1.6) + circle(12, 12, 6.5, "#ffffff50", width=1)


def tone_swatch(colour):
    """A picture washed with the tone."""
    return (filled("M3 4h18v16H3z", colour) + filled("M3 20l6-8l4 5l3-3l5 6z", "#00000055")
            + dot(17, 8.5, 2, "#ffffffa0") + stroke("M3 4h18v16H3z", LINE, 1.2))


def hue_ring():
    """Six arcs of the colour circle."""
    out = ""
    for k, colour in enumerate(("#e0443c", "#f0d840", "#58b858", "#40c8d8", "#4a7ee8", "#c050c8")):
        out += (f'<path d="M12 12L12 3A9 9 0 0 1 19.8 7.5z" fill="{colour}" transform="rotate({k * 60} 12 12)"/>')
    return out


def grains(points, r, colour=LINE):
    return "".join(dot(x, y, r, colour) for x, y in points)


def scatter(count, seed):
    """`count` points spread over the grid, the same on every run."""
    state, points = seed * 7919 + 1, []
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = 3 + (state >> 8) % 1800 / 100
        state = (state * 1103515245 + 12345) % 2 ** 31
        points.append((round(x, 1), round(3 + (state >> 8) % 1800 / 100, 1)))
    return points


GRAIN_POINTS = [(5, 6), (11, 4.5), (18, 6), (7.5, 12), (14, 11), (19.5, 13), (4.5, 18), (11, 18.5), (17, 19)]


def grain_form(n):
    if n == 1:  # round
        return grains(GRAIN_POINTS, 2)
    if n == 2:  # square
        return "".join(filled(f"M{x - 1.8} {y - 1.8}h3.6v3.6h-3.6z", LINE) for x, y in GRAIN_POINTS)
    if n == 3:  # elongated
        return "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.6" ry="1.2" fill="{LINE}" '
                       f'transform="rotate({(k * 37) % 180} {x} {y})"/>' for k, (x, y) in enumerate(GRAIN_POINTS))
    if n == 4:  # clumped
        return grains([(6, 7), (8, 8.5), (7, 10), (15, 6), (16.5, 7.5), (14, 16), (16, 17.5), (15, 19),
                       (6, 17), (8, 18)], 1.6)
    if n == 5:  # crystals
        return "".join(stroke(f"M{x} {y - 2.4}l2.1 1.2v2.4L{x} {y + 2.4}l-2.1-1.2v-2.4z", LINE, 1.1)
                       for x, y in GRAIN_POINTS)
    return grains(scatter(28, 7), 0.9)  # fine dust


def grain_mask(n):
    """The tonal range the grain goes into: the lit part of a grey ramp."""
    ramp = ('<defs><linearGradient id="r" x1="0" x2="1"><stop offset="0" stop-color="#101010"/>'
            '<stop offset="1" stop-color="#f4f4f4"/></linearGradient></defs><path d="M3 5h18v14H3z" fill="url(#r)"/>')
    spans = {1: [(3, 21)], 2: [(13, 21)], 3: [(3, 11)], 4: [(3, 8.5), (15.5, 21)]}[n]
    out = ramp + stroke("M3 5h18v14H3z", LINE, 1.2)
    for x0, x1 in spans:
        out += stroke(f"M{x0 + .8} 21.5H{x1 - .8}", ACCENT, 2.2)
        out += "".join(dot(x, 12 + (k % 3 - 1) * 3, 0.9, ACCENT) for k, x in enumerate(range(int(x0) + 2, int(x1), 2)))
    return out


def mountain(colour=LINE, snow=False):
    out = stroke("M2 19l6-10l4 6l3-4l7 8z", colour, 1.6)
    if snow:
        out += filled("M8 9l-2 3.3l2-.8l2 .8z", "#f4f4f4") + filled("M15 11l-1.5 2l1.5-.5l1.5.5z", "#f4f4f4")
    return out


def flower(petal=RED):
    out = stroke("M12 13v8", GREEN, 1.6) + stroke("M12 18c-2-2-5-2-6 0", GREEN, 1.4)
    for k in range(6):
        out += (f'<ellipse cx="12" cy="5.5" rx="2" ry="3.2" fill="{petal}" transform="rotate({k * 60} 12 9)"/>')
    return out + dot(12, 9, 1.8, ACCENT)


def face(colour=LINE):
    return circle(12, 8.5, 4.2, colour) + stroke("M4 21c1-5 4.5-7 8-7s7 2 8 7", colour)


def house_row(colour=LINE):
    return stroke("M2 21V11l4-4l4 4v10M10 21V8l3-4l3 4v13M16 21v-9h6v9M2 21h20", colour, 1.5) + \
        filled("M4.5 13h3v3h-3zM11.5 10h3v3h-3zM18 14h2.5v2.5H18z", ACCENT)


def tree(x, y, s, colour=GREEN):
    return filled(f"M{x} {y - 5 * s}l{3 * s} {5 * s}h{-6 * s}z", colour) + stroke(f"M{x} {y}v{2 * s}", DIM, 1.2)


def animal(colour=LINE):
    return stroke("M5 8l2-4l2 3h6l2-3l2 4v5a7 7 0 0 1-14 0z", colour, 1.6) + dot(9.5, 11, 1, ACCENT) + \
        dot(14.5, 11, 1, ACCENT) + filled("M11 14.5h2l-1 1.3z", ACCENT)


def gear(colour=LINE):
    out = circle(12, 12, 5.5, colour, "none", 2) + circle(12, 12, 2, ACCENT, "none", 1.6)
    for k in range(8):
        out += (f'<rect x="10.8" y="2.5" width="2.4" height="3.5" fill="{colour}" '
                f'transform="rotate({k * 45} 12 12)"/>')
    return out


def page_text(colour=LINE):
    return stroke("M5 2.5h10l4 4v15H5z", colour, 1.6) + stroke("M8 9h8M8 12.5h8M8 16h5", DIM, 1.4)


def temple(colour=LINE):
    return stroke("M3 8l9-5l9 5zM5 10v9M9.5 10v9M14.5 10v9M19 10v9M3 21h18", colour, 1.5)


def assistant_icons():
    i = {}
    for name, colour in FILTER_COLOURS.items():
        i[f"Farbfilter_{name}"] = lens_filter(colour)
    for n, colour in enumerate(TONE_COLOURS, 1):
        i[f"Farbtonung{n}"] = tone_swatch(colour)
    i["FarbfilterToDefault"] = reset_arrow()
    i["InfoArea_Farbfilter"] = circle(9, 12, 6.5, "#e0443c", "#e0443c50", 1.6) + circle(15, 12, 6.5, "#4a7ee8",
                                                                                          "#4a7ee850", 1.6)
    i["InfoArea_Farbtonung"] = tone_swatch("#d8a830")
    i["InfoArea_HSLBlend"] = (filled("M3 5h6v14H3z", "#e0443c") + filled("M9 5h6v14H9z", "#58b858")
                              + filled("M15 5h6v14h-6z", "#4a7ee8") + stroke("M3 12c4-6 14 6 18 0", "#f4f4f4", 1.6))
    # Grain.
    for n in range(1, 7):
        i[f"GrainForm{n}"] = grain_form(n)
    for n in range(1, 5):
        i[f"GrainMask{n}"] = grain_mask(n)
    for n, r, count in ((1, 2.2, 9), (2, 1.5, 16), (3, 0.9, 30)):
        i[f"GrainQuality{n}"] = grains(scatter(count, n), r)
    i["GrainRandom"] = (stroke("M4 4h16v16H4z", LINE, 1.6) + dot(8, 8, 1.6, ACCENT) + dot(16, 8, 1.6, ACCENT)
                        + dot(12, 12, 1.6, ACCENT) + dot(8, 16, 1.6, ACCENT) + dot(16, 16, 1.6, ACCENT))
    # Colour spaces: three primaries; a hue ring around black (value) or white (lightness).
    i["Space_RGB"] = dot(9, 9.5, 5, "#e0443cc0") + dot(15, 9.5, 5, "#58b858c0") + dot(12, 15, 5, "#4a7ee8c0")
    i["Space_HSV"] = hue_ring() + dot(12, 12, 4, "#101010")
    i["Space_HSL"] = hue_ring() + dot(12, 12, 4, "#f4f4f4")
    # Structure types.
    i["StrukturTyp_01_Wiese"] = stroke("M2 20h20", GREEN) + "".join(
        stroke(f"M{x} 20c0-4 {1 + (x % 3)}-8 {2 + (x % 2)}-11", GREEN, 1.3) for x in range(3, 21, 3))
    i["StrukturTyp_02_Altstadt"] = house_row()
    i["StrukturTyp_03_Strand"] = (filled("M2 15c4-2 7 1 10-1s7-1 10 0v7H2z", "#d8b870") + stroke("M2 12c3-2 6 1 9-1"
                                  "s7-1 11 0", BLUE, 1.5) + dot(18, 6, 2.5, ACCENT))
    i["StrukturTyp_04_Blume"] = flower()
    i["StrukturTyp_05_Wald"] = tree(6, 17, 1.2) + tree(12, 15, 1.6) + tree(18, 17, 1.2) + stroke("M2 21h20", DIM, 1.2)
    i["StrukturTyp_06_Wuste"] = (filled("M2 17c5-5 9-5 13-1c2-2 5-2 7 0v5H2z", "#e0b060") + dot(17, 6, 3, ACCENT)
                                 + stroke("M6 15v-5M6 12h-2v-2M6 13h2v-2", GREEN, 1.4))
    i["StrukturTyp_07_Schneeberg"] = mountain(LINE, True)
    i["StrukturTyp_08_Sharpness"] = stroke("M3 20h18", DIM, 1.2) + stroke("M3 18l5-12l5 12l5-12", ACCENT, 1.6)
    i["StrukturTyp_09_Luminanz"] = ('<defs><linearGradient id="l" x1="0" x2="1"><stop offset="0" '
                                    'stop-color="#101010"/><stop offset="1" stop-color="#ffffff"/></linearGradient>'
                                    '</defs><path d="M3 6h18v12H3z" fill="url(#l)"/>' + stroke("M3 6h18v12H3z",
                                                                                              LINE, 1.2))
    i["StrukturTyp_10_Saturation"] = ('<defs><linearGradient id="s" x1="0" x2="1"><stop offset="0" '
                                      'stop-color="#808080"/><stop offset="1" stop-color="#ff3030"/>'
                                      '</linearGradient></defs><path d="M3 6h18v12H3z" fill="url(#s)"/>'
                                      + stroke("M3 6h18v12H3z", LINE, 1.2))
    i["StrukturSetValue"] = stroke("M4 7h16M4 12h16M4 17h16", DIM, 1.4) + dot(9, 7, 2.2, ACCENT) + \
        dot(15, 12, 2.2, ACCENT) + dot(7, 17, 2.2, ACCENT)
    i["StructureShowDetection"] = (stroke("M2.5 12c3-5 6-7 9.5-7s6.5 2 9.5 7c-3 5-6 7-9.5 7s-6.5-2-9.5-7z")
                                   + stroke("M9 12l1.5-3l1.5 6l1.5-4l1.5 1", ACCENT, 1.3))
    # Virtual detail materials.
    i["VD_mat01_Portrait"] = face()
    i["VD_mat02_landscape"] = mountain() + dot(18, 6, 2, ACCENT)
    i["VD_mat03_technic"] = gear()
    i["VD_mat04_animal"] = animal()
    i["VD_mat05_architecture"] = temple()
    i["VD_mat06_flower"] = flower("#d86ad8")
    i["VD_mat07_mountain"] = mountain(LINE, True)
    i["VD_mat08_document"] = page_text()
    i["ResetVirtualDetail"] = reset_arrow()
    # Optimizer, film types, focus peaking.
    i["OptimizerEntrauschen"] = grains([(5, 6), (9, 14), (15, 5), (18, 16), (12, 9)], 1.2, DIM) + \
        stroke("M3 19c5-4 13-4 18 0", ACCENT, 1.6)
    i["OptimizerTonwert"] = (filled("M3 20c3-10 5-14 8-9s4 6 6 3s3-4 4 6z", "#dcdfe680")
                             + stroke("M3 20h18", DIM, 1.2) + stroke("M3 22h4M17 22h4", ACCENT, 1.6))
    i["OptimizerKlarheity"] = circle(12, 12, 8, LINE) + filled("M12 4a8 8 0 0 1 0 16z", "#dcdfe6") + \
        stroke("M12 2v20", ACCENT, 1.2)
    i["OptimizerColor"] = dot(9, 9, 4.5, "#e0443cc0") + dot(15, 9, 4.5, "#58b858c0") + dot(12, 14.5, 4.5, "#4a7ee8c0")
    i["OptimizerScharf"] = stroke("M4 20L12 4l8 16", ACCENT, 1.6) + stroke("M8 13h8", LINE, 1.4)
    i["ResetOptimizer"] = reset_arrow()
    film = (stroke("M5 3h14v18H5z", LINE, 1.6) + stroke("M5 7h14M5 17h14", DIM, 1.2)
            + "".join(filled(f"M{x} {y}h1.6v1.6h-1.6z", DIM) for x in (6, 16.4) for y in (4, 18.4)))
    i["FilmTypPre"] = film + stroke("M17 12H9", GREEN, 1.8) + stroke("M12 9l-3 3l3 3", GREEN, 1.8)
    i["FilmTypPost"] = film + stroke("M7 12h8", ACCENT, 1.8) + stroke("M12 9l3 3l-3 3", ACCENT, 1.8)
    i["FilmTypeToDefault"] = reset_arrow()
    i["ResetFocusPeaking"] = reset_arrow()
    i["FocusPeakingSaveMask"] = disk() + stroke("M8 16l2-3l2 3l2-3l2 3", RED, 1.4)
    # Toolbar of the post-processing panel.
    toolbar = {
        "SuperSampling": stroke("M3 3h18v18H3z", LINE, 1.4) + stroke("M9 3v18M15 3v18M3 9h18M3 15h18", DIM, 1)
        + dot(12, 12, 2, ACCENT),
        "SuperResolution": stroke("M3 13h8v8H3z", DIM, 1.4) + stroke("M3 3h18v18H3z", LINE, 1.4)
        + stroke("M12 12l6-6M14 6h4v4", ACCENT, 1.6),
        "Denoise": grains([(5, 6), (9, 4), (15, 5), (19, 7), (7, 10)], 1.2, DIM) + stroke("M3 18c5-4 13-4 18 0", ACCENT),
        "BlackWhite": circle(12, 12, 8, LINE) + filled("M12 4a8 8 0 0 0 0 16z", "#dcdfe6"),
        "Filmtype": film,
        "Document": page_text(),
        "Emotion": circle(12, 12, 8.5, ACCENT) + dot(9, 10, 1.2, ACCENT) + dot(15, 10, 1.2, ACCENT)
        + stroke("M8 14.5c2 2.5 6 2.5 8 0", ACCENT, 1.5),
        "Weather": dot(9, 9, 3.5, ACCENT) + stroke("M7 18h10a3.5 3.5 0 0 0 0-7a5 5 0 0 0-9.5 1.5A3 3 0 0 0 7 18z",
                                                  LINE, 1.6),
        "Underwater": stroke("M2 8c2.5-2 5 2 7.5 0s5 2 7.5 0s4 1 5 0", BLUE, 1.6) + stroke(
            "M6 16c3-3 7-3 10 0c-3 3-7 3-10 0zM16 16l3-2.5v5z", LINE, 1.4),
        "Sharpen": stroke("M4 20L12 4l8 16", ACCENT, 1.6) + stroke("M8 13h8", LINE, 1.4),
        "XColor": dot(9, 9, 4.5, "#e0443cc0") + dot(15, 9, 4.5, "#58b858c0") + dot(12, 14.5, 4.5, "#4a7ee8c0")
        + stroke("M4 20L20 4", LINE, 1.2),
        "Colortones": tone_swatch("#d8a830"),
        "LUT": stroke("M3 3h18v18H3z", LINE, 1.4) + stroke("M3 9h18M3 15h18M9 3v18M15 3v18", DIM, 1)
        + filled("M3 3h6v6H3z", "#e0443c") + filled("M9 9h6v6H9z", "#58b858") + filled("M15 15h6v6h-6z", "#4a7ee8"),
        "KI": circle(12, 12, 3, ACCENT) + stroke("M12 3v6M12 15v6M3 12h6M15 12h6M5.5 5.5l4 4M14.5 14.5l4 4M18.5 5.5l-4 "
                                               "4M9.5 14.5l-4 4", LINE, 1.3) + "".join(
            dot(x, y, 1.5, LINE) for x, y in ((12, 3), (12, 21), (3, 12), (21, 12), (5.5, 5.5), (18.5, 18.5),
                                              (18.5, 5.5), (5.5, 18.5))),
        "VRML": stroke("M12 3l8 4.5v9L12 21l-8-4.5v-9z", LINE, 1.5) + stroke("M4 7.5l8 4.5l8-4.5M12 12v9", BLUE, 1.4),
    }
    for name, body in toolbar.items():
        i[f"PPToolbar_{name}"] = body
    i["TMmu"] = (stroke("M3 5h12v9H3z", DIM, 1.4) + stroke("M6 8h12v9H6z", LINE, 1.4)
                 + filled("M9 11h12v9H9z", "#f0b03cb0") + stroke("M9 11h12v9H9z", ACCENT, 1.4))
    i["Stru"] = stroke("M3 6c3-3 6 3 9 0s6 3 9 0M3 12c3-3 6 3 9 0s6 3 9 0M3 18c3-3 6 3 9 0s6 3 9 0", ACCENT, 1.5)
    i["MM_Open"] = (stroke("M2 15l13-13l7 7L9 22z", LINE, 1.6)
                    + stroke("M6 11l2 2M9 8l3 3M12 5l2 2M15 8l-0 0", ACCENT, 1.4))
    i["AnimWeb"] = circle(12, 12, 8.5) + stroke("M3.5 12h17M12 3.5c-3 3-3 14 0 17M12 3.5c3 3 3 14 0 17", DIM, 1.2) + \
        filled("M10 9l5 3l-5 3z", ACCENT)
    i["AddonMenu"] = (stroke("M4 8h4a2 2 0 1 1 4 0h4v4a2 2 0 1 1 0 4v4H4v-4a2 2 0 1 0 0-4z", LINE)
                      + stroke("M17 3h5M17 6h5", ACCENT, 1.4))
    # Progress window.
    i["ProgressWait"] = (stroke("M7 3h10M7 21h10", LINE, 1.8) + stroke("M8 3c0 5 8 6 8 9s-8 4-8 9M16 3c0 5-8 6-8 "
                                                                       "9s8 4 8 9", LINE, 1.6)
                         + filled("M9.5 19.5c0-2 5-2 5 0z", ACCENT) + filled("M10 6h4l-2 3z", ACCENT))
    i["ProgressContinue"] = filled("M7 4l13 8l-13 8z", GREEN)
    i["ProgressStop"] = filled("M5 5h14v14H5z", RED)
    # RAW window image types.
    kinds = {
        "01_Landschaft": mountain() + dot(18, 6, 2, ACCENT),
        "02_Architektur": house_row(),
        "03_Nachtaufnahme": filled("M14 3a8 8 0 1 0 7 12a6.5 6.5 0 0 1-7-12z", "#f0d840") + dot(6, 6, 1, LINE)
        + dot(9, 3.5, .8, LINE),
        "04_Portrait": face(),
        "05_Gewoelbe": stroke("M3 21V11a9 9 0 0 1 18 0v10M7 21v-9a5 5 0 0 1 10 0v9M3 21h18", LINE, 1.5),
        "06_Innenraum": stroke("M3 21V6l9-3l9 3v15zM3 21h18", LINE, 1.5) + stroke("M8 21v-5h8v5M7 10h4v3H7z",
                                                                                  ACCENT, 1.4),
        "07_Botanik": flower(GREEN).replace(GREEN, "#58b858"),
        "08_Gewaesser": stroke("M2 9c2.5-2 5 2 7.5 0s5 2 7.5 0s4 1 5 0M2 14c2.5-2 5 2 7.5 0s5 2 7.5 0s4 1 5 0"
                               "M2 19c2.5-2 5 2 7.5 0s5 2 7.5 0s4 1 5 0", BLUE, 1.6),
        "09_Makroaufnahme": circle(10, 10, 6.5) + stroke("M15 15l6 6", LINE, 2.4) + dot(10, 10, 2.5, "#58b858"),
    }
    for name, body in kinds.items():
        i[f"ImageType_{name}"] = body
    return i


def grain_default_picture(grainy):
    """A landscape of the grain default question, plain or with film grain."""
    defs = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3d6fb4"/>'
            '<stop offset="1" stop-color="#f2c58a"/></linearGradient>'
            '<filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.8" numOctaves="2" seed="7" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0.33 0.33 0.33 0 0 0.33 0.33 0.33 0 0 '
            '0.33 0.33 0.33 0 0 0 0 0 0 1" result="g"/>'
            '<feComposite in="g" in2="SourceGraphic" operator="arithmetic" k1="0" k2="0.7" k3="1" k4="-0.35"/>'
            '</filter></defs>')
    scene = ('<rect width="480" height="360" fill="url(#sky)"/>'
             '<circle cx="350" cy="120" r="38" fill="#fff2c8"/>'
             '<path d="M0 250L90 150L170 225L260 120L360 230L420 185L480 230V360H0z" fill="#4d5b6e"/>'
             '<path d="M0 290C120 250 220 300 320 270S460 260 480 270V360H0z" fill="#2f4a35"/>'
             '<path d="M0 330C140 310 300 340 480 315V360H0z" fill="#1e3024"/>')
    return defs + ('<g filter="url(#grain)">' if grainy else '<g>') + scene + '</g>'


if __name__ == "__main__":
    render(assistant_icons(), "assistants")
    render({f"graindefault_{n:02d}": grain_default_picture(n == 2) for n in (1, 2)}, "pictures", ("pictures",),
           (480, 360))
