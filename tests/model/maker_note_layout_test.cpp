// Where the EXIF readers find a camera's maker note directory: FreeImage's
// placements stay as they were, and the note is weighed where exiv2 reads it
// (its own rules by make and signature, value offsets from the note, its own
// header or the file's header, its sub-directories and following
// directories) or, for a note neither library places, where its start reads
// as a directory. Sums are counted by hand: tags x bytes of each value.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <cstring>

#include "model/maker_note_layout.h"
#include "tests/support/fixtures/shared_tag_files.h"

namespace {

struct Entry {
  quint32 tag, type, count, value;
};

void put(QByteArray &b, quint64 v, int size, bool little) {
  for (int i = 0; i < size; ++i) b.append(char(v >> (8 * (little ? i : size - 1 - i))));
}

QByteArray directory(const QList<Entry> &entries, quint32 next = 0, bool little = true) {
  QByteArray b;
  put(b, static_cast<quint64>(entries.size()), 2, little);
  for (const Entry &e : entries) {
    put(b, e.tag, 2, little);
    put(b, e.type, 2, little);
    put(b, e.count, 4, little);
    put(b, e.value, 4, little);
  }
  put(b, next, 4, little);
  return b;
}

// `tags` UNDEFINED entries of `bytes` bytes each, all at `at`.
QList<Entry> sharing(int tags, quint32 bytes, quint32 at) {
  QList<Entry> entries;
  for (int i = 0; i < tags; ++i) entries << Entry{static_cast<quint32>(0x0100 + i), 7, bytes, at};
  return entries;
}

// The structure the note is read from: a little-endian TIFF header, the
// note at kNoteAt, room for the values after it.
constexpr quint32 kNoteAt = 64;

SMakerNoteVolume weigh(const QByteArray &note, const QByteArray &make, std::int64_t walkedAt = -1) {
  QByteArray tiff("II*\0\x08\0\0\0", 8);
  tiff.append(QByteArray(kNoteAt - 8, '\0'));
  tiff.append(note);
  tiff.append(QByteArray(4096, '\x55'));
  const auto read = [&tiff](std::uint64_t at, std::uint64_t count, unsigned char *out) {
    if (at > static_cast<std::uint64_t>(tiff.size()) || count > static_cast<std::uint64_t>(tiff.size()) - at)
      return false;
    std::memcpy(out, tiff.constData() + at, static_cast<size_t>(count));
    return true;
  };
  return MakerNoteVolume(read, static_cast<std::uint64_t>(tiff.size()), kNoteAt,
                         static_cast<std::uint64_t>(note.size()), make, true, walkedAt);
}

}  // namespace

// FreeImage's placements, which its readers follow in JPEG EXIF blocks.
TEST(MakerNoteLayout, FreeImagesPlacementsStayAsTheyWere) {
  const struct {
    const char *name;
    QByteArray note;
    QByteArray make;
    std::int64_t ifdOffset;
  } cases[] = {
      {"Olympus, first form", QByteArray("OLYMP\0\x01\0", 8), "OLYMPUS", 8},
      {"Olympus, second form", QByteArray("OLYMPUS\0II\x03\0", 12), "OLYMPUS", -1},
      {"Nikon, second form", QByteArray("Nikon\0\x02\x10\0\0", 10), "NIKON", 18},
      {"Nikon without a signature", QByteArray(), "NIKON CORPORATION", 0},
      {"Sony with its signature", QByteArray("SONY DSC \0\0\0", 12), "SONY", 12},
      {"Sony without one", QByteArray(), "SONY", -1},
      {"Samsung", QByteArray(), "SAMSUNG", -1},
      {"Panasonic", QByteArray("Panasonic\0\0\0", 12), "Panasonic", 12},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray note = c.note;
    note.append(QByteArray(static_cast<qsizetype>(kMakerNoteSignatureBytes), '\0'));
    EXPECT_EQ(MakerNoteLayout(reinterpret_cast<const unsigned char *>(note.constData()), c.make, true).ifdOffset,
              c.ifdOffset);
  }
}

// Each layout exiv2 reads, weighed where exiv2 finds its directories.
TEST(MakerNoteLayout, NotesAreWeighedWhereExiv2ReadsThem) {
  const auto moved = [](const char *order, bool little) {
    // A Nikon note whose own header (at 10, in its own byte order) names
    // its directory 0x20 bytes on; values from that header.
    QByteArray note("Nikon\0\x02\x10\0\0", 10);
    note.append(order, 4);
    put(note, 0x20, 4, little);
    note.append(QByteArray(0x20 - 8, '\0'));
    note.append(directory(sharing(10, 1000, 0x20 + 2 + 120 + 4), 0, little));
    return note;
  };
  const auto subDirectory = [] {
    // An Olympus note of the second form whose equipment directory (0x2010,
    // of type IFD) holds five values of 100 bytes; offsets from the note.
    QByteArray note("OLYMPUS\0II\x03\0", 12);
    const quint32 sub = 12 + 2 + 12 * 2 + 4;
    note.append(directory({{0x2010, 13, 1, sub}, {0x0200, 7, 300, 0}}));
    note.append(directory(sharing(5, 100, 0)));
    return note;
  };
  const auto chained = [] {
    // A Samsung note (no signature, offsets from the note) whose directory
    // names a following one of four values of 500 bytes.
    const quint32 second = 2 + 12 * 1 + 4;
    QByteArray note = directory({{0x0001, 7, 8, 0}}, second);
    note.append(directory(sharing(4, 500, 0)));
    return note;
  };
  QByteArray text("a photographer's own words, not a directory at all", 51);
  const struct {
    const char *name;
    QByteArray note;
    QByteArray make;
    std::uint64_t bytes, entries;
  } cases[] = {
      {"Olympus, second form", QByteArray("OLYMPUS\0II\x03\0", 12) + directory(sharing(10, 1000, 0)),
       "OLYMPUS IMAGING CORP.", 10000, 10},
      {"Nikon, header moving its directory", moved("II*\0", true), "NIKON CORPORATION", 10000, 10},
      {"Nikon, big-endian header in a little-endian file", moved("MM\0*", false), "NIKON", 10000, 10},
      {"Sony without a signature", directory(sharing(10, 1000, kNoteAt)), "SONY", 10000, 10},
      {"Samsung without a signature", directory(sharing(10, 1000, 0)), "SAMSUNG", 10000, 10},
      {"Fujifilm", QByteArray("FUJIFILM\x0C\0\0\0", 12) + directory(sharing(10, 1000, 0)), "FUJIFILM", 10000, 10},
      {"Pentax in a DNG", QByteArray("PENTAX \0MM", 10) + directory(sharing(10, 1000, 0)), "PENTAX", 10000, 10},
      {"Olympus equipment directory", subDirectory(), "OLYMPUS", 300 + 500, 7},
      {"Samsung following directory", chained(), "SAMSUNG", 8 + 2000, 5},
      // A make neither library knows: read where the note's start parses
      // as a directory, at an offset the libraries use; text is no
      // directory.
      {"unknown make, directory at the start", directory(sharing(10, 1000, 0)), "Lumivane", 10000, 10},
      {"unknown make, signature of 14 bytes", QByteArray("Lumivane\0\0\0\0MM", 14) + directory(sharing(3, 1000, 0)),
       "Lumivane", 3000, 3},
      {"unknown make, text", text, "Lumivane", 0, 0},
      // An Olympus make without an Olympus signature: exiv2's reader of
      // the make refuses it, FreeImage has none, so it is probed too.
      {"Olympus make, no Olympus signature", directory(sharing(10, 1000, 0)), "OLYMPUS", 10000, 10},
      // exiv2 reads no directory of more than 256 entries.
      {"257 entries", directory(sharing(257, 1000, 0)), "SAMSUNG", 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const SMakerNoteVolume volume = weigh(c.note, c.make);
    EXPECT_EQ(volume.bytes, c.bytes);
    EXPECT_EQ(volume.entries, c.entries);
  }
}

// A directory the caller's own walk read already (where FreeImage reads
// it) is not counted twice; one FreeImage reads elsewhere (18 bytes into a
// Nikon note) leaves exiv2's counted.
TEST(MakerNoteLayout, TheCallersDirectoryIsNotCountedTwice) {
  const QByteArray canon = directory(sharing(10, 1000, 0));
  EXPECT_EQ(weigh(canon, "Canon", kNoteAt).bytes, 0u);
  EXPECT_EQ(weigh(canon, "Canon").bytes, 10000u);
  const QByteArray tiff = TestSupport::MakerNoteLayoutTiff(TestSupport::NoteLayout::Nikon3Moved, 10, 1000);
  // The note is the file's tail: its header at the note's start.
  const qsizetype noteAt = tiff.indexOf(QByteArray("Nikon\0\x02", 7));
  ASSERT_GT(noteAt, 0);
  const auto read = [&tiff](std::uint64_t at, std::uint64_t count, unsigned char *out) {
    if (at > static_cast<std::uint64_t>(tiff.size()) || count > static_cast<std::uint64_t>(tiff.size()) - at)
      return false;
    std::memcpy(out, tiff.constData() + at, static_cast<size_t>(count));
    return true;
  };
  const SMakerNoteVolume volume =
      MakerNoteVolume(read, static_cast<std::uint64_t>(tiff.size()), static_cast<std::uint64_t>(noteAt),
                      static_cast<std::uint64_t>(tiff.size() - noteAt), "NIKON CORPORATION", true, noteAt + 18);
  EXPECT_EQ(volume.bytes, 10000u);
  EXPECT_EQ(volume.entries, 10u);
}
