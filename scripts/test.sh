#!/usr/bin/env bash
# Installs the packages, builds and runs every test (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
# The same results on 64-bit ARM: the engine cross-built and run under qemu.
bash scripts/arm-check.sh
