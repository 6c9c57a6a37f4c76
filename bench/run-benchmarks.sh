#!/usr/bin/env bash
# Runs every benchmark program of a build folder, then the start-up measurement when present.
set -euo pipefail
build=${1:-build}
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  case "$(basename "$b")" in bench_floor) continue ;; esac
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
if [ -x bench/startup/measure.sh ]; then
  echo "== start-up"
  bash bench/startup/measure.sh "$build"
fi
