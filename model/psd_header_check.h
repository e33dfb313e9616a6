#pragma once
// A walk over a Photoshop file (PSD, and PSB, its large form) before
// FreeImage sees it: FreeImage's reader allocates every section and several
// image resources at the length the file states, before it reads a byte of
// them, so a file of a few hundred bytes can ask for gigabytes (and the
// reader also does this for a header-only load).
//
// Checked, every length against the bytes the file still holds, nothing
// allocated from a value the file states:
// - the header: signature "8BPS", version 1 (PSD) or 2 (PSB), 1 to 56
//   channels, rows and columns of 1 to 30,000 (PSD) or 300,000 (PSB),
//   a depth of 1, 8, 16 or 32 bits, a known colour mode;
// - the colour mode data, the image resources and the layer and mask
//   information: each section's stated length (4 bytes, 8 for the layer
//   section of a PSB) lies inside the file;
// - the image resources, walked as FreeImage's reader walks them: each
//   block's name and data inside the section, the blocks ending exactly
//   with it; a resource the reader reads by a fixed layout has that size,
//   so that both walks stay in step; a thumbnail's pixels lie inside its
//   resource (raw), or its JPEG's metadata passes the JPEG check and its
//   frame is no larger than the picture; at most two thumbnails (1033,
//   1036: FreeImage decodes every one, a thousand JPEGs of 1024 x 1024
//   took 11 s) and two EXIF resources (1058, 1059: each walked as a JPEG's
//   EXIF block);
// - the image data: a compression FreeImage reads (raw or run-length), and
//   all of its bytes inside the file (a raw picture's planes; a run-length
//   picture's table of line lengths and the lines it names), so that a cut
//   file is not loaded with black where its end is missing; every
//   run-length line's packets lie inside the line and unpack to exactly one
//   row (FreeImage's reader writes past a row that a line overfills and
//   reads past a line that leaves its row short).

#include <QtCore/QString>

struct SPsdHeaderWalk {
  // Empty when the file may be handed to FreeImage; otherwise the cause in
  // the user's language.
  QString damage;
  // The damage is a file that ends before its pixel data does, not a field
  // that does not add up.
  bool incomplete = false;
  // The damage lies in the run-length image data (a line that does not
  // unpack to its row), not in the header or a section.
  bool imageData = false;
};

// Walks `size` bytes of a Photoshop file held in memory.
SPsdHeaderWalk WalkPsdHeader(const unsigned char *data, qint64 size);

// The same for a file on disk; a file that cannot be opened gives no damage
// (the loader reports it). Only the headers of the sections and resources,
// a thumbnail's JPEG and the run-length table and lines are read.
SPsdHeaderWalk WalkPsdFileHeader(const QString &path);
