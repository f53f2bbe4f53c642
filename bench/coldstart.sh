#!/usr/bin/env bash
# Cold start of the window program under Xvfb, from the process start to the first
# rendered preview on the screen, and the peak memory of the running window.
#   bench/coldstart.sh [RUNS] [ARGS...]     (default 15 runs; build first with `make build`)
# Every run is an ordinary start: the per-user configuration is the one an earlier start
# left (one uncounted start makes it). FIRST_RUN=1 gives each run a fresh configuration
# instead (the first start ever, which writes the whole per-user state).
# Every run has its own temporary and runtime folders, so that an instance of the program
# running elsewhere on the machine (another user's, a test's) neither answers its
# single-instance handshake nor shares its sockets.
# The times come from the X server's notices, which tools/StartProbe.cpp waits for, so
# that no polling competes with the program for the processors.
# Reported: the median and range of the time until the window is mapped with its first
# render (still off the screen) and until the start-up timer has centred it on the screen,
# the peak resident memory of the running window, and the runs that did not start (the
# program ended early or never showed its window), which count in no figure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${ORVANE_BIN:-$root/build/orvane}"
probe="${ORVANE_PROBE:-$root/build/tools/orvane_start_probe}"
runs="${1:-15}"
shift || true

work="$(mktemp -d)"
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

mapped=() centred=() peaks=() failed=()
for i in $(seq 0 "$runs"); do
    if [ "${FIRST_RUN:-0}" = 1 ]; then export XDG_CONFIG_HOME="$work/config-$i"; else export XDG_CONFIG_HOME="$work/config"; fi
    export TMPDIR="$work/tmp-$i" XDG_RUNTIME_DIR="$work/run-$i"
    mkdir -p -m 700 "$TMPDIR" "$XDG_RUNTIME_DIR"
    if ! line="$("$probe" 542 "$bin" "$@" 2>"$work/output-$i")"; then
        failed+=("run $i: $(head -c 300 "$work/output-$i" | tr '\n' ' ')")
        continue
    fi
    [ "$i" -eq 0 ] && continue
    read -r t_mapped t_centred peak <<<"$line"
    mapped+=("$t_mapped") centred+=("$t_centred") peaks+=("$peak")
done

stats() { [ "$#" -gt 0 ] || { echo "no run"; return; }; printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {printf "median %d, min %d, max %d", (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2), v[1], v[NR]}'; }
echo "runs: $runs counted: ${#mapped[@]} not started: ${#failed[@]}"
for f in "${failed[@]}"; do echo "  $f"; done
echo "mapped with first render (ms): $(stats "${mapped[@]}")"
echo "centred on screen (ms):        $(stats "${centred[@]}")"
echo "peak resident memory (MiB):    $(stats "${peaks[@]}" | awk '{for (i=1;i<=NF;i++) if ($i ~ /^[0-9]+,?$/) {sub(",", "", $i); $i=sprintf("%.1f,", $i/1024)} print}' | sed 's/,$//')"
