#include "model/file_window.h"

#include <QtCore/QFile>

#include <algorithm>
#include <cstring>

namespace {

// What a read of the file takes at least: the headers that follow one
// another; a search goes on in larger pieces.
constexpr std::uint64_t kPiece = 4096;
constexpr std::uint64_t kSearchPiece = std::uint64_t(64) << 10;

}  // namespace

const unsigned char *FileWindow::at(std::uint64_t at, std::uint64_t count) {
  if (at > m_size || count > m_size - at) return nullptr;
  if (!m_file) return m_data + at;
  if (at < m_start || at + count > m_start + static_cast<std::uint64_t>(m_window.size())) {
    const std::uint64_t want = std::min(std::max(count, kPiece), m_size - at);
    m_window.resize(static_cast<qsizetype>(want));
    if (!m_file->seek(static_cast<qint64>(at)) ||
        m_file->read(m_window.data(), m_window.size()) != static_cast<qint64>(want)) {
      m_window.clear();
      m_start = 0;
      return nullptr;
    }
    m_start = at;
  }
  return reinterpret_cast<const unsigned char *>(m_window.constData()) + (at - m_start);
}

std::uint64_t FileWindow::next(std::uint64_t from, unsigned char value) {
  while (from < m_size) {
    // The rest of the piece at hand first: a search that starts again and
    // again inside it (a scan's data, one 0xFF 0x00 after another) reads
    // nothing anew.
    const std::uint64_t windowEnd = m_start + static_cast<std::uint64_t>(m_window.size());
    const bool inWindow = m_file && from >= m_start && from < windowEnd;
    const std::uint64_t count = !m_file   ? m_size - from
                                : inWindow ? windowEnd - from
                                           : std::min(kSearchPiece, m_size - from);
    const unsigned char *b = at(from, count);
    if (!b) return m_size;
    if (const void *hit = std::memchr(b, value, static_cast<size_t>(count)))
      return from + static_cast<std::uint64_t>(static_cast<const unsigned char *>(hit) - b);
    from += count;
  }
  return m_size;
}
