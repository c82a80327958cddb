#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang into build-fuzz/ and runs each
# for the given number of seconds (default 60), starting from the seeds in fuzz/corpus/<target>/
# (the project-file target also from examples/*.pal). New inputs go to build-fuzz/corpus/;
# a crash, leak or sanitizer report stops the script with the reproducer in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-60}
BUILD=build-fuzz
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTERVANA_FUZZ=ON -DTERVANA_WITH_QT=OFF -DTERVANA_TESTS=OFF
cmake --build "$BUILD" -j 2 --target fuzz_project_file fuzz_settings_file fuzz_rgm_file
for target in project_file settings_file rgm_file; do
  work="$BUILD/corpus/$target"
  mkdir -p "$work"
  seeds=(fuzz/corpus/$target)
  if [ "$target" = project_file ] && compgen -G "examples/*.pal" > /dev/null; then
    seeds+=(examples)
  fi
  echo "== fuzz_$target: $SECONDS_PER_TARGET s"
  (cd "$BUILD" && "./fuzz/fuzz_$target" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 \
      -rss_limit_mb=2048 -max_len=200000 -print_final_stats=1 \
      "corpus/$target" "${seeds[@]/#/../}")
done
