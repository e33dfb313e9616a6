#!/usr/bin/python3
# Writes a small camera raw file of the TIFF form (a 64 x 48 Bayer picture of
# 16-bit samples in a sub-directory) whose first directory is its embedded
# preview: the given JPEG with an EXIF block put in front of its own
# segments, whose first directory holds N private BYTE tags (60000 ...) that
# all name the same D bytes of the block. The raw decoder hands that preview
# to FreeImage's JPEG reader, which copies every tag's value.
#   python3 make_raw_preview_shared_tags.py <source.jpg> <out> [N=2700] [D=32000]
# (12 N + D + 20 must stay under 65,528: one APP1 segment.) With N = 0 the
# preview is the JPEG as it is (a sound raw file with a camera's preview).
import struct
import sys


def exif_block(n, d):
    """The APP1 segment's data: "Exif\0\0", a little-endian TIFF header, IFD0."""
    data_at = 8 + 2 + 12 * n + 4
    ents = b''.join(struct.pack('<HHII', 60000 + i, 1, d, data_at) for i in range(n))
    return b'Exif\0\0II' + struct.pack('<HI', 42, 8) + struct.pack('<H', n) + ents + struct.pack('<I', 0) + bytes(d)


def jpeg_size(jpeg):
    """Width and height from the JPEG's frame header."""
    at = 2
    while at + 4 <= len(jpeg) and jpeg[at] == 0xFF:
        marker, length = jpeg[at + 1], struct.unpack_from('>H', jpeg, at + 2)[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack_from('>HH', jpeg, at + 5)
            return width, height
        at += 2 + length
    raise SystemExit('the source JPEG has no frame header')


def preview_jpeg(source, n, d):
    assert source[:2] == b'\xff\xd8', 'the source is no JPEG'
    if n == 0:
        return source
    app1 = exif_block(n, d)
    assert len(app1) + 2 <= 65535, len(app1)
    return source[:2] + b'\xff\xe1' + struct.pack('>H', len(app1) + 2) + app1 + source[2:]


SHORT, LONG, RATIONAL, SRATIONAL, BYTE, ASCII = 3, 4, 5, 10, 1, 2
WIDTHS = {BYTE: 1, ASCII: 1, SHORT: 2, LONG: 4, RATIONAL: 8, SRATIONAL: 8}


def directory(entries, at, next_ifd=0):
    """A classic little-endian IFD at file offset `at`; values beyond four
    bytes follow its table. `entries`: (tag, type, count, value bytes)."""
    entries = sorted(entries)
    table = 2 + 12 * len(entries) + 4
    values = b''
    out = struct.pack('<H', len(entries))
    for tag, kind, count, value in entries:
        if len(value) <= 4:
            out += struct.pack('<HHI', tag, kind, count) + value.ljust(4, b'\0')
        else:
            out += struct.pack('<HHII', tag, kind, count, at + table + len(values))
            values += value + (b'\0' if len(value) & 1 else b'')
    return out + struct.pack('<I', next_ifd) + values


def short(tag, v):
    return (tag, SHORT, 1, struct.pack('<H', v))


def long_(tag, v):
    return (tag, LONG, 1, struct.pack('<I', v))


def ascii_(tag, text):
    b = text.encode() + b'\0'
    return (tag, ASCII, len(b), b)


def dng(preview, preview_size, width=64, height=48):
    # The Bayer samples: RGGB, a gentle ramp.
    pixels = b''.join(struct.pack('<H', 4096 + 97 * x + 131 * y) for y in range(height) for x in range(width))

    def raw_ifd(pixels_at):
        return [long_(254, 0), long_(256, width), long_(257, height), short(258, 16), short(259, 1),
                short(262, 32803), short(277, 1), long_(278, height), long_(273, pixels_at),
                long_(279, len(pixels)), short(284, 1),
                (33421, SHORT, 2, struct.pack('<HH', 2, 2)), (33422, BYTE, 4, b'\0\1\1\2'),
                long_(50714, 0), long_(50717, 65535)]

    def main_ifd(preview_at, raw_at):
        return [long_(254, 1), long_(256, preview_size[0]), long_(257, preview_size[1]), (258, SHORT, 3, struct.pack('<HHH', 8, 8, 8)),
                short(259, 7), short(262, 6), ascii_(271, 'Lumivane'), ascii_(272, 'Synthetic Bayer'),
                short(274, 1), long_(273, preview_at), short(277, 3), long_(278, preview_size[1]), long_(279, len(preview)),
                short(284, 1), long_(330, raw_at)]

    # Sizes first (offsets do not change a directory's length), then the layout:
    # header, IFD0, the raw IFD, the preview, the samples.
    ifd0_at = 8
    ifd0_size = len(directory(main_ifd(0, 0), ifd0_at))
    raw_at = ifd0_at + ifd0_size
    raw_size = len(directory(raw_ifd(0), raw_at))
    preview_at = raw_at + raw_size
    pixels_at = preview_at + len(preview) + (len(preview) & 1)
    out = b'II*\0' + struct.pack('<I', ifd0_at)
    out += directory(main_ifd(preview_at, raw_at), ifd0_at)
    out += directory(raw_ifd(pixels_at), raw_at)
    out += preview + (b'\0' if len(preview) & 1 else b'')
    assert len(out) == pixels_at
    return out + pixels


def main():
    source, target = sys.argv[1], sys.argv[2]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 2700
    d = int(sys.argv[4]) if len(sys.argv) > 4 else 32000
    with open(source, 'rb') as f:
        jpeg = f.read()
    with open(target, 'wb') as f:
        f.write(dng(preview_jpeg(jpeg, n, d), jpeg_size(jpeg)))


if __name__ == '__main__':
    main()
