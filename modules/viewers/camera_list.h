#pragma once
// The supported RAW camera list: a fixed table of the camera models whose
// files the program reads, shown by the supported-cameras window. Nothing
// else consults it; it does not decide which files can be opened.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace CameraList {

// Every entry, "maker model" ("Canon EOS 5D Mark II"), in the order shown:
// grouped by maker, except "Realme 3 Pro", which stands between "Ricoh GR"
// and "Ricoh GR II".
QStringList Models();

// The text of an entry before its first blank (the whole entry without one).
QString MakerWord(const QString &entry);

// The distinct maker words of models in the order of their first
// appearance, compared without regard to letter case.
QStringList Makers(const QStringList &models);

// An entry as its maker's section lists it: every occurrence of its maker
// word and the blank after it removed, in any letter case ("Ricoh GXR Ricoh
// Lens A16" shows as "GXR Lens A16").
QString ShownText(const QString &entry);

}  // namespace CameraList
