#!/usr/bin/env bash
# Start-up benchmark: launches the game and the floor program (a plain Qt window of the same size
# and widget count) alternately under a virtual X display, measures the time from launch until
# the main window is shown and the peak memory, and prints the medians and the two ratios.
# Targets: start-up <= 1.3 x floor, memory <= 1.5 x floor; the exit status is 1 when one is
# missed. Usage: bench/startup/measure.sh [build folder]. Environment: RUNS (default 7),
# FLOOR_WIDGETS (child widgets of the floor window in all; by default the number the game's main
# window holds after start-up, as counted by `bench_window --count-widgets`).
set -euo pipefail

script=$(realpath "$0")
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-7}
widgets=${FLOOR_WIDGETS:-}
game="$build/mervolan"
floor="$build/bench/startup/bench_floor"
probe="$build/bench/startup/startup_probe"

if [ "${MEASURE_INNER:-}" = 1 ]; then
    # Inside xvfb-run: one warm-up launch each, then alternate runs.
    probe_once() { timeout 60 "$probe" "$@"; }
    probe_once "$game" >/dev/null
    probe_once "$floor" "$widgets" >/dev/null
    for ((i = 0; i < runs; ++i)); do
        probe_once "$game" >>"$RESULTS/game.txt"
        probe_once "$floor" "$widgets" >>"$RESULTS/floor.txt"
    done
    exit 0
fi

for f in "$game" "$floor" "$probe"; do
    [ -x "$f" ] || { echo "missing $f (build first: cmake --build $build)" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (package xvfb)" >&2; exit 2; }
counter="$build/bench/bench_window"
[ -n "$widgets" ] || [ -x "$counter" ] ||
    { echo "missing $counter (build first, or set FLOOR_WIDGETS)" >&2; exit 2; }

# A fresh home folder: no configuration or data of the person running the benchmark.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/results" "$work/run"
chmod 700 "$work/run"
cd "$work/home"

if [ -z "$widgets" ]; then
    # The floor holds as many widgets as the game's main window right after start-up.
    widgets=$(HOME="$work/home" XDG_RUNTIME_DIR="$work/run" "$counter" --count-widgets) ||
        { echo "bench_window --count-widgets failed" >&2; exit 2; }
fi

env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u QT_QPA_PLATFORM \
    HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb \
    MEASURE_INNER=1 RESULTS="$work/results" RUNS="$runs" FLOOR_WIDGETS="$widgets" \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$script" "$build"

median() { # column of a results file
    awk -v c="$2" '{print $c}' "$1" | sort -n |
        awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
game_ms=$(median "$work/results/game.txt" 2)
floor_ms=$(median "$work/results/floor.txt" 2)
game_kb=$(median "$work/results/game.txt" 4)
floor_kb=$(median "$work/results/floor.txt" 4)

awk -v gm="$game_ms" -v fm="$floor_ms" -v gk="$game_kb" -v fk="$floor_kb" -v n="$runs" -v w="$widgets" '
BEGIN {
    ts = gm / fm; ms = gk / fk
    printf "runs: %d each (floor with %d child widgets)\n", n, w
    printf "start-up  game %8.1f ms   floor %8.1f ms   ratio %.2f (target <= 1.30) %s\n", gm, fm, ts, ts <= 1.3 ? "ok" : "OVER"
    printf "max RSS   game %8d kB   floor %8d kB   ratio %.2f (target <= 1.50) %s\n", gk, fk, ms, ms <= 1.5 ? "ok" : "OVER"
    exit (ts <= 1.3 && ms <= 1.5) ? 0 : 1
}'
