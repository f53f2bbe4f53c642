#!/usr/bin/env bash
# Makes the metafile fixtures from tests/fixtures/pictures/drawing.svg (rotated Japanese
# text, a rounded frame, a bitmap) with the programs users copy drawings from:
# Inkscape writes inkscape.emf and inkscape.wmf, LibreOffice Draw libreoffice.emf and
# libreoffice.wmf. Run it again only to remake them; the tests read the files as committed.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures/pictures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"

for type in emf wmf; do
  inkscape "$here/drawing.svg" --export-type="$type" --export-filename="$here/inkscape.$type" 2>/dev/null
  soffice --headless --convert-to "$type" --outdir "$work" "$here/drawing.svg" >/dev/null 2>&1
  cp "$work/drawing.$type" "$here/libreoffice.$type"
done
ls -l "$here"
