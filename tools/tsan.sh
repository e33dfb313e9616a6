#!/usr/bin/env bash
# Builds the tests of the threaded parts with ThreadSanitizer (build/tsan)
# and runs them: the RAW window's preview calculation thread, its exposure
# strip and window, the engine's task pool they develop on, and a processing
# run reading the selective painter's effects while the window changes them.
# Any report fails the run.
#   tools/tsan.sh              # build, then run
#   tools/tsan.sh --no-build   # run only
# LMV_TSAN_GUI and LMV_TSAN_ENGINE choose other test filters.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if [[ "${1:-}" != --no-build ]]; then
  LMV_TARGET="engine_tests modules_tests" tools/build.sh tsan
fi

export QT_QPA_PLATFORM=offscreen
export POCL_CACHE_DIR="$root/build/pocl-cache"
# Qt is not built with the sanitizer: see tools/tsan.supp.
export TSAN_OPTIONS="suppressions=$root/tools/tsan.supp halt_on_error=0 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"

status=0
echo "== engine task pool"
build/tsan/tests/engine_tests --gtest_filter="${LMV_TSAN_ENGINE:-TaskPool*}" || status=1
echo "== RAW window, selective painter and a run"
build/tsan/tests/modules_tests --gtest_filter="${LMV_TSAN_GUI:-RawModulePreview.*:RawModuleWindow.*:RawProfiles.*:RawModuleImage*:PainterRunThread.*}" || status=1
exit $status
