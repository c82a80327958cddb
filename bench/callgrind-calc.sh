#!/usr/bin/env bash
# The whole cost of one plain calculation, as a script runs it a thousand times: start-up,
# reading the 100-layer project, the run and the printed table, counted in instructions under
# callgrind (the same count on every run, unlike a clock on a shared machine). The budget is
# 8 million instructions.
#   bench/callgrind-calc.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
BUDGET=8000000
out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out" \
  "$BUILD_DIR/cli/tervana-cli" calc bench/data/grupa-100-warstw.pal > /dev/null 2> "$out.log" || {
  cat "$out.log"; rm -f "$out.log"; exit 1; }
count=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out.log")
rm -f "$out.log"
echo "tervana-cli calc bench/data/grupa-100-warstw.pal: $count instrukcji (budżet $BUDGET)"
[ "$count" -le "$BUDGET" ]
