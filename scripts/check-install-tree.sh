#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop and a user get: the
# files, their validators, the settings-file type, the manual page, the fontconfig alias and
# the installed program started headless. Run by the test suite.
# Usage: check-install-tree.sh BUILD_DIR BINDIR DATADIR MANDIR SYSCONFDIR VERSION
set -euo pipefail
build=$1 bindir=$2 datadir=$3 mandir=$4 sysconfdir=$5 version=$6
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Runs a validator; anything it prints, hints included, is a failure.
quiet() {
    local out
    if ! out="$("$@" 2>&1)" || [ -n "$out" ]; then
        fail "$*"$'\n'"$out"
    fi
}
key() { sed -n "s/^$1=//p" "$2" | head -n 1; }

bin="$stage$bindir/orvane"
desktop="$stage$datadir/applications/orvane.desktop"
icon="$stage$datadir/icons/hicolor/scalable/apps/orvane.svg"
mime="$stage$datadir/mime/packages/orvane.xml"
metainfo="$stage$datadir/metainfo/org.quillmoor.orvane.metainfo.xml"
manual="$stage$mandir/man1/orvane.1.gz"
conf_name=30-orvane-windows-faces.conf
conf="$stage$datadir/fontconfig/conf.avail/$conf_name"
conf_link="$stage$sysconfdir/fonts/conf.d/$conf_name"
docs="$stage$datadir/doc/orvane"
expected=("$bin" "$desktop" "$icon" "$mime" "$metainfo" "$manual" "$conf" "$docs/copyright" "$docs/changelog.gz")
for text in Orvane.txt Orvane.his; do
    [ -f "$source_dir/data/$text" ] && expected+=("$stage$datadir/orvane/$text")
done
for f in "${expected[@]}"; do
    [ -e "$f" ] || fail "not installed: ${f#"$stage"}"
done
[ -x "$bin" ] || fail "not executable: ${bin#"$stage"}"
if [ "$(readlink "$conf_link")" != "${conf#"$stage"}" ]; then
    fail "${conf_link#"$stage"} does not link to ${conf#"$stage"}"
fi
[ "$failures" -eq 0 ] || exit 1

# The desktop entry, the metainfo and the type agree with each other and with what is installed.
quiet desktop-file-validate "$desktop"
appstreamcli validate --no-net --no-color "$metainfo" >"$work/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream")"
exec_name="$(key Exec "$desktop" | cut -d' ' -f1)"
[ "$exec_name" = "$(basename "$bin")" ] || fail "Exec names '$exec_name', not the installed program"
[ "$(key Icon "$desktop")" = "$(basename "$icon" .svg)" ] || fail "Icon does not name the installed icon"
type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")"
[ "$(key MimeType "$desktop")" = "$type;" ] || fail "MimeType is not the installed type $type"
grep -q "<launchable type=\"desktop-id\">orvane.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch orvane.desktop"

# A file manager sees a settings file by its first lines, with or without its extension,
# and leaves the INI files of other programs to the text editor.
xdg="$work/xdg"
mkdir -p "$xdg/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$mime" "$xdg/mime/packages/"
update-mime-database "$xdg/mime" >/dev/null 2>&1
mkdir -p "$work/files"
cp "$source_dir/tests/fixtures/settings/base.ini" "$work/files/seal.ini"
printf '\xef\xbb\xbf[General]\nFileType=orvane\n' >"$work/files/seal-without-extension"
printf 'just words\n' >"$work/files/notes"
printf '[Desktop]\r\nFileType=Other\r\n' >"$work/files/other.ini"
content_type() {
    XDG_DATA_DIRS="$xdg" XDG_DATA_HOME="$work/none" \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
for f in seal.ini seal-without-extension notes other.ini; do
    want="$type"
    case "$f" in notes | other.ini) want=text/plain ;; esac
    got="$(content_type "$work/files/$f")"
    [ "$got" = "$want" ] || fail "$f is seen as '$got', not $want"
done

# The manual page shows without a warning in a UTF-8 and in the plain C locale.
for locale in C.UTF-8 C; do
    page="$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$manual" 2>"$work/man-warnings")"
    [ -s "$work/man-warnings" ] && fail "man -l in $locale: $(cat "$work/man-warnings")"
    for word in --export --batch --version "EXIT STATUS" EXAMPLES; do
        grep -q -- "$word" <<<"$page" || fail "the manual page does not mention $word"
    done
done

# Through the installed alias, every Windows face of the table resolves to its IPA font.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <include>$conf</include>
  <cachedir>$work/fontconfig-cache</cachedir>
</fontconfig>
CONF
while IFS=$'\t' read -r face family; do
    case "$face" in '#'* | '') continue ;; esac
    got="$(FONTCONFIG_FILE="$work/fonts.conf" fc-match -f '%{family[0]}' "$face")"
    [ "$got" = "$family" ] || fail "fontconfig draws '$face' with '$got', not $family"
done <"$source_dir/data/fontconfig/windows-faces.tsv"

# The installed program draws a stamp headless, with its own home and runtime folders.
mkdir -p "$work/home" "$work/run" "$work/tmp"
chmod 700 "$work/run"
run() {
    local seconds=$1
    shift
    timeout "$seconds" env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen "$bin" "$@"
}
if run 60 --export "$work/stamp.png" --kind date --date 2025-04-01 --size 600 2>"$work/export-errors"; then
    size="$(identify -format '%wx%h' "$work/stamp.png" 2>/dev/null || true)"
    [ "$size" = 600x600 ] || fail "the installed program wrote a '$size' picture, not 600x600"
else
    fail "the installed program did not export: $(cat "$work/export-errors")"
fi
# --version and --help answer at once and start no window (the run has no display).
status=0
reported="$(run 5 --version 2>"$work/version-errors" </dev/null)" || status=$?
if [ "$status" -ne 0 ]; then
    fail "--version ended with status $status: $(cat "$work/version-errors")"
elif ! grep -qxF "orvane $version" <<<"$reported"; then
    fail "--version printed '$reported', not 'orvane $version'"
fi
status=0
usage="$(run 5 --help 2>/dev/null </dev/null)" || status=$?
[ "$status" -eq 0 ] || fail "--help ended with status $status"
for word in --export --batch --version --password-file; do
    grep -q -- "$word" <<<"$usage" || fail "--help does not mention $word"
done

[ "$failures" -eq 0 ] || exit 1
echo "install tree: all checks passed"
