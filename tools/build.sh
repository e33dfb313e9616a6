#!/usr/bin/env bash
# Configures and builds one build tree.
#   tools/build.sh release   -> build/release   (everything)
#   tools/build.sh asan      -> build/asan      (engine and model with AddressSanitizer + UBSan)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
cd "$root"

# The cache is shared between clones of the project: paths are hashed
# relative to the source folder.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime

jobs=${LMV_JOBS:-$(nproc)}
case "$kind" in
  release)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j "$jobs"
    ;;
  asan)
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DLMV_SANITIZE=ON -DLMV_BUILD_GUI=OFF -DLMV_BUILD_BENCH=OFF >/dev/null
    cmake --build build/asan -j "$jobs"
    ;;
  *)
    echo "unknown build kind: $kind" >&2
    exit 2
    ;;
esac
