#pragma once
// Buffer files of a project's data folder: each buffer of a request becomes
// the part files of its path (compressed while project compression is on,
// cut one after the other or in parallel by the options' switch), written and
// read by a group of worker threads, as many at once as the memory allows.
//
// The request is five parallel lists of count entries. An empty buffer (null
// or of no bytes) counts as done: nothing is written or read for it. Each
// call logs "<name> - Error:<result> - Time: <ms> ms" to standard output.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "model/data_file.h"

// 0 when every buffer was written (read), 1 when one failed (its error is
// logged), -2 when one of the lists is missing.
// `errors`, when given, receives one entry per buffer in list order (none
// when a list is missing): empty for a buffer that was written (read) or had
// nothing to do, else the first cause, which names the part file. `writer`,
// when set, writes every buffer in place of WriteDataFile.
int MT_SaveDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel, QStringList *errors = nullptr, const TDataFileWriter &writer = {});
int MT_LoadDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel, QStringList *errors = nullptr);
