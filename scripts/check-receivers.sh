#!/usr/bin/env bash
# What a receiving program draws from Orvane's metafiles. Transfer EMFs at 2000 pixels
# (orvane --export --size 2000 in metafile mode) are converted by LibreOffice
# (soffice --headless --convert-to png) and measured against Orvane's own pictures:
#   - circles are round, not dented;
#   - each stamp looks as the bitmap transfer shows it;
#   - vertical text stands upright as Orvane draws it;
#   - the Windows faces named in the files resolve to their IPA stand-ins through the
#     fontconfig alias, and LibreOffice draws Mincho as Mincho and Gothic as Gothic.
# Usage: scripts/check-receivers.sh BUILD_DIR  (the suite runs it as the test "receivers").
# Exits 77, skipped, when soffice is not installed.
set -euo pipefail

build=$(cd "${1:?usage: check-receivers.sh BUILD_DIR}" && pwd)
fixtures=$(cd "$(dirname "$0")/../tests/fixtures/receivers" && pwd)
if ! command -v soffice >/dev/null 2>&1; then
  echo "check-receivers: soffice is not installed; skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run" "$work/lo"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
export FONTCONFIG_FILE="$build/fontconfig/fonts.conf"

orvane() { "$build/orvane" --date 2024-01-01 "$@"; }
measure() { "$build/tools/orvane_receiver_measure" "$@"; }
failures=0
check() { # description, value, comparison (awk, on v)
  if awk -v v="$2" "BEGIN { exit !($3) }"; then
    printf 'ok    %-58s %s\n' "$1" "$2"
  else
    printf 'FAIL  %-58s %s (wanted %s)\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

# What Orvane hands over and what it draws itself, per case: kind and settings.
cases=(date:stamps name:stamps rect:stamps name:vertical rect:mincho rect:gothic)
for c in "${cases[@]}"; do
  kind=${c%%:*} settings=${c#*:}
  orvane --export "$work/$kind-$settings.emf" --kind "$kind" --size 2000 "$fixtures/$settings.ini"
  orvane --export "$work/$kind-$settings-drawn.png" --kind "$kind" --size 2000 "$fixtures/$settings.ini"
  orvane --export "$work/$kind-$settings-bitmap.png" --kind "$kind" --size 2000 --mode bmp "$fixtures/$settings.ini"
done

# LibreOffice puts the picture on a page it fits: a page of 2211 pixels across holds a
# 2000-pixel picture, and the measures cut every picture to its ink anyway.
(cd "$work" && soffice -env:UserInstallation="file://$work/lo-profile" --headless \
  --convert-to 'png:draw_png_Export:{"PixelWidth":{"type":"long","value":"2211"},"PixelHeight":{"type":"long","value":"3127"}}' \
  --outdir "$work/lo" ./*.emf >"$work/soffice.log" 2>&1) || { cat "$work/soffice.log"; exit 1; }
for c in "${cases[@]}"; do
  [ -s "$work/lo/${c%%:*}-${c#*:}.png" ] || { echo "check-receivers: LibreOffice wrote no picture for $c"; cat "$work/soffice.log"; exit 1; }
done
lo() { echo "$work/lo/$1.png"; }

# Round circles: the ring's spread in pixels of a 2000-pixel circle (a dented one spreads
# 5 or more); Orvane's own drawing for comparison.
for kind in date name; do
  check "$kind stamp: Orvane's circle, spread" "$(measure roundness "$work/$kind-stamps-drawn.png")" 'v <= 3'
  check "$kind stamp: LibreOffice's circle, spread" "$(measure roundness "$(lo "$kind-stamps")")" 'v <= 3'
done

# The stamps as the bitmap transfer shows them: the likeness of LibreOffice's picture and
# the bitmap at 2000 pixels. LibreOffice 7.4 draws every font at its face's natural width
# (it ignores a font's average width), so the name stamp, whose characters its character
# ratio narrows or widens, is measured by its ring above and its vertical column below.
for kind in date rect; do
  check "$kind stamp: LibreOffice against the bitmap, likeness" \
    "$(measure likeness "$(lo "$kind-stamps")" "$work/$kind-stamps-bitmap.png")" 'v >= 0.75'
done

# Vertical text: LibreOffice's column against Orvane's (a column drawn sideways scores
# about 0.15).
check "vertical name: LibreOffice against Orvane, likeness" \
  "$(measure likeness "$(lo name-vertical)" "$work/name-vertical-drawn.png")" 'v >= 0.9'

# Faces: fontconfig with the alias picks the IPA stand-in of every Windows face of the
# table; LibreOffice's Mincho matches Orvane's Mincho better than its Gothic, and the
# other way round.
while IFS=$'\t' read -r face family; do
  case "$face" in '#'* | '') continue ;; esac
  chosen=$(fc-match -f '%{family[0]}' "$face")
  if [ "$chosen" = "$family" ]; then
    printf 'ok    %-58s %s\n' "fontconfig: $face" "$chosen"
  else
    printf 'FAIL  %-58s %s (wanted %s)\n' "fontconfig: $face" "$chosen" "$family"
    failures=$((failures + 1))
  fi
done <"$(dirname "$0")/../data/fontconfig/windows-faces.tsv"
for pair in mincho:gothic gothic:mincho; do
  face=${pair%%:*} other=${pair#*:}
  same=$(measure likeness "$(lo "rect-$face")" "$work/rect-$face-drawn.png")
  different=$(measure likeness "$(lo "rect-$face")" "$work/rect-$other-drawn.png")
  check "$face text: LibreOffice against Orvane's $face, likeness" "$same" 'v >= 0.85'
  check "$face text: margin over Orvane's $other" "$(awk -v a="$same" -v b="$different" 'BEGIN { print a - b }')" 'v >= 0.15'
done

if [ "$failures" -ne 0 ]; then
  echo "check-receivers: $failures check(s) failed"
  exit 1
fi
echo "check-receivers: all checks passed"
