#pragma once
// A look at a TIFF file's first directory before FreeImage sees it:
// FreeImage's TIFF reader allocates a tile at the tile size the directory
// states, whatever the picture's size (a 16 x 12 picture with tiles of
// 32768 x 32768 pixels cost 3 GB before the reader noticed the missing
// data). The tile sides may reach the picture's sides rounded up to a
// power of two, or 1024 (model/exr_header_check.h, LargestTileSide).
// Everything else of the file is left to libtiff, which checks it itself.

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Empty when the file (held in memory) may be handed to FreeImage;
// otherwise the cause in the user's language.
QString TiffTileDamage(const QByteArray &file);

// The same for a file on disk; a file that cannot be read is left to the
// loader. Only the header and the first directory are read.
QString TiffFileTileDamage(const QString &path);
