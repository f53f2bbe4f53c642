#!/usr/bin/env bash
# Batch export throughput: a thousand default 256-px PNG date stamps, one a day, through
# `orvane --batch` in one process, each run into a fresh folder of its own.
#   bench/batch.sh [RUNS] [JOBS]     (default 10 runs of 1000 jobs; build first)
# Reported: the median and range of the jobs per second (the whole process, start and
# final flush to the disk included) and the peak resident memory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${ORVANE_BIN:-$root/build/orvane}"
runs="${1:-10}"
jobs="${2:-1000}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp"
mkdir -p -m 700 "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"

rates=() peaks=()
for run in $(seq "$runs"); do
    out="$work/out-$run"
    mkdir -p "$out"
    for i in $(seq "$jobs"); do
        date -d "2025-01-01 + $((i - 1)) days" "+--export $out/%F.png --date %F"
    done >"$work/jobs"
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/peak" "$bin" --batch "$work/jobs" 2>"$work/errors" ||
        { echo "run $run failed: $(grep -v ': wrote ' "$work/errors" | head -3)"; exit 1; }
    elapsed=$(( $(date +%s%N) - start ))
    rates+=("$(( jobs * 1000000000 / elapsed ))")
    peaks+=("$(( $(cat "$work/peak") / 1024 ))")
    rm -rf "$out"
done

stats() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {printf "median %d, min %d, max %d", (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2), v[1], v[NR]}'; }
echo "runs: $runs of $jobs jobs on $(nproc) cores (load $(cut -d' ' -f1-3 /proc/loadavg))"
echo "jobs per second:          $(stats "${rates[@]}")"
echo "peak resident memory (MiB): $(stats "${peaks[@]}")"
