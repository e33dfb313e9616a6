#pragma once
// Data files of the main-window tests (tests/gui/mainwindow/data) and the
// installation files kept with the resources, found in the source tree.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace MainWindowTest {

// Path of a file or folder below tests/gui/mainwindow/data.
QString DataPath(const QString &relative);
// The bytes of such a file; empty when it cannot be read.
QByteArray DataBytes(const QString &relative);
// The resources folder, which holds the installation's "images" folder.
QString ResourcesFolder();

}  // namespace MainWindowTest
