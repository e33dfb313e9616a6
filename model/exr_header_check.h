#pragma once
// A walk over an OpenEXR file's header before FreeImage sees the file:
// OpenEXR's reader, fed through FreeImage, does not notice the end of a
// file inside the header and can read it forever, and it believes the
// sizes a header states.
//
// The walk reads the header as OpenEXR does, so that both see the same
// attributes: OpenEXR reads an attribute of a type it knows by that type's
// own layout (a channel list up to its terminating entry), not by the size
// the file states, and takes whatever follows as the next attribute.
// Checked, every read bounded by the file's size and nothing allocated
// from a value the file states:
// - the magic number and the version field (version 2; an unknown flag is
//   named as such);
// - every header (one, or each part's of a multi-part file): every
//   attribute's name and type (terminated within their length limit) and
//   its size (inside the file), up to the header's terminating zero; an
//   attribute of a known type must have that type's size (a channel list
//   ends exactly at its stated size, a preview holds exactly its pixels,
//   the texts of a text list stay inside it);
// - the attributes a picture needs, with their types and sizes: the
//   channel list (each channel's entry complete, a known pixel type,
//   sampling of at least 1), the compression, the data and display
//   windows (not inverted, sides within the int range), the line order,
//   the pixel aspect ratio, the screen window; the tile description of a
//   tiled part (a tile side no larger than the data window's side rounded
//   up to a power of two, or 1024); name, type and chunk count of a
//   multi-part file's parts;
// - the offset tables after the headers: as many entries as the data
//   window, the compression and the tiling make, inside the file, each
//   pointing at a place after the tables and inside the file;
// - every block the tables point at: its head lies inside the file; a
//   block whose data could reach past the file's end (one closer to the
//   end than its pixels' size) has its head read (part number, line or
//   tile coordinates, data size) and its stated data must lie inside the
//   file (a file cut inside a block is incomplete), be no larger than the
//   block's pixels (OpenEXR stores a block uncompressed when packing does
//   not make it smaller) and, uncompressed, exactly as large. Blocks
//   further from the end cannot reach past it with a size OpenEXR accepts.
// It also sums what OpenEXR's reader allocates from these values before it
// reads a pixel (line or tile buffers and their decompression buffers, the
// tiled reader's cache of a row of tiles, the tables per line and per
// block), so that the caller can weigh it against the memory at hand.

#include <QtCore/QString>

struct SExrHeaderWalk {
  // Empty when the file may be handed to OpenEXR; otherwise the cause in
  // the user's language.
  QString damage;
  // The damage is a file that ends before its data does (cut inside the
  // header, the tables or a block), not a field that does not add up.
  bool incomplete = false;
  // The first byte after the headers and offset tables (the pixel data);
  // how far the walk came when it found damage.
  qint64 end = 0;
  // The data window of the largest part (0 x 0 while unknown).
  qint64 width = 0;
  qint64 height = 0;
  // Bytes OpenEXR's reader allocates from the header's values besides the
  // frame buffer it is handed (0 while unknown).
  double readerBytes = 0.0;
};

// Walks `size` bytes of an OpenEXR file held in memory.
SExrHeaderWalk WalkExrHeader(const unsigned char *data, qint64 size);

// The same for a file on disk; a file that cannot be opened gives no
// damage (the loader reports it). Only the head of the file and the heads
// of its blocks are read.
SExrHeaderWalk WalkExrFileHeader(const QString &path);

// The largest tile side a picture side allows (OpenEXR and TIFF readers
// allocate a tile, or a row of tiles, at the side the file states).
qint64 LargestTileSide(qint64 pictureSide);
