#pragma once
// Test textures and texture databases made here, never taken from
// elsewhere: a 1024 x 1024 RGB48 picture per seed whose low bytes are not
// zero (so that keeping only the high bytes shows), and databases built
// byte by byte from such pictures.

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <cstdint>
#include <vector>

#include "model/user_textures.h"

namespace UserTextureTest {

// Red rises left to right, green top to bottom, blue is the seed's own
// level; every value has the low byte 0x37.
inline std::vector<std::uint16_t> FixtureTexture(int seed) {
  std::vector<std::uint16_t> p(static_cast<size_t>(kUserTextureSide) * kUserTextureSide * 3);
  for (int y = 0; y < kUserTextureSide; ++y)
    for (int x = 0; x < kUserTextureSide; ++x) {
      std::uint16_t *px = &p[(static_cast<size_t>(y) * kUserTextureSide + x) * 3];
      px[0] = static_cast<std::uint16_t>(((x / 4) << 8) | 0x37);
      px[1] = static_cast<std::uint16_t>(((y / 4) << 8) | 0x37);
      px[2] = static_cast<std::uint16_t>((((seed * 37) & 0xFF) << 8) | 0x37);
    }
  return p;
}

// One flat colour (16-bit values as given).
inline std::vector<std::uint16_t> FlatTexture(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
  std::vector<std::uint16_t> p(static_cast<size_t>(kUserTextureSide) * kUserTextureSide * 3);
  for (size_t i = 0; i < p.size(); i += 3) {
    p[i] = r;
    p[i + 1] = g;
    p[i + 2] = b;
  }
  return p;
}

inline bool WriteFixtureTexture(const QString &dataFolder, int slot, int seed) {
  return WriteUserTextureFile(dataFolder, slot, FixtureTexture(seed).data()) == eUTX_OK;
}

// A database: the count as given, the occupancy bytes as given, then for
// every byte equal to 1 the high bytes of FixtureTexture(entry index).
inline QByteArray FixtureDatabase(std::int32_t count, const std::vector<unsigned char> &occupancy) {
  QByteArray bytes(4, '\0');
  qToLittleEndian<qint32>(count, bytes.data());
  for (unsigned char b : occupancy) bytes.append(static_cast<char>(b));
  for (size_t i = 0; i < occupancy.size(); ++i) {
    if (occupancy[i] != 1) continue;
    const std::vector<std::uint16_t> t = FixtureTexture(static_cast<int>(i));
    QByteArray entry(static_cast<qsizetype>(kTextureDatabaseEntryBytes), '\0');
    for (qsizetype k = 0; k < entry.size(); ++k) entry[k] = static_cast<char>(t[static_cast<size_t>(k)] >> 8);
    bytes.append(entry);
  }
  return bytes;
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names of the user texture files present, sorted.
inline QStringList PresentFiles(const QString &dataFolder) {
  return QDir(UserTextureFolder(dataFolder)).entryList({QStringLiteral("sp_*.dat")}, QDir::Files, QDir::Name);
}

}  // namespace UserTextureTest
