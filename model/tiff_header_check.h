#pragma once
// A look at a TIFF file's first directory before FreeImage sees it:
// FreeImage's TIFF reader allocates a tile at the tile size the directory
// states, whatever the picture's size (a 16 x 12 picture with tiles of
// 32768 x 32768 pixels cost 3 GB before the reader noticed the missing
// data). The tile sides may reach the picture's sides rounded up to a
// power of two, or 1024 (model/exr_header_check.h, LargestTileSide).
//
// The directory is read by libtiff itself, the library FreeImage's reader
// reads it with, so that both see the same fields whatever their type or
// order (a side of any integer type, a tag given twice: libtiff keeps the
// first). Its reads stay inside the file and its allocations are bounded;
// a directory libtiff cannot read is refused with libtiff's words, since
// FreeImage's reader would not get further. Everything else of the file is
// left to the reader.
//
// Before libtiff reads it, the file's directories (the chain from the first,
// the sub-pictures, the EXIF, GPS and interoperability directories, a
// camera's maker note (and a DNG's private data) wherever FreeImage's or
// exiv2's EXIF reader finds its directories, model/maker_note_layout.h) are
// walked for what their entries' values name together (a value of a type
// libtiff does not know as bytes, as exiv2 reads it): libtiff, FreeImage's
// metadata and exiv2 each keep a copy of every value, so thousands of
// entries naming the same megabytes would cost gigabytes while each value
// on its own is sound. A file whose values name more than twice its own
// size (and a megabyte) is refused with that sum.

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Empty when the file (held in memory) may be handed to FreeImage;
// otherwise the cause in the user's language.
QString TiffTileDamage(const QByteArray &file);

// The same for a file on disk; a file that cannot be opened is left to the
// loader. Only the header and the first directory are read.
QString TiffFileTileDamage(const QString &path);

// The values' sum alone, for a file on disk that is read as a TIFF
// structure by another reader (a camera's raw file through exiv2): empty
// when it is within the bound or the file is no TIFF structure.
QString TiffFileTagVolumeDamage(const QString &path);
