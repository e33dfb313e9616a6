#pragma once
// The hand-over file through which a host image editor passes images to the
// program (".lif", XML). Every start element anywhere in the document is
// looked at, in document order; these names are recognised (exact case):
// SourceApplication, ImageCount, ImportPath, ExportPath, PluginType,
// ExportImage, SourcePath and Image0000, Image0001, ... ("Image" and the
// number in at least four digits). An element's text is read whole and
// reduced from HTML to plain text.
//
// An image element counts only when its number is below the ImageCount known
// when it is read (19 before any ImageCount element, 0 for a count that is
// not a decimal number); images are taken in document order. A parse error
// ends the reading; what was read before it stands.
//
// The file names where the result goes back to the host, so ExportImage is
// taken only as a bare file name with a result extension; anything else is
// left out and named in refusedExportImage.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct SHandoverFile {
  static constexpr int kDefaultImageCount = 19;
  // Largest hand-over file that is read; a larger one is treated as unreadable.
  static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

  QString sourceApplication;
  int imageCount = kDefaultImageCount;
  QString importPath;
  QString exportPath;
  QString pluginType;
  QString exportImage;
  QString sourcePath;  // as written in the file
  // ImportPath + "/" + the image element's value, in document order.
  QStringList imagePaths;
  // An ExportImage value that was not taken (empty when none was refused).
  QString refusedExportImage;
  // The file could be opened and read.
  bool readable = false;
};

// The file's text: decoded by its byte-order mark when it starts with one,
// otherwise as UTF-8.
QString DecodeHandoverText(const QByteArray &bytes);
// The plain text of an HTML fragment: tags dropped, character references
// decoded, runs of white space turned into one blank, ends trimmed.
QString HandoverPlainText(const QString &html);
// Whether an ExportImage value may name the result file: a bare name (no "/"
// or "\", not "." or "..", no control characters) whose extension is one the
// result writer writes (".tif", ".pn8", ".jpg", ".webp", ".tiff", ".png",
// ".jp2", ".ppm", ".hdr", ".exr", ".tif32", ".pfm"; letter case ignored).
bool IsAcceptableExportImageName(const QString &name);
// The stored source folder: empty for "NA" (and for an empty value),
// otherwise the value with "/" appended.
QString HandoverSourceFolder(const QString &sourcePath);

// Parses the text of a hand-over file. Writes "Invalid token found" to
// standard output for an invalid token.
SHandoverFile ParseHandoverText(const QString &text);
// Reads and parses the file; a missing, unreadable or oversized file gives
// the defaults with readable false.
SHandoverFile ReadHandoverFile(const QString &path);
