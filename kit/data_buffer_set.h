#pragma once
// The buffers of one save or load as data files: five parallel lists, entry i
// of each describing one buffer. The selective painter's containers fill the
// lists from their own (path, buffer) pairs before a save or load.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>

#include "model/data_file.h"

struct SDataBufferSet {
  QVarLengthArray<QString, 256> m_FilePaths;
  QVarLengthArray<uchar *, 256> m_Buffers;
  QVarLengthArray<int, 256> m_Widths;
  QVarLengthArray<int, 256> m_Heights;
  QVarLengthArray<int, 256> m_BytesPerPixel;

  SDataBufferSet();

  // Empties the five lists.
  void Clear();

  // Writes every buffer to its file, or reads every file into its buffer.
  // Throw Helper::CExceptionIOFailure, without touching a file, when there are
  // no entries or the lists differ in length, and when the file work fails.
  // `errors` and `writer` as for MT_SaveDataBuffer: the cause of each entry
  // that failed, and a writer in place of WriteDataFile.
  void Save(QStringList *errors = nullptr, const TDataFileWriter &writer = {});
  void Load(QStringList *errors = nullptr);

 private:
  void CheckLists() const;
};
