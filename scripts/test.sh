#!/usr/bin/env bash
# Installs the packages, builds and runs every test (no display needed), once under the
# users' Polish locale (decimal comma) and once under C.UTF-8.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
for test_locale in pl_PL.UTF-8 C.UTF-8; do
  echo "== tests under $test_locale"
  LANG=$test_locale LC_ALL=$test_locale \
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
done
# The same results on 64-bit ARM: the engine cross-built and run under qemu.
bash scripts/arm-check.sh
