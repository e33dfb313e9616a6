#pragma once
// The buffer files of the painter's project folder: one per occupied mask
// ("StandardMask03.dat": width x height little-endian 16-bit values) or
// composite image ("CompositeImage03.dat": red, green, blue per pixel),
// written and read through the project's data-file layer (part files,
// compression, parallel writer; model/data_file.h). The files carry no
// header: their sizes come from the settings file.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

struct SSePa_DataFile {
  QString path;
  quint16 *data = nullptr;  // the values to write
  std::uint64_t values = 0;  // 16-bit values
  // The buffer to read into, asked for only when the file is there, so that
  // a claimed buffer without a file is never touched.
  std::function<quint16 *()> target;
};

// The prefixes of the buffer files, masks by type, then the images.
QStringList SePa_DataFilePrefixes();
// A file the painter itself writes into its folder: "SelectivePainter.ini",
// "<prefix><NN>.dat" and its parts "<prefix><NN>.dat<k>".
bool SePa_IsOwnFileName(const QString &fileName);

// Writes every file; the writer (WriteDataFile unless replaced) gets the
// bytes, their count and the path and answers 0 on success. False with the
// failing file named in `error` at the first failure.
using TSePa_DataFileWriter = std::function<int(const void *, std::uint64_t, const QString &)>;
bool SePa_WriteDataFiles(const QList<SSePa_DataFile> &files, const TSePa_DataFileWriter &writer, QString *error);
// Reads every file into its target, never past its value count; a file
// that is missing, short, too long or damaged leaves the rest of its buffer
// as it was (zero for a fresh buffer). One line per failed file.
QStringList SePa_ReadDataFiles(const QList<SSePa_DataFile> &files);
