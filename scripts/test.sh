#!/usr/bin/env bash
# Installs the packages, builds and runs every test (no display needed), once under the
# users' Polish locale (decimal comma) and once under C.UTF-8; checks that the engine gives the
# same results on 64-bit ARM. Then the whole suite runs a third time in its own build with the
# address and undefined-behaviour sanitizers (build-sanitize/, or $SANITIZE_BUILD_DIR), where
# any report fails the test; that build is optimised lightly and carries no debug information
# to keep it quick. TERVANA_SANITIZE=0 skips the sanitizer run. Between the two the Debian
# package is built and checked (scripts/package-check.sh; with TERVANA_CHROOT=1 installed
# into a fresh Debian 12 as well).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
WEB_OUT=${WEB_OUT:-build-web}
export BUILD_DIR WEB_OUT
# The benchmarks are built (not run) so that they keep compiling as the code moves on.
scripts/build.sh -DTERVANA_WEB_DIR="$(realpath -m "$WEB_OUT")" -DTERVANA_BENCH=ON
export QT_QPA_PLATFORM=offscreen
for test_locale in pl_PL.UTF-8 C.UTF-8; do
  echo "== tests under $test_locale"
  LANG=$test_locale LC_ALL=$test_locale \
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
done
# The browser edition: built into build-web/ (or $WEB_OUT), its module under Node against the
# native programs, and the page in headless Chromium.
scripts/build-web.sh
echo "== tests of the browser edition"
(BUILD_DIR=$(realpath -m "$BUILD_DIR") WEB_OUT=$(realpath -m "$WEB_OUT") &&
  cd web && BUILD_DIR=$BUILD_DIR WEB_OUT=$WEB_OUT node --no-experimental-fetch --test tests/)
# The same results on 64-bit ARM: the engine cross-built and run under qemu.
bash scripts/arm-check.sh
# The Debian package: unpacked and checked. TERVANA_CHROOT=1 also installs it with apt-get
# into a fresh Debian 12 made with debootstrap and starts it there; that needs a Debian
# mirror, so the suite does not depend on one unless asked.
if [ "${TERVANA_CHROOT:-0}" = 1 ]; then
  bash scripts/package-check.sh --chroot
else
  bash scripts/package-check.sh
fi

if [ "${TERVANA_SANITIZE:-1}" = 0 ]; then
  exit 0
fi
SANITIZE_BUILD_DIR=${SANITIZE_BUILD_DIR:-build-sanitize}
SANITIZERS="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
# NOTE: this build uses CMake's default generator (Make) on purpose, so that building without
# Ninja stays tested at no extra cost.
cmake -S . -B "$SANITIZE_BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DTERVANA_HARDENING=OFF \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1" \
  -DCMAKE_CXX_FLAGS="$SANITIZERS -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZERS" -DCMAKE_SHARED_LINKER_FLAGS="$SANITIZERS"
cmake --build "$SANITIZE_BUILD_DIR" -j "$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(realpath tests/leak-suppressions.txt)}
LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 \
  ctest --test-dir "$SANITIZE_BUILD_DIR" --output-on-failure -j "$(nproc)"
