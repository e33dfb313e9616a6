#pragma once
// Where a camera's maker note keeps its directory, as FreeImage's and
// exiv2's EXIF readers find it: by the note's signature or, for notes that
// have none, by the camera make of the first directory. Shared by the
// metadata walks of JPEG EXIF blocks and of TIFF-structured files (TIFFs
// and camera raws), so both weigh the same directories.
//
// The two libraries place some notes differently: FreeImage reads no
// directory of an Olympus note of the second form ("OLYMPUS\0II") or of a
// Sony or Samsung note without a signature, and reads a Nikon note's 18
// bytes in even where the note's own TIFF header moves it; exiv2 reads them
// where their layout says (value offsets from the note or its own header,
// in that header's byte order, with the sub-directories and the following
// directories it reads). Every directory either reads is weighed; a note
// that neither places is weighed as a directory where its start reads as
// one at an offset the libraries use, since another version of either may
// know it.

#include <QtCore/QByteArray>

#include <cstdint>
#include <functional>

// Bytes of a note compared with the signatures, whatever the note's length.
constexpr std::uint64_t kMakerNoteSignatureBytes = 22;

struct SMakerNoteLayout {
  // The directory's offset from the note's start; -1 for a layout whose
  // directory is not read.
  std::int64_t ifdOffset = -1;
  // A Canon note: FreeImage reads some of its values as 16-bit arrays.
  bool canon = false;
};

// FreeImage's placement. `note`: the note's first kMakerNoteSignatureBytes
// bytes; `make`: the Make tag's text as far as read; `little`: the enclosing
// structure's byte order (a Fujifilm note names its directory in it).
SMakerNoteLayout MakerNoteLayout(const unsigned char *note, const QByteArray &make, bool little);

// Reads `count` bytes at `at` (from the enclosing TIFF header) into `out`;
// false when the structure does not hold them.
using MakerNoteRead = std::function<bool(std::uint64_t at, std::uint64_t count, unsigned char *out)>;

struct SMakerNoteVolume {
  // What the values of the note's directories name together, each value
  // counted as far as it lies inside the structure.
  std::uint64_t bytes = 0;
  std::uint64_t entries = 0;
};

// The note of `noteBytes` bytes at `noteAt` of a TIFF structure of `size`
// bytes, weighed where exiv2 reads it (or, for a note neither library
// places, where its start parses as a directory): its directory, the
// sub-directories exiv2 reads in it and the directories that follow it.
// `walkedAt`: where the caller's own walk read the note's directory
// already (FreeImage's placement; -1 for none), which is not counted again.
SMakerNoteVolume MakerNoteVolume(const MakerNoteRead &read, std::uint64_t size, std::uint64_t noteAt,
                                 std::uint64_t noteBytes, const QByteArray &make, bool little,
                                 std::int64_t walkedAt);
