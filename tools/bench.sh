#!/usr/bin/env bash
# Builds and runs every benchmark program (not part of the test suite).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tools/deps.sh
tools/build.sh release
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  if [ -x /usr/bin/time ]; then /usr/bin/time -f "peak memory: %M KiB" "$b" "$@"; else "$b" "$@"; fi
done
