#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: every test
# in the release build, then the engine and model tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Each stage prints its wall time and the processor time of its commands.
# (`times` must run in this shell, not in a command substitution.)
stage_wall=$SECONDS
stage_cpu=0
stage_times=$(mktemp)
trap 'rm -f "$stage_times"' EXIT
stage_done() {
  local cpu
  times > "$stage_times"
  cpu=$(awk 'NR == 2 { n = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); n += p[1] * 60 + p[2] } printf "%.0f", n }' \
    "$stage_times")
  printf '== %s: %d s, %d processor seconds\n' "$1" $((SECONDS - stage_wall)) $((cpu - stage_cpu))
  stage_wall=$SECONDS
  stage_cpu=$cpu
}

tools/deps.sh
stage_done "packages"
tools/build.sh release
stage_done "release build"
tools/build.sh asan
stage_done "sanitizer build"

jobs=${LMV_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# OpenCL runs on PoCL's CPU device; keep its kernel cache inside the build.
export POCL_CACHE_DIR="$root/build/pocl-cache"
# handle_sigill: a sanitizer check's trap (CMakeLists.txt, LMV_SANITIZE_TRAP)
# reports its stack trace.
# intercept_tls_get_addr=0: the runtime of GCC 12 records the thread-local
# block of each library loaded at run time (the OpenCL ICD loader's) for the
# leak check, by a guess made for glibc 2.19 to 2.24: a block that starts 16
# bytes into a page is taken to follow a header with its real address and
# size. Since glibc 2.25 the block is an ordinary malloc chunk; when it lands
# there, the allocator's chunk header is read as that header, and the leak
# check at exit dies scanning from an address such as 0x4808 ("Tracer caught
# signal 11", rc 1) after the test passed. Where the block lands depends on
# the threads started before it: a device test that brings OpenCL up after
# the engine hit it in 1 run of 30 on two cores and in every run on two busy
# ones. Every other block is recorded with size 0 and never scanned, so the
# check scans what it scanned before: the blocks stay reachable through
# glibc's own table of them, and the program's thread-locals live in each
# thread's static block, which is scanned.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:handle_sigill=1:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The test programs build and drop many pictures and widget trees; much of
# their time goes into page faults, one per 4 KiB page. Where the kernel gives
# transparent huge pages on request, malloc asks for them: the release tests
# then take about a fifth less time. (The sanitizer builds have their own
# allocator and are not affected.)
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1

# ctest starts the tests it knows to be long first, from the times of its last
# run in the build tree. A fresh build tree has none, and the long tests would
# start in the order they are declared, some of them last. tools/test_costs
# holds the tests of two seconds and more from an earlier run (on eight cores;
# refresh with: awk 'NF == 3 && $1 ~ /^[A-Za-z0-9_.\/]+$/ && $3 >= 2'
# build/<kind>/Testing/Temporary/CTestCostData.txt).
seed_costs() {
  local costs="build/$1/Testing/Temporary/CTestCostData.txt"
  if [ ! -e "$costs" ]; then
    mkdir -p "$(dirname "$costs")"
    cp "tools/test_costs/$1.txt" "$costs"
  fi
}

# A run's log can be long and is often read from its end: the failures of
# both stages are repeated there, each with the last lines it printed.
failures=$(mktemp)
trap 'rm -f "$stage_times" "$failures"' EXIT
run_stage() {
  local kind=$1 log
  log=$(mktemp)
  if ctest --test-dir "build/$kind" -j "$jobs" --output-on-failure --no-tests=error 2>&1 | tee "$log"; then
    rm -f "$log"
    return 0
  fi
  {
    echo "== failed in the $kind tests:"
    sed 's/^[0-9]*:/  /' "build/$kind/Testing/Temporary/LastTestsFailed.log" 2>/dev/null || true
    # The output of each failed test, as ctest printed it after its result
    # line, cut to its last 40 lines.
    awk '/Test +#[0-9]+: .*\*\*\*(Failed|Exception|Timeout)/ { if (inside) flush(); name = $0; n = 0; inside = 1; next }
         /^ *Start +[0-9]+: |^ *[0-9]+\/[0-9]+ Test +#|tests passed, [0-9]+ tests failed/ { if (inside) flush(); inside = 0; next }
         inside { lines[n++ % 40] = $0 }
         function flush(   i, from) {
           print "-- " name; from = n > 40 ? n - 40 : 0
           for (i = from; i < n; i++) print lines[i % 40]
           n = 0
         }
         END { if (inside) flush() }' "$log"
  } >> "$failures"
  rm -f "$log"
  return 1
}

status=0
seed_costs release
seed_costs asan
echo "== release tests"
run_stage release || status=1
stage_done "release tests"
echo "== sanitizer tests (engine, model)"
run_stage asan || status=1
stage_done "sanitizer tests"
if [ -s "$failures" ]; then cat "$failures"; fi
printf '== total: %d s\n' "$SECONDS"
exit $status
