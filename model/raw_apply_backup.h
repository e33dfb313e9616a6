#pragma once
// The pictures "Anwenden" develops in place, kept aside in a temporary file
// until the whole series is developed: a cancel puts every one of them back
// byte for byte, and seven camera pictures do not sit in memory twice. The
// file lies in a scratch folder of the system's temporary folder and goes
// with the object (after a kill, with the next start).

#include <QtCore/QFile>

#include <cstddef>
#include <memory>
#include <vector>

class CScratchFolder;

class CRawApplyBackup {
 public:
  CRawApplyBackup();
  ~CRawApplyBackup();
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
  std::unique_ptr<CScratchFolder> m_Scratch;  // declared first: goes after the file
  QFile m_File;
  bool m_bOpened = false;
  qint64 m_iEnd = 0;
  std::vector<SBlock> m_Blocks;
};
