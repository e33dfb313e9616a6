#pragma once
// The bytes of a file as a structure walk reads them: a block in memory, or
// a file on disk of which only what the walk asks for is read, a piece at a
// time (the headers that follow one another in one read, a long body only
// when the walk looks into it). The checks before FreeImage walk whole
// files by their chunk or segment lengths this way without reading the
// picture data they pass over.

#include <QtCore/QByteArray>

#include <cstdint>

class QFile;

class FileWindow {
 public:
  FileWindow(const unsigned char *data, std::uint64_t size) : m_data(data), m_size(size) {}
  // The file must stay open while the window is used.
  FileWindow(QFile &file, std::uint64_t size) : m_file(&file), m_size(size) {}
  std::uint64_t size() const { return m_size; }
  // The `count` bytes at `at`; null when they do not all lie in the file or
  // cannot be read. Valid until the next call.
  const unsigned char *at(std::uint64_t at, std::uint64_t count);
  // The offset of the first byte `value` from `from` on; size() when there
  // is none.
  std::uint64_t next(std::uint64_t from, unsigned char value);

 private:
  const unsigned char *m_data = nullptr;
  QFile *m_file = nullptr;
  std::uint64_t m_size = 0;
  QByteArray m_window;
  std::uint64_t m_start = 0;
};
