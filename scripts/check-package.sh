#!/usr/bin/env bash
# Checks the Debian package that `make package` built: its fields and files, lintian, and the
# program unpacked into a scratch root drawing a stamp headless. With --install it also
# installs the package on this machine with apt-get, starts it and removes it again, and
# checks that nothing of it is left (needs root; it changes the machine).
# Usage: check-package.sh [--install] [PACKAGE.deb]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
install=0
if [ "${1:-}" = --install ]; then
    install=1
    shift
fi
shopt -s nullglob
if [ $# -gt 0 ]; then
    debs=("$1")
else
    debs=("$root"/build-package/orvane_*.deb)
fi
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "check-package: need exactly one package, found: ${debs[*]:-none}" >&2
    exit 1
fi
deb="$(realpath "${debs[0]}")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

field() { dpkg-deb --field "$deb" "$1"; }
depends="$(field Depends)"
for needed in fonts-ipafont-mincho fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libqt6svg6 libuemf0; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/orvane /usr/share/applications/orvane.desktop \
    /usr/share/icons/hicolor/scalable/apps/orvane.svg /usr/share/mime/packages/orvane.xml \
    /usr/share/metainfo/org.quillmoor.orvane.metainfo.xml /usr/share/man/man1/orvane.1.gz \
    /usr/share/fontconfig/conf.avail/30-orvane-windows-faces.conf \
    /etc/fonts/conf.d/30-orvane-windows-faces.conf /usr/share/doc/orvane/copyright \
    /usr/share/doc/orvane/changelog.gz; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
grep -q '^/usr/local' "$work/contents" && fail "the package installs into /usr/local"

# Lintian: no error. Its warnings are printed for the reader.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

# The program unpacked into a scratch root draws a stamp with the machine's libraries.
dpkg-deb --extract "$deb" "$work/root"
headless_export() {
    local bin=$1
    mkdir -p "$work/home" "$work/run" "$work/tmp" && chmod 700 "$work/run"
    rm -f "$work/stamp.png"
    timeout 60 env HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen \
        "$bin" --export "$work/stamp.png" --kind name --size 300 &&
        [ "$(identify -format '%w' "$work/stamp.png")" = 300 ]
}
headless_export "$work/root/usr/bin/orvane" || fail "the unpacked program did not draw a stamp"

if [ "$install" -eq 1 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq "$deb" >/dev/null || fail "apt-get install failed"
    headless_export /usr/bin/orvane || fail "the installed program did not draw a stamp"
    [ "$(fc-match -f '%{family[0]}' 'ＭＳ Ｐ明朝')" = IPAPMincho ] || fail "fontconfig does not use the installed alias"
    man -w orvane >/dev/null || fail "man does not find orvane(1)"
    grep -qx 'application/x-orvane-settings=orvane.desktop;' /usr/share/applications/mimeinfo.cache ||
        fail "the desktop does not open settings files with orvane.desktop"
    apt-get remove -y -qq orvane >/dev/null || fail "apt-get remove failed"
    while read -r path; do
        [ -d "$path" ] && [[ "$path" != *orvane* ]] && continue
        [ -e "$path" ] || [ -L "$path" ] && fail "left after removal: $path"
    done <"$work/contents"
    grep -q orvane /usr/share/applications/mimeinfo.cache && fail "mimeinfo.cache still names orvane"
    [ -e /usr/share/mime/application/x-orvane-settings.xml ] && fail "the MIME database still has the type"
    if dpkg-query -W -f='${db:Status-Status}' orvane 2>/dev/null | grep -qv '^not-installed$'; then
        fail "dpkg still knows orvane: $(dpkg-query -W -f='${db:Status-Status}' orvane)"
    fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$deb"): all checks passed"
