/*
 * Hands the five lists to the worker-thread functions as raw arrays and turns a nonzero result
 * into an exception. Save and Load follow one path: empty the caller's error list, check the
 * lists, then do the file work.
 */
#include "kit/data_buffer_set.h"

#include "kit/data_buffer_files.h"
#include "kit/exceptions.h"

SDataBufferSet::SDataBufferSet() { Clear(); }

void SDataBufferSet::Clear() {
  // Only the entries go; the pixel memory behind the m_Buffers pointers is not freed here.
  m_FilePaths.resize(0);
  m_Buffers.resize(0);
  m_Widths.resize(0);
  m_Heights.resize(0);
  m_BytesPerPixel.resize(0);
}

void SDataBufferSet::CheckLists() const {
  const qsizetype n = m_FilePaths.size();
  if (n <= 0 || m_Buffers.size() != n || m_Widths.size() != n || m_Heights.size() != n ||
      m_BytesPerPixel.size() != n)
    throw Helper::CExceptionIOFailure();
}

void SDataBufferSet::Save(QStringList *errors, const TDataFileWriter &writer) {
  // Emptied before the check, which may throw, so that causes from an earlier call do not remain.
  if (errors) errors->clear();
  CheckLists();
  const int result = MT_SaveDataBuffer(static_cast<int>(m_FilePaths.size()), m_FilePaths.constData(),
                                       m_Buffers.constData(), m_Widths.constData(), m_Heights.constData(),
                                       m_BytesPerPixel.constData(), errors, writer);
  if (result != 0) throw Helper::CExceptionIOFailure();
}

void SDataBufferSet::Load(QStringList *errors) {
  if (errors) errors->clear();
  CheckLists();
  const int result = MT_LoadDataBuffer(static_cast<int>(m_FilePaths.size()), m_FilePaths.constData(),
                                       m_Buffers.constData(), m_Widths.constData(), m_Heights.constData(),
                                       m_BytesPerPixel.constData(), errors);
  if (result != 0) throw Helper::CExceptionIOFailure();
}
