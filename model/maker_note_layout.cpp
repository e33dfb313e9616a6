#include "model/maker_note_layout.h"

#include <QtCore/QList>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool makeIs(const QByteArray &make, const char *name) {
  const auto length = static_cast<qsizetype>(std::strlen(name));
  return make.size() >= length && qstrnicmp(make.constData(), name, length) == 0;
}

// exiv2 picks a note's reader by the make's first letters, in their case.
bool makeStarts(const QByteArray &make, const char *name) { return make.startsWith(name); }

// Which of the sub-directories exiv2 reads in a note's directory.
enum class NoteKind { Plain, Olympus2, Nikon3, Samsung2, Sony1 };

// A note's directory as exiv2 reads it.
struct SExiv2Layout {
  // From the note's start; -1: exiv2 reads no directory.
  std::int64_t ifdOffset = -1;
  // The values' offsets count from the note's start plus `baseShift`, or
  // else from the enclosing TIFF header.
  bool fromNote = false;
  std::uint64_t baseShift = 0;
  bool little = true;
  // The directory ends with the offset of another.
  bool next = true;
  NoteKind kind = NoteKind::Plain;
};

// exiv2's maker note readers (its registry by camera make, each with the
// signatures it tells apart).
SExiv2Layout exiv2Layout(const unsigned char *note, const QByteArray &make, bool little) {
  const auto starts = [note](const char *signature, std::size_t length) {
    return std::memcmp(note, signature, length) == 0;
  };
  SExiv2Layout l;
  l.little = little;
  const auto at = [&l](std::int64_t offset) {
    l.ifdOffset = offset;
    return l;
  };
  if (makeStarts(make, "Canon") || makeStarts(make, "KONICA MINOLTA") || makeStarts(make, "Minolta")) return at(0);
  if (makeStarts(make, "FOVEON") || makeStarts(make, "SIGMA"))
    return starts("SIGMA\0\0\0", 8) || starts("FOVEON\0\0", 8) ? at(10) : l;
  if (makeStarts(make, "FUJI")) {
    if (!starts("FUJIFILM", 8)) return l;
    l.fromNote = true;
    l.little = true;
    return at(std::int64_t(note[8]) | std::int64_t(note[9]) << 8 | std::int64_t(note[10]) << 16 |
              std::int64_t(note[11]) << 24);
  }
  if (makeStarts(make, "NIKON")) {
    if (!starts("Nikon\0", 6)) return at(0);
    // A TIFF header of its own at 10 names the directory, the values'
    // origin and the byte order.
    const bool ii = note[10] == 'I' && note[11] == 'I' && note[12] == 0x2A && note[13] == 0;
    const bool mm = note[10] == 'M' && note[11] == 'M' && note[12] == 0 && note[13] == 0x2A;
    if (!ii && !mm) return at(8);
    l.little = ii;
    l.fromNote = true;
    l.baseShift = 10;
    l.kind = NoteKind::Nikon3;
    const std::uint32_t inner = ii ? std::uint32_t(note[14]) | std::uint32_t(note[15]) << 8 |
                                         std::uint32_t(note[16]) << 16 | std::uint32_t(note[17]) << 24
                                   : std::uint32_t(note[14]) << 24 | std::uint32_t(note[15]) << 16 |
                                         std::uint32_t(note[16]) << 8 | std::uint32_t(note[17]);
    return at(10 + std::int64_t(inner));
  }
  if (makeStarts(make, "OLYMPUS")) {
    if (starts("OLYMPUS\0II", 10)) {
      l.fromNote = true;
      l.kind = NoteKind::Olympus2;
      return at(12);
    }
    return starts("OLYMP\0", 6) ? at(8) : l;
  }
  if (makeStarts(make, "Panasonic")) {
    l.next = false;
    return starts("Panasonic", 9) ? at(12) : l;
  }
  if (makeStarts(make, "PENTAX") || makeStarts(make, "RICOH")) {
    if (starts("PENTAX \0", 8)) {
      l.fromNote = true;
      return at(10);
    }
    return starts("AOC\0", 4) ? at(6) : l;
  }
  if (makeStarts(make, "SAMSUNG")) {
    if (starts("AOC\0", 4)) return at(6);
    l.fromNote = true;
    l.kind = NoteKind::Samsung2;
    return at(0);
  }
  if (makeStarts(make, "SONY")) {
    if (!starts("SONY DSC \0\0\0", 12)) return at(0);
    l.next = false;
    l.kind = NoteKind::Sony1;
    return at(12);
  }
  if (makeStarts(make, "CASIO")) {
    if (!starts("QVC\0\0\0", 6)) return at(0);
    l.little = false;
    return at(6);
  }
  return l;
}

// The tags exiv2 reads as sub-directories in a note of `kind`.
bool subDirectory(NoteKind kind, unsigned tag) {
  switch (kind) {
    case NoteKind::Olympus2:
      return tag == 0x2010 || tag == 0x2020 || tag == 0x2030 || tag == 0x2031 || tag == 0x2040 || tag == 0x2050 ||
             (tag >= 0x2100 && tag <= 0x2900 && (tag & 0xFF) == 0) || tag == 0x3000;
    case NoteKind::Nikon3: return tag == 0x0011;
    case NoteKind::Samsung2: return tag == 0x0035;
    case NoteKind::Sony1: return tag == 0xB028;
    case NoteKind::Plain: return false;
  }
  return false;
}

// Bytes of one value as exiv2 reads it: a type it does not know counts one
// byte a value.
unsigned exiv2Width(unsigned type) {
  switch (type) {
    case 3: case 8: return 2;
    case 4: case 9: case 11: case 13: return 4;
    case 5: case 10: case 12: return 8;
    default: return 1;
  }
}

// exiv2 reads no directory of more entries; it reads at most this many
// sub-directories of one entry.
constexpr unsigned kExiv2MaxEntries = 256;
constexpr std::uint64_t kExiv2MaxSubDirectories = 9;
// Directories of one note walked at most.
constexpr int kMaxNoteDirectories = 64;
// Where a note of a layout neither library knows may start its directory:
// the offsets the libraries' layouts use.
constexpr std::int64_t kProbedOffsets[] = {0, 6, 8, 10, 12, 14, 18, 22};

struct NoteWalk {
  const MakerNoteRead &read;
  const std::uint64_t size;
  bool little = true;
  std::int64_t walkedAt = -1;
  SMakerNoteVolume volume{};
  QList<std::uint64_t> seen{};

  std::uint64_t number(const unsigned char *p, int width) const {
    std::uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= std::uint64_t(p[little ? i : width - 1 - i]) << (8 * i);
    return v;
  }
  bool inside(std::uint64_t at, std::uint64_t count) const { return at <= size && count <= size - at; }

  // Whether `at` holds a directory that lies inside the note ending at
  // `end`: at least one and at most exiv2's entries, each of a known type.
  bool parses(std::uint64_t at, std::uint64_t end) {
    unsigned char head[2];
    if (!inside(at, 2) || at + 2 > end || !read(at, 2, head)) return false;
    const std::uint64_t count = number(head, 2);
    if (count < 1 || count > kExiv2MaxEntries || end - at - 2 < count * 12) return false;
    std::vector<unsigned char> table(static_cast<size_t>(count * 12));
    if (!read(at + 2, count * 12, table.data())) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t type = number(table.data() + i * 12 + 2, 2);
      if (type < 1 || type > 13) return false;
    }
    return true;
  }

  void directory(std::uint64_t at, std::uint64_t base, NoteKind kind, bool next) {
    while (at != 0 && static_cast<int>(seen.size()) < kMaxNoteDirectories && !seen.contains(at)) {
      seen << at;
      unsigned char head[2];
      if (!inside(at, 2) || !read(at, 2, head)) return;
      const std::uint64_t count = number(head, 2);
      if (count > kExiv2MaxEntries || !inside(at + 2, count * 12)) return;
      std::vector<unsigned char> table(static_cast<size_t>(count * 12 + 4));
      const bool hasNext = next && read(at + 2, count * 12 + 4, table.data());
      if (!hasNext && !read(at + 2, count * 12, table.data())) return;
      // A directory the caller's walk read already adds nothing of its own.
      const bool counted = static_cast<std::int64_t>(at) != walkedAt;
      QList<std::uint64_t> below;
      for (std::uint64_t i = 0; i < count; ++i) {
        const unsigned char *e = table.data() + i * 12;
        const unsigned tag = static_cast<unsigned>(number(e, 2)), type = static_cast<unsigned>(number(e + 2, 2));
        const std::uint64_t values = number(e + 4, 4), bytes = values * exiv2Width(type);
        const std::uint64_t valueAt = bytes > 4 ? base + number(e + 8, 4) : at + 2 + i * 12 + 8;
        if (counted) {
          ++volume.entries;
          // exiv2 cuts a value that runs past the structure's end.
          if (bytes > 4 && valueAt < size) volume.bytes += std::min(bytes, size - valueAt);
        }
        if (!subDirectory(kind, tag) || (type != 4 && type != 9 && type != 13) || !inside(valueAt, bytes)) continue;
        for (std::uint64_t k = 0; k < std::min(values, kExiv2MaxSubDirectories); ++k) {
          unsigned char o[4];
          if (!read(valueAt + 4 * k, 4, o)) break;
          below << base + number(o, 4);
        }
      }
      for (const std::uint64_t sub : below) directory(sub, base, NoteKind::Plain, kind != NoteKind::Olympus2);
      if (!hasNext) return;
      const std::uint64_t following = number(table.data() + count * 12, 4);
      at = following == 0 ? 0 : base + following;
    }
  }
};

}  // namespace

SMakerNoteLayout MakerNoteLayout(const unsigned char *note, const QByteArray &make, bool little) {
  const auto starts = [note](const char *signature, std::size_t length) {
    return std::memcmp(note, signature, length) == 0;
  };
  const auto u32 = [note, little](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(note[at + (little ? i : 3 - i)]) << (8 * i);
    return v;
  };
  SMakerNoteLayout layout;
  std::int64_t &offset = layout.ifdOffset;
  if (starts("OLYMP\0\x01", 7) || starts("OLYMP\0\x02", 7) || starts("EPSON", 5) || starts("AGFA", 4)) {
    offset = 8;
  } else if (starts("OLYMPUS\0II\x03\0", 12)) {
    offset = -1;
  } else if (starts("Nikon", 5)) {
    offset = note[6] == 1 ? 8 : note[6] == 2 ? 18 : -1;
  } else if (makeIs(make, "NIKON")) {
    offset = 0;
  } else if (makeIs(make, "Canon")) {
    offset = 0;
    layout.canon = true;
  } else if (makeIs(make, "Casio")) {
    offset = starts("QVC\0\0\0", 6) ? 6 : 0;
  } else if (starts("FUJIFILM", 8) || makeIs(make, "Fujifilm")) {
    offset = u32(8);
  } else if (starts("KYOCERA" "            " "\0\0\0", 22)) {  // twelve spaces
    offset = 22;
  } else if (makeIs(make, "Minolta")) {
    offset = 0;
  } else if (starts("Panasonic\0\0\0", 12)) {
    offset = 12;
  } else if (makeIs(make, "LEICA")) {
    offset = -1;
  } else if (makeIs(make, "Pentax") || makeIs(make, "Asahi")) {
    offset = starts("AOC\0", 4) ? 6 : 0;
  } else if (starts("SONY CAM \0\0\0", 12) || starts("SONY DSC \0\0\0", 12)) {
    offset = 12;
  } else if (starts("SIGMA\0\0\0", 8) || starts("FOVEON\0\0", 8)) {
    offset = 10;
  }
  return layout;
}

SMakerNoteVolume MakerNoteVolume(const MakerNoteRead &read, std::uint64_t size, std::uint64_t noteAt,
                                 std::uint64_t noteBytes, const QByteArray &make, bool little,
                                 std::int64_t walkedAt) {
  NoteWalk walk{read, size, little, walkedAt};
  unsigned char note[kMakerNoteSignatureBytes] = {};
  if (noteAt > size || !read(noteAt, std::min<std::uint64_t>(sizeof note, size - noteAt), note)) return walk.volume;
  const std::uint64_t noteEnd = noteAt + std::min(noteBytes, size - noteAt);
  SExiv2Layout layout = exiv2Layout(note, make, little);
  if (layout.ifdOffset < 0 && walkedAt < 0) {
    // A note neither library places: its directory where one parses.
    for (const std::int64_t offset : kProbedOffsets) {
      if (!walk.parses(noteAt + static_cast<std::uint64_t>(offset), noteEnd)) continue;
      layout.ifdOffset = offset;
      break;
    }
  }
  if (layout.ifdOffset < 0) return walk.volume;
  walk.little = layout.little;
  const std::uint64_t base = layout.fromNote ? noteAt + layout.baseShift : 0;
  walk.directory(noteAt + static_cast<std::uint64_t>(layout.ifdOffset), base, layout.kind, layout.next);
  return walk.volume;
}
