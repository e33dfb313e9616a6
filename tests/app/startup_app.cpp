// The start-up tests run inside the program's own application object, keyed
// like the program for this test's temporary home folder: a program started
// with the same HOME finds this process as the running instance.

#include <memory>

#include "services/single_instance.h"
#include "app/hdr_application.h"
#include "tests/support/test_main.h"

namespace {
const bool kInstalled = [] {
  TestSupport::applicationFactory() = [](int &argc, char **argv) -> std::unique_ptr<QCoreApplication> {
    return std::make_unique<HDRApplication>(argc, argv, SingleInstance::key());
  };
  return true;
}();
}  // namespace
