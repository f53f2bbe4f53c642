#!/usr/bin/env bash
# Whether LibreOffice opens Orvane's exported metafiles at their physical size with
# Orvane's ink. Every kind (the clip stamp once from a drawing, once from a bitmap) is
# exported as EMF and as placeable WMF in metafile mode, at its nominal size and with
# --size 600, and converted by soffice --headless --convert-to png. LibreOffice puts the
# picture on a page at 96 dpi; the box around its ink must match the box around the ink of
# Orvane's own PNG of the same stamp within a pixel (two for a clip drawing at its nominal
# size, whose metafile is by definition a pixel smaller than the fitted bitmap), and the two
# must look alike.
# Usage: scripts/check-office-import.sh BUILD_DIR  (the suite runs it as the test "office");
# KEEP=DIR keeps the pictures in DIR. Exits 77, skipped, when soffice is not installed.
set -euo pipefail

build=$(cd "${1:?usage: check-office-import.sh BUILD_DIR}" && pwd)
fixtures=$(cd "$(dirname "$0")/../tests/fixtures" && pwd)
if ! command -v soffice >/dev/null 2>&1; then
  echo "check-office-import: soffice is not installed; skipped"
  exit 77
fi

work=${KEEP:-$(mktemp -d)}
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run" "$work/emf" "$work/wmf" "$work/png"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
export FONTCONFIG_FILE="$build/fontconfig/fonts.conf"

orvane() { "$build/orvane" --date 2024-01-01 --mode wmf "$@"; }
measure() { "$build/tools/orvane_receiver_measure" "$@"; }
failures=0
check() { # description, value, comparison (awk, on v or w h)
  if awk -v v="$2" "BEGIN { split(v, s, \" \"); w = s[1]; h = s[2]; exit !($3) }"; then
    printf 'ok    %-52s %s\n' "$1" "$2"
  else
    printf 'FAIL  %-52s %s (wanted %s)\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

# A bitmap to take as a clip picture: the date stamp as the preview shows it.
orvane --export "$work/bitmap.png" --kind date --mode bmp "$fixtures/receivers/stamps.ini"

# name: the export's arguments.
declare -A stamps=(
  [date]="--kind date $fixtures/receivers/stamps.ini"
  [name]="--kind name $fixtures/receivers/stamps.ini"
  [rect]="--kind rect $fixtures/receivers/stamps.ini"
  [clip-drawing]="--kind clip --picture $fixtures/pictures/libreoffice.emf"
  [clip-bitmap]="--kind clip --picture $work/bitmap.png"
)
for stamp in "${!stamps[@]}"; do
  for size in nominal 600; do
    sizing=()
    [ "$size" = nominal ] || sizing=(--size "$size")
    for format in emf wmf png; do
      # shellcheck disable=SC2086 # the arguments split at blanks on purpose
      orvane --export "$work/$format/$stamp-$size.$format" "${sizing[@]}" ${stamps[$stamp]}
    done
  done
done

for format in emf wmf; do
  (cd "$work/$format" && soffice -env:UserInstallation="file://$work/lo-profile" --headless --convert-to png \
    --outdir "$work/lo-$format" ./*."$format" >"$work/soffice-$format.log" 2>&1) || {
    cat "$work/soffice-$format.log"
    exit 1
  }
done

for stamp in $(printf '%s\n' "${!stamps[@]}" | sort); do
  for size in nominal 600; do
    ours="$work/png/$stamp-$size.png"
    own=$(measure inksize "$ours")
    for format in emf wmf; do
      theirs="$work/lo-$format/$stamp-$size.png"
      if [ ! -s "$theirs" ]; then
        printf 'FAIL  %-52s %s\n' "$format $stamp $size" "LibreOffice wrote no picture"
        failures=$((failures + 1))
        continue
      fi
      read -r ow oh <<<"$own"
      off=1
      [ "$stamp-$size" = clip-drawing-nominal ] && off=2
      check "$format $stamp $size: LibreOffice's ink box (ours $ow $oh)" "$(measure inksize "$theirs")" \
        "w >= $ow - $off && w <= $ow + $off && h >= $oh - $off && h <= $oh + $off"
      # LibreOffice draws strokes a little heavier and every font at its natural width (the
      # name stamp's narrowed characters come out wider): its stamps score 0.6 to 1, a
      # different stamp or a misplaced drawing 0.1 to 0.4.
      check "$format $stamp $size: likeness to our picture" "$(measure likeness "$theirs" "$ours")" 'v >= 0.55'
    done
  done
done

if [ "$failures" -ne 0 ]; then
  echo "check-office-import: $failures check(s) failed"
  exit 1
fi
echo "check-office-import: all checks passed"
