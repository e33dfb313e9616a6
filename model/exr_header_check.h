#pragma once
// A walk over an OpenEXR file's header before FreeImage sees the file:
// OpenEXR's reader, fed through FreeImage, does not notice the end of a
// file inside the header and can read it forever, and it believes the
// sizes a header states.
//
// Checked, every read bounded by the file's size and nothing allocated
// from a value the file states:
// - the magic number and the version field (version 2, known flags only);
// - every header (one, or each part's of a multi-part file): every
//   attribute's name and type (terminated within their length limit) and
//   its size (inside the file), up to the header's terminating zero;
// - the attributes a picture needs, with their types and sizes: the
//   channel list (each channel's entry complete, a known pixel type,
//   sampling of at least 1), the compression, the data and display
//   windows (not inverted, sides within the int range), the line order,
//   the pixel aspect ratio, the screen window; the tile description of a
//   tiled part; name, type and chunk count of a multi-part file's parts;
// - the offset tables after the headers: as many entries as the data
//   window, the compression and the tiling make, inside the file, each
//   pointing at a place after the tables and inside the file.

#include <QtCore/QString>

struct SExrHeaderWalk {
  // Empty when the header may be handed to OpenEXR; otherwise the cause in
  // the user's language.
  QString damage;
  // The first byte after the headers and offset tables (the pixel data);
  // how far the walk came when it found damage.
  qint64 end = 0;
};

// Walks `size` bytes of an OpenEXR file held in memory.
SExrHeaderWalk WalkExrHeader(const unsigned char *data, qint64 size);

// The same for a file on disk; a file that cannot be opened gives no
// damage (the loader reports it).
SExrHeaderWalk WalkExrFileHeader(const QString &path);
