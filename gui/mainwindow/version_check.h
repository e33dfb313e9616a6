#pragma once
// The version information the maker publishes for the program family: an INI
// text whose keys start with the product key ("<name> <edition>") followed by
// a suffix ("_major", "_win_url", "_de_DE", "_forced_en_GB", ...). These are
// the pure rules of reading it; the main window acts on the result
// (start_page.cpp).
//
// Everything in the file comes from the network and is untrusted: texts are
// shown as plain text, and only http and https addresses are ever opened or
// turned into links.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "lmv_version.h"

namespace VersionCheck {

// This program's version as a version-check number (10.31, build 3926:
// 1003103926).
constexpr qint32 kProgramVersionNumber = LMV_VERSION_NUMBER;

// The number of a version: (major * 1000 + minor) * 100000 + build. Versions
// whose number leaves the signed 32-bit range are not supported: the result
// is then false and number is left unchanged.
bool VersionNumber(int major, int minor, int build, qint32 &number);

// The product key: the translations of "VERSION_NAME_RUVAZOD" and
// "VERSION_NORMAL" (context "Program") joined by a blank, every "#" removed.
QString ProductKey();

// "_de_DE" for "de_DE", "_fr_FR" for "fr_FR", "_en_GB" for every other locale.
QString LocaleSuffix(const QString &locale);

struct SVersionInfo {
  int major = 0;
  int minor = 0;
  int build = 0;
  QString downloadUrl;
  QString news;
  QString forcedNews;
  int forcedNewsHours = 24;
  QString videoLink;
  QString newsletterLink;
  // The file names this product's version: major, minor and build are all
  // present and numbers.
  bool hasVersion = false;
};

// Reads the version file; a missing or unreadable file gives the defaults.
SVersionInfo ReadVersionInfo(const QString &path, const QString &productKey, const QString &localeSuffix);

// Whether the published version is newer than this program; false for an
// unsupported version number.
bool IsNewerVersion(const SVersionInfo &info);

// Whether text is an absolute http or https address with a host.
bool IsWebLink(const QString &text);

// The announcement of a newer version: the product key with
// " V<major>.<minor:02>.<build:05>" and the download address as a link (only
// an http or https address becomes a link; every part is HTML-escaped).
QString UpdateMessage(const QString &productKey, const SVersionInfo &info);

// Whether the forced news is due: always with an interval of 0 hours, else
// when (now - lastShown) in unsigned 32-bit arithmetic reaches the interval.
// A last time in the future therefore wraps around and counts as due.
bool ForcedNewsDue(quint32 now, quint32 lastShown, int intervalHours);

// The start page: the picture "images/back.png" centred on the given
// background colour, written in lower-case hexadecimal without leading zeros.
QString StartPageHtml(unsigned int backgroundColor);

// A downloaded text made safe for the start-up log: at most maxChars
// characters, control characters other than line ends and tabs removed.
QString LoggableText(const QByteArray &data, int maxChars);

}  // namespace VersionCheck
