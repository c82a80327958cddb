#!/usr/bin/env bash
# cmake --install into a fresh prefix lays the program out as it finds its data: programs,
# documents and the folders Source and Rysunki together in lib/tervana, links in bin, the
# desktop files under share; the installed programs run and calculate as the built ones.
# Also: the document maker stops on a chapter whose picture is missing.
# Arguments: the build folder, the document maker, the examples folder.
set -euo pipefail
BUILD=$1 MANUAL=$2 EXAMPLES=$3
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
program=$PREFIX/lib/tervana
for f in tervana tervana-cli Instrukcja.pdf Zmiany.pdf; do
  [ -f "$program/$f" ] || fail "no $f in lib/tervana"
done
[ -d "$program/Source" ] && [ -d "$program/Rysunki" ] || fail "no Source or Rysunki in lib/tervana"
for p in tervana tervana-cli; do
  [ "$(readlink -f "$PREFIX/bin/$p")" = "$(readlink -f "$program/$p")" ] ||
    fail "bin/$p does not lead to lib/tervana/$p"
done
for f in applications/tervana.desktop mime/packages/tervana-pal.xml \
         icons/hicolor/256x256/apps/tervana.png \
         icons/hicolor/16x16/mimetypes/application-x-tervana-pal.png; do
  [ -s "$PREFIX/share/$f" ] || fail "no share/$f"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$PREFIX/share/applications/tervana.desktop"
fi

export HOME=$PREFIX/home
"$PREFIX/bin/tervana-cli" --version | grep -qx "Tervana Molvik 3.0" || fail "--version"
example=$EXAMPLES/grupa-cfa-torf.pal
diff <("$PREFIX/bin/tervana-cli" calc "$example" --json) \
     <("$BUILD/cli/tervana-cli" calc "$example" --json) >/dev/null ||
  fail "the installed tervana-cli calculates differently"
# The spreadsheet and the printed report need Qt and libxlsxwriter: they work from there too.
"$PREFIX/bin/tervana-cli" calc "$example" --xlsx "$PREFIX/wyniki.xlsx" --pdf "$PREFIX/wydruk.pdf" \
  >/dev/null || fail "the installed tervana-cli cannot write a spreadsheet and a PDF"
[ -s "$PREFIX/wyniki.xlsx" ] && [ -s "$PREFIX/wydruk.pdf" ] || fail "no spreadsheet or PDF written"

# The manual: a title page, the contents naming every chapter, numbered pages.
text=$(pdftotext -layout "$program/Instrukcja.pdf" -)
pages=$(pdfinfo "$program/Instrukcja.pdf" | awk '/^Pages:/ {print $2}')
for chapter in "$(dirname "$0")"/../../docs/manual/instrukcja/*.md; do
  title=$(sed -n '1s/^# //p' "$chapter")
  [ "$(grep -cF "$title" <<<"$text")" -ge 2 ] || fail "chapter '$title' not in the contents and the text"
done
grep -q "Spis treści" <<<"$text" || fail "no contents"
grep -q "Strona $pages z $pages" <<<"$text" || fail "the last page carries no number"

chapter=$PREFIX/rozdzial.md
printf '# Rozdział\n\n![Okno](brak.png)\n' > "$chapter"
status=0
message=$(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$MANUAL" --out "$PREFIX/x.pdf" --title T "$chapter" 2>&1) || status=$?
[ "$status" = 1 ] && grep -q "brak.png" <<<"$message" || fail "a missing picture gave $status: $message"
echo "install layout checked in $PREFIX"
