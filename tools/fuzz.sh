#!/usr/bin/env bash
# Builds the libFuzzer programs of the fuzz harnesses (clang, AddressSanitizer)
# in build/fuzz and runs each harness for a number of seconds on one core.
#
#   tools/fuzz.sh [seconds] [harness...]    default: 60 seconds, every harness
#
# Each run starts from the seed corpus (fuzz/corpus/<harness>) and the kept
# regression inputs (fuzz/regressions/<harness>); what it learns goes to
# build/fuzz/corpus/<harness>. An input that crashes, hangs (10 s) or
# allocates too much (2 GB) is written to build/fuzz/findings/<harness>/:
# once mended, copy it into fuzz/regressions/<harness>/ so that the test
# suite replays it from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-60}
shift || true
# Every harness that fuzz/CMakeLists.txt lists ("name:Function:widgets").
mapfile -t all < <(sed -n 's/^ *"\([a-z_]*\):[A-Za-z]*:\(ON\|OFF\)".*/\1/p' fuzz/CMakeLists.txt)
if [ "$#" -gt 0 ]; then harnesses=("$@"); else harnesses=("${all[@]}"); fi

export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
jobs=${LMV_JOBS:-$(nproc)}
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG="$flags" -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" \
  -DLMV_FUZZ=ON -DLMV_BUILD_TESTS=OFF -DLMV_BUILD_BENCH=OFF >/dev/null
targets=()
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake --build build/fuzz -j "$jobs" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
for h in "${harnesses[@]}"; do
  mkdir -p "build/fuzz/corpus/$h" "build/fuzz/findings/$h"
  seeds=("fuzz/corpus/$h")
  [ -d "fuzz/regressions/$h" ] && seeds+=("fuzz/regressions/$h")
  echo "== $h: $seconds s"
  "build/fuzz/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 \
    -artifact_prefix="build/fuzz/findings/$h/" -print_final_stats=1 \
    "build/fuzz/corpus/$h" "${seeds[@]}" 2>&1 | tee "build/fuzz/$h.log" | grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|ERROR|SUMMARY|crash-|timeout-|oom-" || true
done
