#!/usr/bin/env bash
# Renders the PNG icon sizes from the SVG drawings (Debian: librsvg2-bin), and the raw RGBA
# pixels the program builds in (Debian: imagemagick). Run after changing an SVG and commit the
# results, so that a build needs no renderer.
set -euo pipefail
cd "$(dirname "$0")/hicolor"
for svg in scalable/*/*.svg; do
  context=$(basename "$(dirname "$svg")")
  for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/$context"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/$context/$(basename "$svg" .svg).png"
  done
done
for size in 16 24 32 48 64 128; do
  convert "${size}x${size}/apps/org.eisheet.EiSheet.png" -depth 8 "rgba:../builtin/org.eisheet.EiSheet-$size.rgba"
done
