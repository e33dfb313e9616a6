#pragma once
// The page of a web animation: "Web.html" beside the folder "ImageSequence"
// with the frames 0000.jpg, 0001.jpg, ...; its script shows one frame after
// another, one per second, in an endless loop.
//
// The page is XHTML 1.0 Transitional written in UTF-8 (with a charset line);
// every text put into it is escaped, and the maker's address becomes a link
// only as a valid web address. Every line ends with a single line feed.

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

struct SWebAnimationPage {
  QString pageTitle;    // the page's title and the link text
  QString heading;      // shown above the animation; empty: no heading line
  int frameCount = 0;
  QString date, time;   // when the page was made
  QString homepage;     // the maker's web address without scheme
  QString createdWith;  // the text before the link ("Erstellt mit")
};

// The heading of title and author: "title - author", or the one given.
QString WebAnimationHeading(const QString &title, const QString &author);
// The animation's folder name: program name + "_html_yyyyMMdd_hhmmss".
QString WebAnimationFolderName(const QString &programName, const QDateTime &when);
// The frame file of index i inside the sequence folder ("0007.jpg").
QString WebAnimationFrameName(int index);

QByteArray WebAnimationPageText(const SWebAnimationPage &page);
// Writes the page (replaced atomically); false with error set on failure.
bool WriteWebAnimationPage(const QString &path, const SWebAnimationPage &page, QString *error);
