// The contact sheets draw their labels with fonts, which need a
// QGuiApplication instead of the plain core application of the shared test
// entry (the offscreen platform in the tests).

#include <QtGui/QGuiApplication>

#include <memory>

#include "tests/support/test_main.h"

namespace {
const bool kInstalled = [] {
  TestSupport::applicationFactory() = [](int &argc, char **argv) -> std::unique_ptr<QCoreApplication> {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
  };
  return true;
}();
}  // namespace
