// Test entry shared by the test programs: each run gets its own HOME (with
// its temporary folder inside), so the per-user data folder of the program
// never touches the real one, and a Qt application object exists for code
// that needs an event loop.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>

#include <cstdlib>

#include "tests/support/test_main.h"

namespace TestSupport {
ApplicationFactory &applicationFactory() {
  static ApplicationFactory factory;
  return factory;
}
}  // namespace TestSupport

int main(int argc, char **argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", home.path().toUtf8());
  // Temporary files go into the run's own folder too: what a killed child
  // program or a death test leaves behind goes with it, and fixed names
  // never meet another run's.
  const QString temporary = home.path() + QStringLiteral("/tmp");
  if (!QDir().mkpath(temporary)) return 2;
  qputenv("TMPDIR", temporary.toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  auto &factory = TestSupport::applicationFactory();
  std::unique_ptr<QCoreApplication> app =
      factory ? factory(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
