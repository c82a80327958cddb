#!/usr/bin/env bash
# Makes every picture the manual and the README show, from the program as built, so that no
# picture shows a window or a value the program no longer has:
#   - the main window's pages, the result windows and "Dobór pala"/"Zestawienie projektów"
#     (the window tests that save pictures when TERVANA_SCREENSHOTS names a folder),
#   - the dialogs (into dialogs/),
#   - pages of the printed report and of the calculation sheet (tervana-cli, then pdftoppm),
#   - the browser edition's page (its Chromium test), when the browser edition is built.
# Then it checks that each picture the documents name was made by this run, and fails naming
# any that was not.
#
#   scripts/screenshots.sh [--build-dir DIR] [--out DIR] [--offscreen] [--without-browser]
#
# By default the pictures go to docs/screenshots, drawn on a virtual X display (xvfb-run) with
# the fonts of a Debian desktop; --offscreen draws them without a display (the test of this
# script does so). `cmake --build build --target screenshots` runs it on the build folder.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
out=$root/docs/screenshots
platform=xcb
browser=yes
while [ $# -gt 0 ]; do
  case $1 in
    --build-dir) build=$(cd "$2" && pwd); shift 2 ;;
    --out) mkdir -p "$2"; out=$(cd "$2" && pwd); shift 2 ;;
    --offscreen) platform=offscreen; shift ;;
    --without-browser) browser=no; shift ;;
    *) echo "screenshots.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

ui_tests=$build/tests/ui_tests
cli=$build/cli/tervana-cli
for program in "$ui_tests" "$build/tests/graphics_tests" "$build/tests/chart_widgets_tests" "$cli"; do
  [ -x "$program" ] || { echo "screenshots.sh: $program is not built" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Pictures older than this mark were not made by this run.
start=$work/start
touch "$start"
sleep 1
mkdir -p "$out/dialogs"

# The Polish desktop the pictures show; no administrator's or user's settings of this machine.
export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 TERVANA_SYSTEM_SETTINGS= XDG_CONFIG_HOME=$work/config
window_tests() { # test program, folder, test filter
  if [ "$platform" = xcb ]; then
    TERVANA_SCREENSHOTS=$2 QT_QPA_PLATFORM=xcb \
      xvfb-run -a -s "-screen 0 1920x1200x24" "$1" --gtest_filter="$3" >"$work/log" 2>&1
  else
    TERVANA_SCREENSHOTS=$2 QT_QPA_PLATFORM=offscreen "$1" --gtest_filter="$3" >"$work/log" 2>&1
  fi || { cat "$work/log" >&2; echo "screenshots.sh: the tests $3 failed" >&2; exit 1; }
}
window_tests "$ui_tests" "$out" '*Screenshots*'
window_tests "$ui_tests" "$out/dialogs" 'DialogLayout.NoCaptionIsClipped'
# The pictures of every example and the chart boxes of the group.
window_tests "$build/tests/graphics_tests" "$out" '*SavedForTheDocumentationWhenAsked*'
window_tests "$build/tests/chart_widgets_tests" "$out" '*SavedWhenAsked*'

# One page of a PDF as a picture; the page is the first whose text holds the words given
# (pages move as the report grows, their headings do not).
pdf_page() { # pdf, words, picture
  local pages page
  pages=$(pdfinfo "$1" | awk '/^Pages:/ {print $2}')
  for page in $(seq 1 "$pages"); do
    if pdftotext -f "$page" -l "$page" "$1" - | tr -s ' \n' '  ' | grep -qF "$2"; then
      pdftoppm -r 80 -png -singlefile -f "$page" -l "$page" "$1" "${3%.png}"
      return
    fi
  done
  echo "screenshots.sh: no page of $(basename "$1") holds \"$2\"" >&2
  exit 1
}
"$cli" calc "$root/examples/grupa-cfa-torf.pal" --pdf "$work/wydruk.pdf" --fz \
  --decimal-separator , >/dev/null
pdf_page "$work/wydruk.pdf" "TYTUŁ OBLICZEŃ" "$out/wydruk-tekst.png"
pdf_page "$work/wydruk.pdf" "Minimalne zagłębienie pala w warstwie nośnej" "$out/wydruk-analiza.png"
pdf_page "$work/wydruk.pdf" "PRZYROST NOŚNOŚCI" "$out/wydruk-wykresy.png"
pdf_page "$work/wydruk.pdf" "PARAMETRY POŚREDNIE NOŚNOŚCI PALA" "$out/wydruk-posrednie.png"
"$cli" calc "$root/examples/pal-prefabrykowany-40.pal" --sheet "$work/arkusz.pdf" --length 6 >/dev/null
pdftoppm -r 80 -png -singlefile -f 2 -l 2 "$work/arkusz.pdf" "$out/arkusz-obliczeniowy"

web_out=${WEB_OUT:-$root/build-web}
if [ "$browser" = yes ]; then
  if [ -d "$web_out" ] && [ -d "$root/web/node_modules" ]; then
    (cd "$root/web" && TERVANA_SCREENSHOTS=$out BUILD_DIR=$build WEB_OUT=$web_out \
      node --no-experimental-fetch --test --test-name-pattern="an example calculated" \
      tests/page.test.mjs >"$work/log" 2>&1) ||
      { cat "$work/log" >&2; echo "screenshots.sh: the page test failed" >&2; exit 1; }
  else
    echo "screenshots.sh: the browser edition is not built (scripts/build-web.sh); its picture is not made" >&2
  fi
fi

# Every picture the documents name, made by this run.
missing=()
while IFS= read -r picture; do
  [ "$browser" = no ] && [ "$picture" = przegladarka.png ] && continue
  if [ ! "$out/$picture" -nt "$start" ]; then
    missing+=("$picture")
  fi
done < <(grep -rhoE '[A-Za-z0-9_./-]+\.png' "$root/README.md" "$root/docs/manual" |
  sed -E 's#^(.*/)?screenshots/##; s#^(\.\./)+##' | sort -u)
if [ ${#missing[@]} -gt 0 ]; then
  echo "screenshots.sh: pictures the documents show but nothing made: ${missing[*]}" >&2
  exit 1
fi
echo "screenshots.sh: the pictures are in $out"
