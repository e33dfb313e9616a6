#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR, prefix /usr) and checks
# the layout, the desktop files with their validators, and that the installed
# command runs from its own folder.
#   tests/install/check_install.sh <build folder>
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

id=com.brightmoor.Lumivane10
program=$stage/usr/lib/lumivane-10
for path in \
  "$program/lumivane" "$program/OpenCLCheck" \
  "$program/settings/shortcuts.ini" "$program/settings/pp_v2_natural_01.ini" "$program/settings/filmtypes.xml" \
  "$program/translations/translation_de_DE.qm" "$program/translations/translation_en_GB.qm" \
  "$program/images/startup.png" "$program/images/back.png" "$program/addons/base.praddon" \
  "$stage/usr/share/applications/$id.desktop" \
  "$stage/usr/share/mime/packages/$id.xml" \
  "$stage/usr/share/metainfo/$id.metainfo.xml" \
  "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$path" ] || fail "missing ${path#$stage}"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "missing ${size}x${size} icon"
done
[ -d "$program/textures" ] || fail "missing the textures folder"
# One drawn texture for every row of the system texture table.
textures=$(find "$program/textures" -maxdepth 1 -type f -name '*.tif' | wc -l)
[ "$textures" -eq 639 ] || fail "$textures textures installed instead of 639"
[ -x "$program/lumivane" ] || fail "the program is not executable"
[ "$(readlink "$stage/usr/bin/lumivane-10")" = "../lib/lumivane-10/lumivane" ] || fail "bin/lumivane-10 is not the link"

# Nothing of the build tree (tests, benchmarks, libraries) is installed.
extra=$(cd "$stage" && find . -type f | grep -Ev '^\./usr/(lib/lumivane-10|share/(applications|mime|metainfo|icons))/' || true)
[ -z "$extra" ] || fail "unexpected files: $extra"
# Files are readable by everyone (installed under a umask of the installer).
unreadable=$(find "$stage/usr" -type f ! -perm -0444 || true)
[ -z "$unreadable" ] || fail "files not readable by all: $unreadable"

desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q 'type="application/x-lumivane-project"' "$stage/usr/share/mime/packages/$id.xml" || fail "MIME type"
grep -q '^Icon='"$id"'$' "$stage/usr/share/applications/$id.desktop" || fail "desktop entry icon"

# The installed command answers through the link.
version=$(QT_QPA_PLATFORM=offscreen HOME="$stage/home" "$stage/usr/bin/lumivane-10" --version) || fail "lumivane-10 --version"
[ "$version" = "Lumivane 10 $(sed -n 's/^#define LMV_VERSION_TEXT "\(.*\)"$/\1/p' "$build/lmv_version.h")" ] ||
  fail "version line: $version"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "installed layout complete"
