#!/usr/bin/env bash
# Installs what is missing, builds the program, renders a sample bracket
# (five JPEG exposures, -4 .. +4 EV, with the camera's EXIF and a little
# hand-held movement) into build/sample-bracket and starts the program on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/deps.sh
tools/build.sh release

samples="$root/build/sample-bracket"
if ! ls "$samples"/sample_*.jpg >/dev/null 2>&1; then
  build/release/tools/samples/make_sample_series --jpeg --shift 4 --rotation 0.15 "$samples" 5 >/dev/null
fi
exec build/release/lumivane "$samples"/sample_*.jpg "$@"
