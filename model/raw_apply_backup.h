#pragma once
// The pictures "Anwenden" develops in place, kept aside in a temporary file
// until the whole series is developed: a cancel puts every one of them back
// byte for byte, and seven camera pictures do not sit in memory twice. The
// file goes with the object.

#include <QtCore/QTemporaryFile>

#include <cstddef>
#include <vector>

class CRawApplyBackup {
 public:
  CRawApplyBackup() = default;
  CRawApplyBackup(const CRawApplyBackup &) = delete;
  CRawApplyBackup &operator=(const CRawApplyBackup &) = delete;

  // Writes the bytes of buffer to the file. False (nothing kept) for a null
  // buffer, no bytes, or a file that cannot be made or takes not all of
  // them; the caller then keeps its own copy.
  bool keep(void *buffer, size_t bytes);
  // Reads every kept buffer back into place; false when one could not be
  // read completely (the others are still put back).
  bool restore();

 private:
  struct SBlock {
    void *buffer;
    size_t bytes;
    qint64 offset;
  };
  QTemporaryFile m_File;
  bool m_bOpened = false;
  qint64 m_iEnd = 0;
  std::vector<SBlock> m_Blocks;
};
