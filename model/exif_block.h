#pragma once
// The camera's EXIF record of a written image, built again from the parsed
// metadata models of a bitmap (FIMD_EXIF_MAIN's descriptive tags,
// FIMD_EXIF_EXIF and FIMD_EXIF_GPS) as a little-endian TIFF structure:
// IFD0 with the picture's description (make, model, dates, artist,
// copyright, orientation), the EXIF directory and the GPS directory.
//
// FreeImage writes a JPEG's EXIF only from the raw block (FIMD_EXIF_RAW) and
// a TIFF's not at all; the master's own raw block still describes its
// orientation and its thumbnail. Nothing of the structure of the master's
// file (strips, sizes, resolution, thumbnail, maker note, pointers) is
// carried over.
//
// Every function works on bitmaps and buffers the caller owns and may run on
// any thread.

#include <QtCore/QByteArray>

struct FIBITMAP;

// The record as a JPEG's APP1 block: "Exif\0\0" followed by the TIFF
// structure. Empty when the bitmap has no tag that belongs in it, or when
// the record would not fit one JPEG marker.
QByteArray BuildExifBlock(FIBITMAP *bitmap);

// Puts BuildExifBlock's record into the bitmap's raw EXIF model (key
// "ExifRaw"), replacing what was there; removes the raw model when the
// record is empty.
void SetExifRawFromModels(FIBITMAP *bitmap);

// Adds the record of `bitmap` to a classic TIFF file written by FreeImage:
// the first directory is written again at the end of the file with the
// description tags it lacks and a pointer to an EXIF (and GPS) directory
// appended after it. A file that is not a classic TIFF, or a damaged one,
// is left as it was; false then, and when there was nothing to add.
bool AddExifToTiff(QByteArray &file, FIBITMAP *bitmap);
