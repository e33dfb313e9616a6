#!/usr/bin/env bash
# Renders the application icon (resources/desktop/icons/<id>.svg) into the
# PNG sizes of the hicolor theme, resources/desktop/icons/hicolor/<n>x<n>/apps,
# and the start picture from resources/images/sources/startup.svg.
# Needs rsvg-convert (Debian: librsvg2-bin). Run from the repository root
# after changing the SVG; the PNGs are kept in the repository.
set -euo pipefail
id=com.brightmoor.Lumivane10
svg=resources/desktop/icons/$id.svg
for n in 16 22 24 32 48 64 128 256; do
  out=resources/desktop/icons/hicolor/${n}x${n}/apps
  mkdir -p "$out"
  rsvg-convert -w "$n" -h "$n" "$svg" -o "$out/$id.png"
done
# The start picture, "images/startup.png" beside the program.
rsvg-convert -w 600 -h 340 resources/images/sources/startup.svg -o resources/images/startup.png
