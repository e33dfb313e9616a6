// The widget tests need a QApplication instead of the plain core application
// of the shared test entry.

#include <QtWidgets/QApplication>

#include <memory>

#include "tests/support/test_main.h"

namespace {
const bool kInstalled = [] {
  TestSupport::applicationFactory() = [](int &argc, char **argv) -> std::unique_ptr<QCoreApplication> {
    return std::make_unique<QApplication>(argc, argv);
  };
  return true;
}();
}  // namespace
