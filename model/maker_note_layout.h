#pragma once
// Where a camera's maker note keeps its directory, as FreeImage's and
// exiv2's EXIF readers find it: by the note's signature or, for notes that
// have none, by the camera make of the first directory. Shared by the
// metadata walks of JPEG EXIF blocks and of TIFF-structured files (TIFFs
// and camera raws), so both weigh the same directories.

#include <QtCore/QByteArray>

#include <cstdint>

// Bytes of a note compared with the signatures, whatever the note's length.
constexpr std::uint64_t kMakerNoteSignatureBytes = 22;

struct SMakerNoteLayout {
  // The directory's offset from the note's start; -1 for a layout whose
  // directory is not read.
  std::int64_t ifdOffset = -1;
  // A Canon note: FreeImage reads some of its values as 16-bit arrays.
  bool canon = false;
};

// `note`: the note's first kMakerNoteSignatureBytes bytes; `make`: the Make
// tag's text as far as read; `little`: the enclosing structure's byte order
// (a Fujifilm note names its directory in it).
SMakerNoteLayout MakerNoteLayout(const unsigned char *note, const QByteArray &make, bool little);
