#include "model/maker_note_layout.h"

#include <cstring>

namespace {

bool makeIs(const QByteArray &make, const char *name) {
  const auto length = static_cast<qsizetype>(std::strlen(name));
  return make.size() >= length && qstrnicmp(make.constData(), name, length) == 0;
}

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
