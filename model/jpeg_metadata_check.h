#pragma once
// A structural check of a JPEG file's metadata segments before FreeImage
// reads them: FreeImage's EXIF, maker-note and IPTC readers follow offsets
// and counts without checking them against the segment, and a damaged block
// can take the program down while a file is only being looked at.
//
// Checked, every segment from the start of the file to the end of its
// picture (the list is walked by the segments' lengths, past the scans;
// only the blocks below are read):
// - the APP1 EXIF block, walked as FreeImage's EXIF reader walks it (its
//   byte order, values at their offset from the TIFF header): every IFD
//   (IFD0, the next IFD, the EXIF, GPS and interoperability IFDs wherever
//   their tags stand, each maker note's IFD where FreeImage finds it by
//   signature or camera make) with its entry table and every value (count
//   x type size) inside the block (and what a maker note's values name
//   where exiv2 reads its directories, model/maker_note_layout.h, counted
//   in the sum below), the Canon maker note's values that
//   FreeImage reads as 16-bit arrays at least that long, the thumbnail of
//   IFD1 inside the block, no IFD reached twice, and the values together
//   no more than twice the block and 64 KB (FreeImage copies each value,
//   so thousands of entries naming the same bytes would cost gigabytes);
// - all EXIF blocks of the file together (FreeImage reads each one): no more
//   entries than one block may hold, and their values no more than twice
//   the blocks and 64 KB;
// - the APP13 Photoshop block: every image resource and, in the IPTC
//   resource, every IIM dataset inside the segment.
// Segments that merely end early are left to the decoder, which reports
// them itself. Bytes between segments are passed over, as libjpeg does.
//
// A camera's raw file holds its previews as JPEGs of their own, which the
// raw decoder hands to FreeImage's JPEG reader with whatever the camera (or
// anyone) put into them; which one depends on the camera. Every APP1 EXIF
// and APP13 Photoshop segment of such a file, wherever it stands, gets the
// walks above.

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Empty when the file's metadata may be handed to FreeImage; otherwise what
// does not fit (a short technical reason, not translated).
QString JpegMetadataDamage(const QByteArray &file);

// The same for an EXIF block on its own, from its TIFF header on (as a
// Photoshop file's EXIF resource holds it).
QString ExifBlockDamage(const QByteArray &block);

// The same for a file on disk (its segment list is walked, and only the
// blocks above are read; a file that cannot be read is left to the loader).
QString JpegFileMetadataDamage(const QString &path);

// The same for the EXIF chunk of a WebP file on disk, which FreeImage's WebP
// reader hands to the same EXIF reader (and exiv2 reads too).
QString WebpFileExifDamage(const QString &path);

// The segments of the JPEGs embedded anywhere in a file (a camera's raw
// file), in one pass over the whole file: empty when they may be handed to
// FreeImage; otherwise "the thumbnail: " and what does not fit. A file on
// disk found sound is not read again while it stays unchanged (its size,
// modification and change times), so that the loads of its preview, its
// picture and its EXIF cost one pass.
QString EmbeddedJpegMetadataDamage(const QByteArray &file);
QString EmbeddedJpegFileMetadataDamage(const QString &path);
