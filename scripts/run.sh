#!/usr/bin/env bash
# Installs the packages, builds, installs the program into install/ (or $PREFIX) in the
# layout of the Debian package and starts it from there. Without a display the
# command-line tool runs on a bundled example instead. The folder install/lib/tervana/Source
# is the user's own there, so the program keeps its settings in it (a portable install).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
WEB_OUT=${WEB_OUT:-build-web}
export BUILD_DIR WEB_OUT
scripts/build.sh -DTERVANA_WEB_DIR="$(realpath -m "$WEB_OUT")"
# The browser edition too, installed beside the program under share/tervana/web.
scripts/build-web.sh
echo "Wersja przeglądarkowa: $(cd "$WEB_OUT" && pwd)/index.html (otwórz w przeglądarce)"
PREFIX=${PREFIX:-$PWD/install}
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >/dev/null
EXAMPLE=examples/pal-prefabrykowany-40.pal
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$PREFIX/bin/tervana" "$@"
fi
"$PREFIX/bin/tervana-cli" --version
exec "$PREFIX/bin/tervana-cli" calc "$EXAMPLE"
