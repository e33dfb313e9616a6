#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache lld pkg-config python3
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libfreeimage-dev zlib1g-dev libexiv2-dev libtiff-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ocl-icd-libopencl1 opencl-c-headers pocl-opencl-icd
  ffmpeg xvfb poppler-utils libimage-exiftool-perl
  python3-numpy python3-pil python3-tifffile python3-opencv
  desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
