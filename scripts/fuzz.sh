#!/usr/bin/env bash
# Builds the libFuzzer targets (the file readers, the check that keeps a command's outputs apart
# from its inputs, and the options of `tervana-cli calc`) with clang into build-fuzz/ and runs
# each for the given number of seconds (default 60), one after another, starting from the seeds
# in fuzz/corpus/<target>/ (hostile files included); the project-file target also starts from
# the examples and the test projects. Further arguments choose the targets (default: all five).
# New inputs go to build-fuzz/corpus/; a crash, leak or sanitizer report stops the script with
# the reproducer in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-60}
shift || true
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  TARGETS=(project_file settings_file rgm_file output_identity calc_options)
fi
BUILD=build-fuzz
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTERVANA_FUZZ=ON -DTERVANA_WITH_QT=OFF -DTERVANA_TESTS=OFF
cmake --build "$BUILD" -j 2 --target "${TARGETS[@]/#/fuzz_}"
for target in "${TARGETS[@]}"; do
  work="$BUILD/corpus/$target"
  mkdir -p "$work"
  seeds=(fuzz/corpus/$target)
  if [ "$target" = project_file ]; then
    for dir in examples tests/files/data; do
      if compgen -G "$dir/*.pal" > /dev/null; then seeds+=("$dir"); fi
    done
  fi
  echo "== fuzz_$target: $SECONDS_PER_TARGET s"
  (cd "$BUILD" && "./fuzz/fuzz_$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 \
      -rss_limit_mb=2048 -max_len=200000 -print_final_stats=1 \
      "corpus/$target" "${seeds[@]/#/../}")
done
