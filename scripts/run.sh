#!/usr/bin/env bash
# Installs the packages, builds and starts the program. Without a display the
# command-line tool runs on a bundled example instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
scripts/build.sh
EXAMPLE=examples/pal-prefabrykowany-40.pal
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$BUILD_DIR/app/tervana" ]; then
  exec "$BUILD_DIR/app/tervana" "$@"
fi
"$BUILD_DIR/cli/tervana-cli" --version
if [ -f "$EXAMPLE" ]; then
  exec "$BUILD_DIR/cli/tervana-cli" calc "$EXAMPLE"
fi
