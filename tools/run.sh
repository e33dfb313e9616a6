#!/usr/bin/env bash
# Installs what is missing, builds the program, renders a sample bracketed
# series into build/sample-series and starts the program on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/deps.sh
tools/build.sh release

samples="$root/build/sample-series"
if ! ls "$samples"/sample_*.tif >/dev/null 2>&1; then
  build/release/tools/samples/make_sample_series "$samples" 3 >/dev/null
fi
exec build/release/lumivane "$samples"/sample_*.tif "$@"
