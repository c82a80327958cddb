#!/usr/bin/env bash
# Builds the browser edition into $WEB_OUT (default build-web/): the module compiled to
# WebAssembly with Debian's emscripten from the same libraries as the desktop program, and the
# page bundled from web/ with exactly the npm packages that web/package-lock.json names. The
# page is $WEB_OUT/index.html; it works opened from disk and served by any static server.
# The compiler's own files go to $WEB_OUT/obj, which the package does not install. The
# documents of "Pomoc" come from the native build in $BUILD_DIR (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
WEB_OUT=${WEB_OUT:-build-web}
mkdir -p "$WEB_OUT"
WEB_OUT=$(cd "$WEB_OUT" && pwd)
# Emscripten's optimizer runs on Node.js with Debian's acorn, whichever Node.js comes first.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$WEB_OUT/obj" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$WEB_OUT/obj" -j "$(nproc)"
cp "$WEB_OUT/obj/web/tervana.js" "$WEB_OUT/tervana.js"
cd web
# The packages of the lock file, installed again only when the lock file changed.
if ! cmp -s package-lock.json node_modules/.tervana-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.tervana-lock
fi
npx --no-install tsc --noEmit -p .
node build.mjs "$WEB_OUT"
cd ..
# The documents of "Pomoc" are the desktop's PDF, laid out by the native build's tool
# (target tervana-docs of $BUILD_DIR, default build/), in the folder Pomoc beside the page.
BUILD_DIR=${BUILD_DIR:-build}
mkdir -p "$WEB_OUT/Pomoc"
if [ -f "$BUILD_DIR/build.ninja" ] && cmake --build "$BUILD_DIR" -j 2 --target tervana-docs >/dev/null; then
  cp "$BUILD_DIR/doc/Instrukcja.pdf" "$BUILD_DIR/doc/Zmiany.pdf" "$WEB_OUT/Pomoc/"
else
  echo "Bez dokumentów Pomocy: brak budowy programu na komputer w $BUILD_DIR (cmake -S . -B $BUILD_DIR)." >&2
fi
