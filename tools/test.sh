#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: every test
# in the release build, then the engine and model tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/deps.sh
tools/build.sh release
tools/build.sh asan

jobs=${LMV_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# OpenCL runs on PoCL's CPU device; keep its kernel cache inside the build.
export POCL_CACHE_DIR="$root/build/pocl-cache"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
echo "== release tests"
ctest --test-dir build/release -j "$jobs" --output-on-failure --no-tests=error || status=1
echo "== sanitizer tests (engine, model)"
ctest --test-dir build/asan -j "$jobs" --output-on-failure --no-tests=error || status=1
exit $status
