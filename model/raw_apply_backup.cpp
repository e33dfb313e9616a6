/*
 * Appends the bytes of each kept buffer to one scratch file and notes address, length and offset,
 * so that restore can read them back to the same addresses. The file is made on the first keep;
 * m_iEnd marks the end of the last complete block. The buffers are not owned and must stay
 * allocated, at the same address, until restore has run.
 */
#include "model/raw_apply_backup.h"

#include <QtCore/QDir>

#include <algorithm>

#include "engine/core/staging_mark.h"

namespace {

// Writes and reads in pieces the file functions take on every platform.
constexpr qint64 kPiece = qint64(64) << 20;

}  // namespace

CRawApplyBackup::CRawApplyBackup() = default;
CRawApplyBackup::~CRawApplyBackup() { m_File.close(); }

bool CRawApplyBackup::keep(void *buffer, size_t bytes) {
  // The upper limit keeps the later cast to qint64 positive.
  if (buffer == nullptr || bytes == 0 || bytes > static_cast<size_t>(INT64_MAX / 2)) return false;
  if (!m_bOpened) {
    // No temporary folder (it is named but does not exist): no file.
    if (QDir::tempPath().isEmpty()) return false;
    auto scratch = std::make_unique<CScratchFolder>();
    if (!scratch->isValid()) return false;
    m_File.setFileName(scratch->filePath(QStringLiteral("pictures")));
    if (!m_File.open(QIODevice::ReadWrite | QIODevice::NewOnly)) return false;
    // Taken over only once the file is open; after a failure the next call starts again with a new
    // folder.
    m_Scratch = std::move(scratch);
    m_bOpened = true;
  }
  if (!m_File.seek(m_iEnd)) return false;
  const char *from = static_cast<const char *>(buffer);
  const qint64 total = static_cast<qint64>(bytes);
  for (qint64 done = 0; done < total;) {
    const qint64 written = m_File.write(from + done, std::min(kPiece, total - done));
    if (written <= 0) {
      m_File.resize(m_iEnd);  // a full disk keeps no half picture
      return false;
    }
    done += written;
  }
  // QFile buffers writes, so a full disk may show only here.
  if (!m_File.flush()) {
    m_File.resize(m_iEnd);
    return false;
  }
  // Recorded only after the flush, so restore never meets a partly written block.
  m_Blocks.push_back({buffer, bytes, m_iEnd});
  m_iEnd += total;
  return true;
}

bool CRawApplyBackup::restore() {
  bool complete = true;
  for (const SBlock &block : m_Blocks) {
    if (!m_File.seek(block.offset)) {
      complete = false;
      continue;
    }
    char *to = static_cast<char *>(block.buffer);
    const qint64 total = static_cast<qint64>(block.bytes);
    for (qint64 done = 0; done < total;) {
      const qint64 read = m_File.read(to + done, std::min(kPiece, total - done));
      // Zero means the file ended early; this buffer then holds restored bytes only up to done.
      if (read <= 0) {
        complete = false;
        break;
      }
      done += read;
    }
  }
  return complete;
}
