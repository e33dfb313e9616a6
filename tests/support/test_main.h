#pragma once
#include <QtCore/QCoreApplication>

#include <functional>
#include <memory>

namespace TestSupport {
// A test program with widgets installs a factory that makes a QApplication
// (from a static initialiser); otherwise a QCoreApplication is made.
using ApplicationFactory = std::function<std::unique_ptr<QCoreApplication>(int &, char **)>;
ApplicationFactory &applicationFactory();
}  // namespace TestSupport
