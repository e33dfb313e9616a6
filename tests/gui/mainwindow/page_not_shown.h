#pragma once
// The warnings of a page or file that was written but that the desktop did
// not open (no browser or program set up for it), in German or, with the
// English texts installed, in English.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QString>

#include "tests/support/modal_recorder.h"

namespace MainWindowTest {

inline void ExpectPageNotShown(const ModalRecord &box, const QString &page, bool english) {
  EXPECT_EQ(box.title, english ? QStringLiteral("Open in browser") : QStringLiteral("Im Browser öffnen"));
  EXPECT_EQ(box.text, (english ? QStringLiteral("The page was saved as %1 but cannot be shown: no browser is set up.")
                               : QStringLiteral("Die Seite wurde als %1 gespeichert, kann aber nicht angezeigt "
                                                "werden: kein Browser ist eingerichtet."))
                          .arg(QDir::toNativeSeparators(page)));
}

inline void ExpectFileNotOpened(const ModalRecord &box, const QString &file, bool english) {
  EXPECT_EQ(box.title, english ? QStringLiteral("Open file") : QStringLiteral("Datei öffnen"));
  EXPECT_EQ(box.text, (english ? QStringLiteral("The file %1 could not be opened: no program is set up to open it.")
                               : QStringLiteral("Die Datei %1 konnte nicht geöffnet werden: kein Programm ist "
                                                "dafür eingerichtet."))
                          .arg(QDir::toNativeSeparators(file)));
}

}  // namespace MainWindowTest
