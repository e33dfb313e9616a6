#pragma once
// The buffer files of the painter's project folder: one per occupied mask
// ("StandardMask03.dat": width x height little-endian 16-bit values) or
// composite image ("CompositeImage03.dat": red, green, blue per pixel),
// written and read all at once as one buffer set (kit/data_buffer_set.h:
// part files, compression, in parallel). The files carry no header: their
// sizes come from the settings file.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

#include "model/data_file.h"

// One (file path, buffer) pair of a container.
struct SSePa_DataFile {
  QString path;
  quint16 *data = nullptr;  // the values to write
  int width = 0;
  int height = 0;
  int bytesPerPixel = 0;  // 2 for a mask, 6 for a composite image
  // The buffer to read into, asked for only when the file is there, so that
  // a claimed buffer without a file is never touched.
  std::function<quint16 *()> target;
};

// The prefixes of the buffer files, masks by type, then the images.
QStringList SePa_DataFilePrefixes();
// A file the painter itself writes into its folder: "SelectivePainter.ini",
// "<prefix><NN>.dat" and its parts "<prefix><NN>.dat<k>".
bool SePa_IsOwnFileName(const QString &fileName);

// Writes every file; the writer, when set, replaces WriteDataFile (it gets
// the bytes, their count and the path and answers 0 on success). False with
// the first failing file named in `error` (its name) and why in `reason`
// (the system's words where it gave them).
using TSePa_DataFileWriter = TDataFileWriter;
bool SePa_WriteDataFiles(const QList<SSePa_DataFile> &files, const TSePa_DataFileWriter &writer, QString *error,
                         QString *reason = nullptr);
// Reads every file into its target, never past its buffer; a file that is
// missing, short, too long or damaged leaves the rest of its buffer as it
// was (zero for a fresh buffer). One line per failed file.
QStringList SePa_ReadDataFiles(const QList<SSePa_DataFile> &files);
