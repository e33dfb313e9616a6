#!/usr/bin/env python3
"""Draws the 16x16 action icons of the main window: a coloured tile with the
first letter of the icon's name. Run from the repository root; it rewrites
resources/icons/silk/16x16/<name>.png and prints the qrc lines."""
import hashlib, struct, sys, zlib

NAMES = """About AddonImport AddonInfo AddonRemove Benchmark Clipboard CompareWindow
ErgebnisbildDrucken Example1 Example2 Example3 FontFamilyMenu FontFamilyMenu_Entry
FontFamilyMenu_Reset FontMenu FrameColor GlobalReset GlobalReset_Calc GlobalReset_Interface
GlobalReset_TMStyle HideInterface History Newsletter ProgramQuit RawFormatWindow
ResetWindowPositions RuvazodLogo RuvazodLogoNews SequencePlayer ShortCutWindow Statistic StyleMenu
StyleSheetFree Timeline UndoLaden UndoSpeichern UpdateCheck VideoManual Web batchbrowser
editExposureLatitude editWeightMaps exportExposureSeries help histogramm loadExposureLatitude
loadImage menuProject newProject openProject panorama postProcessing properties rawdevelopment
saveProject saveProjectAs saveResultImage sendResultImageToOrvalo sendResultImageTo_menu
showExifInfo""".split() + [f"StyleSheet{i}" for i in range(1, 8)] + [f"FontSize{i}" for i in range(1, 6)]
# The undo-level icons of getUndoAct.
NAMES += [f"UndoLaden{i:02d}" for i in range(1, 11)] + ["UndoLaden10p"]

# 3x5 glyphs, rows top to bottom, three bits each.
GLYPHS = {
    'A': "010101111101101", 'B': "110101110101110", 'C': "011100100100011", 'D': "110101101101110",
    'E': "111100110100111", 'F': "111100110100100", 'G': "011100101101011", 'H': "101101111101101",
    'I': "111010010010111", 'J': "001001001101010", 'K': "101101110101101", 'L': "100100100100111",
    'M': "101111111101101", 'N': "110101101101101", 'O': "010101101101010", 'P': "110101110100100",
    'Q': "010101101110011", 'R': "110101110101101", 'S': "011100010001110", 'T': "111010010010010",
    'U': "101101101101111", 'V': "101101101101010", 'W': "101101111111101", 'X': "101101010101101",
    'Y': "101101010010010", 'Z': "111001010100111",
    '1': "010110010010111", '2': "110001010100111", '3': "110001010001110", '4': "101101111001001",
    '5': "111100110001110", '6': "011100110101010", '7': "111001010010010",
    '8': "010101010101010", '9': "010101011001110", '0': "010101101101010",
}


def glyph_for(name):
    digits = [c for c in name if c.isdigit()]
    return GLYPHS.get(digits[-1] if digits else name[0].upper(), GLYPHS['X'])


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(name):
    h = hashlib.sha1(name.encode()).digest()
    r, g, b = 60 + h[0] % 140, 60 + h[1] % 140, 60 + h[2] % 140
    pix = [[0, 0, 0, 0] * 16 for _ in range(16)]
    def put(x, y, c):
        pix[y][4 * x:4 * x + 4] = c
    for y in range(1, 15):
        for x in range(1, 15):
            corner = (x in (1, 14)) and (y in (1, 14))
            if not corner:
                put(x, y, [r, g, b, 255])
    bits = glyph_for(name)
    for gy in range(5):
        for gx in range(3):
            if bits[gy * 3 + gx] == "1":
                for dy in range(2):
                    for dx in range(2):
                        put(5 + 2 * gx + dx, 3 + 2 * gy + dy, [255, 255, 255, 255])
    return png(16, 16, pix)


if __name__ == "__main__":
    for n in NAMES:
        with open(f"resources/icons/silk/16x16/{n}.png", "wb") as f:
            f.write(icon(n))
        print(f'    <file alias="16x16/{n}.png">icons/silk/16x16/{n}.png</file>')
