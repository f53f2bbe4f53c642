#!/usr/bin/env bash
# Takes a screenshot of the main window under Xvfb: scripts/screenshot-main.sh [OUT.png] [ARGS...]
# Uses a throw-away per-user configuration, so the first-run start is what is shown.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/screenshot-main.png}"
shift || true
bin="${ORVANE_BIN:-$root/build/orvane}"

home="$(mktemp -d)"
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
display=":$(cat "$home/display")"

export DISPLAY="$display" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb
"$bin" "$@" &
app=$!
# The window is centred 60 ms after it is shown; give it time to settle.
# The main window is the top-level "Orvane" that is 542 pixels wide (message boxes are not).
main_window() { xwininfo -root -tree 2>/dev/null | awk '/"Orvane": \("orvane"/ && / 542x/ {print $1; exit}'; }
for _ in $(seq 50); do
    [ -n "$(main_window)" ] && break
    sleep 0.1
done
sleep 1
id="$(main_window)"
import -window "$id" "$out"
echo "$out"
