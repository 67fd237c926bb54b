#!/usr/bin/env bash
# Builds the optimised native benchmarks and runs each of them (or those
# whose name matches $1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" bench
shopt -s nullglob
for b in "$root"/build/bench/bench/*; do
  [[ -z "${1:-}" || "$(basename "$b")" == *"$1"* ]] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
