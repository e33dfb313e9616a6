// Test entry shared by the test programs: each run gets its own HOME, so the
// per-user data folder of the program never touches the real one, and a Qt
// application object exists for code that needs an event loop.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "tests/support/test_main.h"

namespace {

// The engine keeps its lookup tables, some 64 MB, in zero-filled static data
// that most test cases never touch; the leak checker of the sanitizer build
// still reads every page of it when a case ends, 16,000 page faults each
// time. Asked for huge pages, the system maps that untouched data in a few
// dozen. Nothing a test observes changes.
void AdviseHugePagesForStaticData() {
#if defined(__linux__)
  dl_iterate_phdr(
      [](dl_phdr_info *info, size_t, void *) -> int {
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr) &segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) == 0) continue;
          // The zero-filled part follows the part read from the file.
          const uintptr_t begin = (info->dlpi_addr + segment.p_vaddr + segment.p_filesz + page - 1) & ~(page - 1);
          const uintptr_t end = (info->dlpi_addr + segment.p_vaddr + segment.p_memsz) & ~(page - 1);
          if (end > begin) madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
        }
        return 1;  // the first entry is the program itself
      },
      nullptr);
#endif
}

}  // namespace

namespace TestSupport {
ApplicationFactory &applicationFactory() {
  static ApplicationFactory factory;
  return factory;
}
}  // namespace TestSupport

int main(int argc, char **argv) {
  AdviseHugePagesForStaticData();
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("HOME", home.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  auto &factory = TestSupport::applicationFactory();
  std::unique_ptr<QCoreApplication> app =
      factory ? factory(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
