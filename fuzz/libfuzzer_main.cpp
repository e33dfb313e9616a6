// The libFuzzer entry of one harness, chosen when it is built
// (LMV_FUZZ_FUNCTION, and LMV_FUZZ_WIDGETS for the widget harnesses).

#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
#ifdef LMV_FUZZ_WIDGETS
  Fuzz::Start(argc, argv, true);
#else
  Fuzz::Start(argc, argv, false);
#endif
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return Fuzz::LMV_FUZZ_FUNCTION(data, size);
}
