#!/usr/bin/env bash
# Builds the program and its Debian package:
#   tools/package.sh    -> build/release/lumivane-10_<version>_<arch>.deb
# Install it with: sudo apt install ./build/release/lumivane-10_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tools/deps.sh
tools/build.sh release
cd build/release
cpack -G DEB
