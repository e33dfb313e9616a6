#!/usr/bin/env python3
"""Draws the buttons of the selective painter ("SP_"), the colour module
("CM_"), the geometry painter and the batch window's series list on the grid
and with the strokes of make_action_icons, renders them into the sizes of the
icon theme "silk" and lists them in resources/kit_resources.qrc (needs
rsvg-convert, Debian package librsvg2-bin). Run from the repository root."""
from make_action_icons import (ACCENT, BLUE, DIM, GREEN, LINE, RED, arrow_down, arrow_up, circle, disk, dot, filled,
                               folder, minus, picture, plus, reset_arrow, series, stroke, text)
import re

from theme_pictures import render

GREY_OFF = "#6a6f7a"

# The mask controls' tool buttons; each has a greyed picture for its disabled
# state ("<name>_disabled").
MASK_COMMANDS = ("SP_Undo", "SP_Redo", "SP_SmoothLight", "SP_SmoothStrong", "SP_SmoothVeryStrong", "SP_MaskInvert",
                 "SP_MaskClear", "SP_ErodeSmall", "SP_ErodeLarge", "SP_DilateSmall", "SP_DilateLarge",
                 "SP_IntensityDecrease", "SP_IntensityIncrease", "SP_MaskCopy", "SP_MaskPaste", "SP_MaskPaste_Max",
                 "SP_MaskPaste_Min", "SP_MaskPaste_MaxSubMin", "SP_AddGradient", "SP_save_mask", "SP_load_mask")


def _luminance(r, g, b):
    return 0.299 * r + 0.587 * g + 0.114 * b


def greyed(body):
    """The same drawing switched off: every colour becomes the grey of the
    other disabled buttons, darkened by its own brightness (the light strokes
    come out as GREY_OFF itself, the accents a little darker), so the picture
    stays readable but recedes; transparencies are kept."""
    grey = [int(GREY_OFF[k:k + 2], 16) for k in (1, 3, 5)]
    full = _luminance(0xdc, 0xdf, 0xe6)  # LINE

    def grey_of(match):
        code = match.group(1)
        if len(code) in (3, 4):
            code = "".join(c * 2 for c in code)
        r, g, b = (int(code[k:k + 2], 16) for k in (0, 2, 4))
        scale = min(1.0, _luminance(r, g, b) / full)
        alpha = code[6:8]
        return "#" + "".join(f"{round(c * scale):02x}" for c in grey) + alpha

    return re.sub(r"#([0-9a-fA-F]{8}|[0-9a-fA-F]{6}|[0-9a-fA-F]{3,4})\b", grey_of, body)


def mask(colour=LINE, fill="#ffffff30"):
    """A mask: a frame with a soft blob inside."""
    return stroke("M3 4h18v16H3z", colour, 1.6) + filled("M7 16c-2-4 2-9 6-8s6 5 3 8s-7 3-9 0z", fill)


def brush(colour=ACCENT):
    return stroke("M20 3.5l-8.5 9.5", colour, 2.2) + filled("M11.2 12.5c-2 0-3.7 1.5-3.7 3.7c0 1.7-1 3-3 3.3"
                                                             "c4 1.5 8.6 0 8.6-4.3z", colour)


def arrow_right(y, x0, x1, colour=ACCENT):
    return stroke(f"M{x0} {y}H{x1}", colour) + stroke(f"M{x1 - 3} {y - 3}l3 3l-3 3", colour)


def arrow_left(y, x0, x1, colour=ACCENT):
    return stroke(f"M{x0} {y}H{x1}", colour) + stroke(f"M{x1 + 3} {y - 3}l-3 3l3 3", colour)


def eye(colour=LINE, pupil=ACCENT):
    return stroke("M2.5 12c3-5 6-7 9.5-7s6.5 2 9.5 7c-3 5-6 7-9.5 7s-6.5-2-9.5-7z", colour) + dot(12, 12, 3, pupil)


def crossed(colour=RED):
    return stroke("M4 20L20 4", colour, 2.2)


def pipette(colour=LINE, tip=ACCENT):
    return (stroke("M14.5 5.5l4 4", colour, 2.4) + stroke("M16 8L6.5 17.5l-2 2", colour, 1.8)
            + dot(4.5, 19.5, 1.8, tip))


def layers(colour=LINE, top=ACCENT):
    return stroke("M12 13l9-4.5l-9-4.5l-9 4.5z", top) + stroke("M3 12.5l9 4.5l9-4.5", colour) + \
        stroke("M3 16.5l9 4.5l9-4.5", DIM)


def copy_sheets(colour=LINE, accent=ACCENT):
    return stroke("M4 4h10v12H4z", colour) + stroke("M10 8h10v12H10z", accent)


def paste_board(colour=LINE, accent=ACCENT):
    return stroke("M7 5H4v16h11") + stroke("M7 3.5h6v3H7z", DIM) + stroke("M11 10h9v11h-9z", accent)


def tone_bars(levels, colour=ACCENT):
    out = ""
    for k, h in enumerate(levels):
        x = 5 + k * 5
        out += stroke(f"M{x} 20V{20 - h}", colour, 3)
    return out


def painter_icons():
    i = {}
    # Mask list and its context menu.
    i["SP_MaskActive"] = mask(GREEN, "#78c87870")
    i["SP_MaskInActive"] = mask(GREY_OFF, "#ffffff18")
    i["SP_MaskClear"] = stroke("M3 4h18v16H3z", LINE, 1.6) + stroke("M7 8l10 8M17 8L7 16", RED)
    i["SP_MaskInvert"] = stroke("M3 4h18v16H3z", LINE, 1.6) + filled("M3 4h9v16H3z", "#dcdfe6")
    i["SP_MaskCopy"] = copy_sheets() + filled("M12 18c-1-2 1-5 4-4.5s3 3 1 4.5s-4 1.5-5 0z", "#ffffff50")
    i["SP_MaskPaste"] = paste_board()
    i["SP_MaskPaste_Max"] = paste_board() + stroke("M13 17.5l2.5-4l2.5 4", GREEN, 1.6)
    i["SP_MaskPaste_Min"] = paste_board() + stroke("M13 13.5l2.5 4l2.5-4", RED, 1.6)
    i["SP_MaskPaste_MaxSubMin"] = paste_board() + stroke("M13 15.5h5", BLUE, 1.8)
    i["SP_RemoveMask"] = mask() + minus(18, 18, 3.5)
    i["SP_AddGradient"] = (filled("M3 4h18v16H3z", "#00000000") + '<defs><linearGradient id="g" x1="0" x2="1">'
                           '<stop offset="0" stop-color="#dcdfe6"/><stop offset="1" stop-color="#dcdfe600"/>'
                           '</linearGradient></defs><path d="M3 4h18v16H3z" fill="url(#g)"/>'
                           + stroke("M3 4h18v16H3z", LINE, 1.2) + plus(18, 18, 3.5))
    for name, offset in (("SP_KontextMenuActivateThis", 0), ("SP_KontextMenuActivateAll", 1)):
        out = ""
        for k in range(1 + 2 * offset):
            out += stroke(f"M{4 + 3 * k} {5 + 3 * k}h10v8h-10z", LINE if k == 2 * offset else DIM, 1.4)
        i[name] = out + stroke("M12 19l3 3l6-7", GREEN, 2)
    rows = stroke("M9 5h12M9 12h12M9 19h12", DIM, 1.6)
    i["SP_KontextMenu_Up"] = rows + arrow_up(4.5, 20, 5)
    i["SP_KontextMenu_Down"] = rows + arrow_down(4.5, 4, 19)
    i["SP_KontextMenu_First"] = rows + stroke("M1.5 3h6", ACCENT) + arrow_up(4.5, 20, 7)
    i["SP_KontextMenu_Last"] = rows + stroke("M1.5 21h6", ACCENT) + arrow_down(4.5, 4, 17)
    i["SP_KontextMenu_Rename"] = stroke("M3 8h12v8H3z", DIM, 1.4) + text(9, 14.5, 7, "Ab") + \
        stroke("M17 4v16M15 4h4M15 20h4", ACCENT, 1.6)
    # Mask editing commands.
    i["SP_Undo"] = stroke("M9 5L4.5 9.5L9 14", ACCENT) + stroke("M4.5 9.5H14a5.5 5.5 0 0 1 0 11h-4", LINE)
    i["SP_Redo"] = stroke("M15 5l4.5 4.5L15 14", ACCENT) + stroke("M19.5 9.5H10a5.5 5.5 0 0 0 0 11h4", LINE)
    for name, blur in (("SP_SmoothLight", 1), ("SP_SmoothStrong", 2.5), ("SP_SmoothVeryStrong", 4)):
        i[name] = (f'<defs><filter id="b"><feGaussianBlur stdDeviation="{blur}"/></filter></defs>'
                   '<circle cx="12" cy="12" r="6" fill="#dcdfe6" filter="url(#b)"/>')
    for name, r, col, dashed in (("SP_ErodeSmall", 5.5, RED, 7), ("SP_ErodeLarge", 3.5, RED, 8.5),
                                 ("SP_DilateSmall", 6.5, GREEN, 5), ("SP_DilateLarge", 8.5, GREEN, 4)):
        i[name] = (circle(12, 12, dashed, DIM, width=1.2) + dot(12, 12, r, "#dcdfe6")
                   + circle(12, 12, r, col, width=1.4))
    i["SP_IntensityIncrease"] = tone_bars((4, 8, 12)) + plus(18, 6, 3)
    i["SP_IntensityDecrease"] = tone_bars((12, 8, 4)) + minus(18, 6, 3)
    i["SP_ToDefault"] = reset_arrow()
    i["SP_load_mask"] = folder(True) + filled("M10 16c-1-2 1-4 3.5-3.5s2.5 3 1 3.5s-3.5 1.5-4.5 0z", "#ffffff60")
    i["SP_save_mask"] = disk() + filled("M9 17.5c-.5-1.5 1-3 3-2.5s2 2.5.5 3s-3 .5-3.5-.5z", ACCENT)
    # Painting tools.
    i["SP_paint_add"] = brush() + plus(5.5, 6, 3.2)
    i["SP_paint_sub"] = brush() + minus(5.5, 6, 3.2)
    i["SP_paint_add_clip"] = brush() + plus(5.5, 6, 3.2) + stroke("M2 22h20", BLUE, 1.4)
    i["SP_paint_sub_clip"] = brush() + minus(5.5, 6, 3.2) + stroke("M2 22h20", BLUE, 1.4)
    i["SP_paint_smooth"] = brush(BLUE) + stroke("M2 7c2-2 4 2 6 0", LINE, 1.4)
    i["SP_create_mask"] = mask() + plus(18, 18, 3.5)
    i["SP_fill_mask"] = (stroke("M5 11l7-7l7 7l-7 7z", LINE) + filled("M5 11h14l-7 7z", ACCENT)
                         + filled("M20 15c1 2 2 3 2 4.2a2 2 0 0 1-4 0c0-1.2 1-2.2 2-4.2z", BLUE))
    i["SP_mode_fill"] = filled("M4 4h16v16H4z", "#f0b03c99") + stroke("M4 4h16v16H4z", LINE, 1.4)
    i["SP_mode_raycast"] = (dot(12, 12, 2.2, ACCENT) +
                            stroke("M12 12L3 3M12 12L21 3M12 12L3 21M12 12L21 21M12 12V2M12 12v10M12 12H2M12 12h10",
                                   LINE, 1.1))
    i["SP_create_fromcolor"] = (dot(8, 9, 4, RED) + dot(15, 9, 4, "#78c878c0") + dot(11.5, 15, 4, "#6aa0f0c0"))
    i["SP_create_fromluminance"] = ('<defs><linearGradient id="l" x1="0" x2="1"><stop offset="0" stop-color="#111"/>'
                                    '<stop offset="1" stop-color="#fff"/></linearGradient></defs>'
                                    '<path d="M3 6h18v12H3z" fill="url(#l)"/>' + stroke("M3 6h18v12H3z", LINE, 1.2))
    i["SP_create_fromdetail"] = stroke("M2 16l3-8l2.5 6l2.5-9l2.5 11l2.5-7l2 5l2-6l3 8", ACCENT, 1.5)
    # The painter's modes and their transfer buttons.
    modes = {
        "Effects": stroke("M12 3l2.2 5.5L20 9l-4.5 3.8L17 19l-5-3.2L7 19l1.5-6.2L4 9l5.8-.5z", ACCENT, 1.5),
        "Composite": stroke("M3 6h11v11H3z", LINE, 1.5) + filled("M10 10h11v11H10z", "#6aa0f0b0"),
        "Texture": stroke("M3 3h18v18H3z", LINE, 1.4) + stroke("M3 9h18M3 15h18M9 3v18M15 3v18", DIM, 1)
        + filled("M9 9h6v6H9z", ACCENT),
        "3D": stroke("M12 3l8 4.5v9L12 21l-8-4.5v-9z", LINE, 1.5) + stroke("M4 7.5l8 4.5l8-4.5M12 12v9", ACCENT, 1.4),
        "ColorFilter": circle(9, 12, 6, RED, "#e0604c40") + circle(15, 12, 6, BLUE, "#6aa0f040"),
        "Colorize": brush(RED) + dot(5, 5, 2.4, BLUE) + dot(10, 3.5, 1.6, GREEN),
    }
    for name, body in modes.items():
        i[f"SP_Mode{name}"] = body
    i["SP_Transfer_open"] = stroke("M3 5h18v14H3z", LINE, 1.5) + arrow_right(12, 6, 18)
    i["SP_Transfer_Mask_small"] = mask() + arrow_right(21, 5, 19, GREEN)
    i["SP_Transfer_MaskPaste"] = paste_board(LINE, GREEN)
    i["SP_Transfer_MaskPaste_Max"] = paste_board(LINE, GREEN) + stroke("M13 17.5l2.5-4l2.5 4", GREEN, 1.6)
    i["SP_Transfer_MaskPaste_Min"] = paste_board(LINE, GREEN) + stroke("M13 13.5l2.5 4l2.5-4", RED, 1.6)
    i["SP_Transfer_MaskPaste_MaxSubMin"] = paste_board(LINE, GREEN) + stroke("M13 15.5h5", BLUE, 1.8)
    # Horizon lines.
    i["SP_PickHorHorizon"] = stroke("M2 13h20", ACCENT) + pipette(LINE, ACCENT)
    i["SP_PickVerHorizon"] = stroke("M12 2v20", ACCENT) + pipette(LINE, ACCENT)
    i["SP_ShowHorHorizon"] = stroke("M2 13h20", ACCENT) + stroke("M5 8c2-2.5 4.5-3.5 7-3.5s5 1 7 3.5", LINE, 1.4)
    i["SP_ShowVerHorizon"] = stroke("M12 2v20", ACCENT) + stroke("M16 5c2.5 2 3.5 4.5 3.5 7s-1 5-3.5 7", LINE, 1.4)
    # Composing and viewing.
    i["SP_1zu1"] = text(12, 16, 10, "1:1")
    i["SP_3D_ColorCircle"] = (circle(12, 12, 8.5, RED, width=2.5) + '<path d="M12 3.5a8.5 8.5 0 0 1 7.4 12.7" '
                              'fill="none" stroke="#78c878" stroke-width="2.5"/><path d="M19.4 16.2a8.5 8.5 0 0 1'
                              '-14.8 0" fill="none" stroke="#6aa0f0" stroke-width="2.5"/>' + dot(12, 12, 2.2, LINE))
    i["SP_RatioLock"] = (stroke("M3 6h12v9H3z", DIM, 1.4) + stroke("M14 14h6v7h-6z", ACCENT, 1.6)
                          + stroke("M15.5 14v-2a1.5 1.5 0 0 1 3 0v2", ACCENT, 1.4))
    i["SP_ComposingMirror"] = (stroke("M12 2.5v19", DIM, 1.2) + filled("M10 6v12L3 18z", LINE)
                               + stroke("M14 6v12h7z", ACCENT, 1.4))
    i["SP_ComposingFlip"] = (stroke("M2.5 12h19", DIM, 1.2) + filled("M6 10h12L6 3z", LINE)
                             + stroke("M6 14h12L6 21z", ACCENT, 1.4))
    i["SP_Tiling"] = (stroke("M3 3h8v8H3zM13 3h8v8h-8zM3 13h8v8H3zM13 13h8v8h-8z", LINE, 1.4)
                      + filled("M5 5h4v4H5zM15 15h4v4h-4z", ACCENT))
    # The texture library and a texture's buttons.
    book = stroke("M4 4h13a3 3 0 0 1 3 3v13H7a3 3 0 0 1-3-3z", LINE, 1.6) + stroke("M4 17a3 3 0 0 1 3-3h13", DIM, 1.4)
    book_off = stroke("M4 4h13a3 3 0 0 1 3 3v13H7a3 3 0 0 1-3-3z", GREY_OFF, 1.6)
    i["SP_tdb"] = book + filled("M8 6h8v5H8z", ACCENT)
    for name, sign in (("create", lambda c: plus(17, 17, 3.5, c)), ("default", lambda c: reset_arrow(c, 16, 16, 4)),
                       ("load", lambda c: arrow_down(16, 10, 21, c)), ("save", lambda c: arrow_up(16, 21, 10, c))):
        i[f"SP_tdb_{name}"] = book + sign(GREEN if name in ("create", "load") else ACCENT)
        i[f"SP_tdb_{name}_disabled"] = book_off + sign(GREY_OFF)
    i["SP_texture_additional"] = dot(6, 12, 2, LINE) + dot(12, 12, 2, LINE) + dot(18, 12, 2, LINE)
    i["SP_texture_hide"] = stroke("M6 6l12 12M18 6L6 18", LINE, 2.2)
    i["SP_texture_Load"] = arrow_down(12, 3, 19, LINE) + stroke("M5 21h14", DIM)
    i["SP_texture_Save"] = arrow_up(12, 19, 4, LINE) + stroke("M5 21h14", DIM)
    i["SP_texture_Delete"] = stroke("M5 12h14", LINE, 2.4)
    for name in MASK_COMMANDS:
        i[f"{name}_disabled"] = greyed(i[name])
    return i


def colour_module_icons():
    i = {}
    i["CM_NewLayer"] = layers() + plus(19, 19, 3.5)
    i["CM_DeleteLayer"] = layers() + minus(19, 19, 3.5)
    i["CM_OpenLayer"] = stroke("M6 9l6 6l6-6", LINE, 2.2)
    i["CM_CloseLayer"] = stroke("M9 6l6 6l-6 6", LINE, 2.2)
    i["CM_LayerMoveUp"] = layers(DIM, LINE) + arrow_up(20, 12, 3)
    i["CM_LayerMoveDown"] = layers(DIM, LINE) + arrow_down(20, 3, 12)
    i["CM_Arrow"] = arrow_right(12, 4, 20, LINE)
    i["CM_Copy"] = copy_sheets()
    i["CM_Paste"] = paste_board()
    i["CM_DestParamCopy"] = copy_sheets(DIM, LINE) + arrow_right(20, 2, 12, GREEN)
    i["CM_Invert"] = circle(12, 12, 8, LINE) + filled("M12 4a8 8 0 0 1 0 16z", "#dcdfe6")
    i["CM_Reset"] = reset_arrow()
    i["CM_PickColor"] = pipette() + dot(18, 18, 3.5, RED)
    i["CM_PickFromImage"] = picture(2, 8, 14, 12, DIM, False) + pipette()
    i["CM_PickMaskColor"] = mask(DIM) + pipette(LINE, GREEN)
    i["CM_ShowMask"] = mask() + eye(LINE, GREEN).replace('d="M2.5', 'transform="translate(6 6) scale(.5)" d="M2.5')
    i["CM_ShowMask_disabled"] = mask(GREY_OFF, "#ffffff10")
    i["CM_SaveMask"] = disk() + filled("M9 17.5c-.5-1.5 1-3 3-2.5s2 2.5.5 3s-3 .5-3.5-.5z", GREEN)
    i["CM_Realtime_on"] = circle(12, 12, 8.5, GREEN) + stroke("M12 7v5l3.5 2", GREEN)
    i["CM_Realtime_off"] = circle(12, 12, 8.5, GREY_OFF) + stroke("M12 7v5l3.5 2", GREY_OFF)
    i["CM_SourceShowValues_on"] = stroke("M3 5h18v14H3z", LINE, 1.4) + stroke("M6 9h8M6 12h12M6 15h6", GREEN, 1.6)
    i["CM_SourceShowValues_off"] = stroke("M3 5h18v14H3z", GREY_OFF, 1.4) + stroke("M6 9h8M6 12h12M6 15h6",
                                                                                    GREY_OFF, 1.6)
    i["CM_save_layers"] = disk() + stroke("M8 14l4-2l4 2l-4 2z", ACCENT, 1.2)
    i["CM_load_layers"] = folder(True) + stroke("M8 15l4-2l4 2l-4 2z", LINE, 1.2)
    return i


def geometry_icons():
    i = {}
    shape = stroke("M4 17l5-11l6 4l5-4v12z", LINE, 1.6)
    i["GeometryAddPositive"] = shape + plus(18, 5.5, 3.5)
    i["GeometryAddNegative"] = shape + minus(18, 5.5, 3.5)
    i["GeometryDuplicate"] = stroke("M3 14l3-8l4 3l3-3v9z", DIM, 1.4) + stroke("M9 20l3-8l4 3l3-3v9z", ACCENT, 1.6)
    i["GeometryInvert"] = filled("M3 3h18v18H3z", "#dcdfe6") + filled("M6 17l4-9l5 3l3-3v9z", "#1c2030")
    i["GeometryInvertAll"] = (filled("M3 3h18v18H3z", "#dcdfe6") + filled("M5 10l2-5l3 2l2-2v5z", "#1c2030")
                              + filled("M12 20l2-5l3 2l3-2v5z", "#1c2030"))
    i["GeometrySelectNext"] = shape.replace(LINE, DIM) + arrow_right(20, 10, 21)
    i["GeometrySelectPrevious"] = shape.replace(LINE, DIM) + arrow_left(20, 14, 3)
    i["GeometryShowAll"] = (stroke("M3 10l2-5l3 2l2-2v5z", ACCENT, 1.3) + stroke("M13 10l2-5l3 2l2-2v5z", ACCENT, 1.3)
                            + stroke("M8 20l2-5l3 2l2-2v5z", ACCENT, 1.3))
    i["GeometryShowSingle"] = (stroke("M3 10l2-5l3 2l2-2v5z", DIM, 1.3) + stroke("M13 10l2-5l3 2l2-2v5z", DIM, 1.3)
                               + stroke("M8 20l2-5l3 2l2-2v5z", ACCENT, 1.6))
    i["GeometryShowNone"] = (stroke("M3 10l2-5l3 2l2-2v5z", GREY_OFF, 1.3)
                             + stroke("M13 10l2-5l3 2l2-2v5z", GREY_OFF, 1.3)
                             + stroke("M8 20l2-5l3 2l2-2v5z", GREY_OFF, 1.3) + crossed())
    i["GeometrySingleDelete"] = shape + stroke("M14 3l7 7M21 3l-7 7", RED, 2)
    return i


def batch_icons():
    i = {}
    i["BatchSeriesNew"] = series() + plus(19, 5, 3.5)
    i["BatchSeriesLoad"] = folder(True) + arrow_down(18, 1, 8, GREEN)
    i["BatchSeriesDelete"] = series() + stroke("M15 2l7 7M22 2l-7 7", RED, 2)
    i["BatchSeriesDeactivate"] = series() + circle(18, 6, 4, RED, "#1c2030", 1.6) + stroke("M15.2 8.8l5.6-5.6", RED, 1.6)
    i["BatchImageCut"] = (circle(7, 18, 3, LINE) + circle(17, 18, 3, LINE) + stroke("M9 16L17 4M15 16L7 4", ACCENT))
    i["BatchImagePaste"] = paste_board() + picture(11, 10, 9, 11, LINE, False).replace('stroke-width="1.8"',
                                                                                          'stroke-width="1.2"')
    i["BatchImageDelete"] = picture(2, 5, 16, 14) + stroke("M15 14l7 7M22 14l-7 7", RED, 2)
    return i


if __name__ == "__main__":
    render(painter_icons(), "painter")
    render(colour_module_icons(), "colormodule")
    render(geometry_icons(), "geometry")
    render(batch_icons(), "batch")
