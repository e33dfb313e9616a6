#pragma once
// A walk over a PNG file's chunks before FreeImage reads it: libpng unpacks
// every text chunk (tEXt, zTXt, iTXt) of the file, FreeImage copies each text
// into the bitmap's metadata and exiv2 unpacks them once more, so a small
// picture with ten thousand chunks of 100,000 characters each (1.4 MB
// compressed) cost seconds at every load. The chunks are walked by their
// lengths (the picture's data is passed over); the text chunks are counted,
// and their stored bytes and the bytes they unpack to are added up, a
// compressed text unpacked without being kept and only as far as the bound.
// A file beyond the bounds is refused with its figures. Damage to the
// chunks themselves (a cut file, a length past the end) is left to libpng,
// which reports it.

#include <QtCore/QString>

// The text chunks a sound picture does not exceed by far, and the bytes
// their texts take together, stored and unpacked.
constexpr int kMaxPngTextChunks = 256;
constexpr long long kMaxPngTextBytes = 16LL << 20;

// Empty when the file's texts may be handed to FreeImage (or the file is no
// PNG file, or cannot be read); otherwise what is beyond the bounds (a short
// technical reason in the photographer's language).
QString PngFileTextDamage(const QString &path);
