#pragma once
// The HTML gallery of the presets dock: the names of its folder, images and
// page, and the page itself. Preset names come from files that may have
// been imported from anywhere, so every name becomes a safe file name that
// stays inside the gallery folder, and every text on the page is
// HTML-escaped, every link target percent-encoded.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace PresetGallery {

// "<program name> Gallery YYYYMMDD_HHMMSS".
QString folderName(const QDateTime &when);
// A name as part of a file name: no folder separators, no "..", no control
// or reserved characters, at most 100 characters; "_" when nothing is left.
QString safeName(const QString &name);
// The page and image-folder key of a category title: "gallery" when the
// title has fewer than two characters.
QString key(const QString &categoryTitle);
// "%03d_" + safe name + ".jpg".
QString imageName(int number, const QString &name);
// The caption of an image file: without the number, "_" and ".jpg".
QString caption(const QString &imageFile);

struct SPage {
  QString title;        // the product title
  QString galleryWord;  // tr("Gallery")
  QString key;
  QString cameraWord;   // tr("Kamera")
  QString isoWord;      // tr("ISO")
  QString cameraModel;
  int iso = 0;
  QStringList images;   // file names inside "images/<key>/", in order
  QString createdWith;  // tr("created with")
  QString makerUrl;
  QString version;      // "V10.31.03926"
  QString date;
};
// The page's text, line by line with "\n" line ends; four images a table.
QString page(const SPage &page);
// Writes the text in the system's 8-bit encoding through a temporary file;
// false, with the system's reason in `error`, when the file could not be
// written.
bool writePage(const QString &path, const QString &text, QString *error = nullptr);

}  // namespace PresetGallery
