#!/usr/bin/env bash
# Portability check: builds the engine-only runner tervana-json for 64-bit ARM with Debian's
# cross compiler, runs it under qemu on every example and reference case and compares its
# JSON byte for byte with the native runner's (from $BUILD_DIR, default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
ARM_DIR=${ARM_DIR:-build-arm}
cmake -S . -B "$ARM_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERVANA_ENGINE_ONLY=ON \
  -DTERVANA_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake > /dev/null
cmake --build "$ARM_DIR" -j "$(nproc)" --target tervana-json
native="$BUILD_DIR/cli/runner/tervana-json"
arm="$ARM_DIR/cli/runner/tervana-json"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checked=0
for f in examples/*.pal ../shared/reference-cases/*.pal ../shared/reference-cases/next/*.pal; do
  [ -f "$f" ] || continue
  "$native" "$f" > "$work/native.json" || true
  qemu-aarch64 -L /usr/aarch64-linux-gnu "$arm" "$f" > "$work/arm.json" || true
  if ! cmp -s "$work/native.json" "$work/arm.json"; then
    echo "ARM: inna odpowiedź dla $f" >&2
    diff "$work/native.json" "$work/arm.json" | head -20 >&2
    exit 1
  fi
  checked=$((checked + 1))
done
echo "ARM: $checked projektów, JSON identyczny bajt w bajt"
