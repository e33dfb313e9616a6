#!/usr/bin/env bash
# Configures and builds one build tree.
#   tools/build.sh release   -> build/release   (everything)
#   tools/build.sh asan      -> build/asan      (engine and model with AddressSanitizer + UBSan)
#   tools/build.sh tsan      -> build/tsan      (everything but the benchmarks with ThreadSanitizer)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
cd "$root"

# The cache is shared between clones of the project: paths are hashed
# relative to the source folder; precompiled headers need pch_defines and
# time_macros. Depend mode takes the headers of a compile from the compiler's
# own dependency file instead of running the preprocessor first: a miss then
# costs little more than the compile.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DEPEND=true

jobs=${LMV_JOBS:-$(nproc)}
# Precompiled headers pay off with a few compile jobs, not with many: each
# compile maps the 100-150 MB header image and faults in its pages, and on
# eight jobs at once those faults cost more than the parsing they save (a
# folder of widget tests: 2 jobs 108 s with them, 136 s without; 4 jobs 75 s
# and 71 s; 8 jobs 67 s and 41 s; the whole cold release build on eight jobs
# 552 s with them, 366 s without).
pch=ON
if [ "$jobs" -gt 4 ]; then pch=OFF; fi
case "$kind" in
  release)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLMV_PCH=$pch >/dev/null
    cmake --build build/release -j "$jobs"
    ;;
  asan)
    # Line tables (-g1) are all the sanitizers' reports need for file and
    # line; full debug information would triple the objects and the links.
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
      -DLMV_SANITIZE=ON -DLMV_BUILD_GUI=OFF -DLMV_BUILD_BENCH=OFF -DLMV_PCH=$pch >/dev/null
    cmake --build build/asan -j "$jobs"
    ;;
  tsan)
    # Qt itself is not instrumented: hand-overs through its queued signals,
    # futures and wait conditions show up as races that are not real.
    cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1 -g" \
      -DCMAKE_C_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
      -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" -DLMV_BUILD_BENCH=OFF -DLMV_TEST_TIMEOUT=3600 -DLMV_PCH=$pch >/dev/null
    cmake --build build/tsan -j "$jobs" ${LMV_TARGET:+--target $LMV_TARGET}
    ;;
  *)
    echo "unknown build kind: $kind" >&2
    exit 2
    ;;
esac
