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
manual=$program/Instrukcja.pdf
text=$(pdftotext -layout "$manual" -)
pages=$(pdfinfo "$manual" | awk '/^Pages:/ {print $2}')
xml=$(pdftohtml -xml -i -stdout "$manual")
number=0
# The chapters in the order the build takes them: by the bytes of their names.
while IFS= read -r chapter; do
  title=$(sed -n '1s/^# \([0-9.]* \)\{0,1\}//p' "$chapter")
  number=$((number + 1))
  [ "$(grep -cF "$number. $title" <<<"$text")" -ge 2 ] ||
    fail "chapter '$number. $title' not in the contents and the text"
  # The outline (bookmarks) holds every chapter, numbered as in the text.
  grep -qE "<item page=\"[0-9]+\">$number\. $title</item>" <<<"$xml" ||
    fail "chapter '$number. $title' not in the outline"
done < <(printf '%s\n' "$(dirname "$0")"/../../docs/manual/instrukcja/*.md | LC_ALL=C sort)
grep -q "Spis treści" <<<"$text" || fail "no contents"
grep -q "Strona $pages z $pages" <<<"$text" || fail "the last page carries no number"
# The contents can be clicked: each page number there leads to the page it names.
links=0
while read -r target shown; do
  [ "$target" = "$shown" ] || fail "a row of the contents shows page $shown but leads to $target"
  links=$((links + 1))
done < <(sed -n 's/.*<a href="[^"#]*#\([0-9]*\)">\(<b>\)\{0,1\}\([0-9]*\)\(<\/b>\)\{0,1\}<\/a>.*/\1 \3/p' <<<"$xml")
[ "$links" -ge "$number" ] || fail "only $links rows of the contents are links"
command -v qpdf >/dev/null && { qpdf --check "$manual" >/dev/null || fail "qpdf finds the manual damaged"; }
# No line is cut by a page break: the clipped remains of a line (or of a paragraph) drawn on two
# pages hold the last lines of the first page again on the next. (A table's header repeated at
# the top of the next page stands higher up on the first, and is no such remains.)
body_of() {  # the lines of a page's text without its head and foot
  pdftotext -layout -f "$1" -l "$1" "$manual" - | sed '1d' | grep -v '^ *Strona [0-9]* z' |
    sed 's/^ *//; s/ *$//' | awk 'NF'
}
long_lines() { awk 'length > 25' | LC_ALL=C sort -u; }
previous=$(body_of 2)
for ((page = 3; page <= pages; page++)); do
  current=$(body_of "$page")
  both=$(LC_ALL=C comm -12 <(long_lines <<<"$previous") <(long_lines <<<"$current"))
  last=$(tail -n 3 <<<"$previous" | long_lines)
  cut=$(LC_ALL=C comm -12 <(echo "$both") <(echo "$last"))
  [ -z "$cut" ] || fail "pages $((page - 1)) and $page both hold: $cut"
  previous=$current
done

# The package's documents: copyright, change log, manual pages, the examples and their README.
for f in doc/tervana/copyright doc/tervana/changelog.Debian.gz man/man1/tervana.1.gz \
         man/man1/tervana-cli.1.gz doc/tervana/examples/README \
         doc/tervana/examples/pal-prefabrykowany-40.pal; do
  [ -s "$PREFIX/share/$f" ] || fail "no share/$f"
done
# sed reads the whole log: with head, zcat could be ended by SIGPIPE, which pipefail took for
# a failure about one run in three.
zcat "$PREFIX/share/doc/tervana/changelog.Debian.gz" | sed -n 1p |
  grep -qx 'tervana (3.0-1) unstable; urgency=medium' || fail "the change log does not open with 3.0-1"
# The manual pages hold every line of the programs' --help (the first line names the page, the
# usage lines the synopsis, a heading a section in capitals).
for p in tervana tervana-cli; do
  page=$(zcat "$PREFIX/share/man/man1/$p.1.gz" | sed 's/\\-/-/g; s/\\e/\\/g; s/^\\&//')
  while IFS= read -r line; do
    [ -z "${line// /}" ] && continue
    grep -qiF -- "$(sed 's/^Użycie: //; s/^ *//; s/:$//' <<<"$line")" <<<"$page" ||
      fail "man $p lacks: $line"
  done < <("$PREFIX/bin/$p" --help | tail -n +2)
done

chapter=$PREFIX/rozdzial.md
printf '# Rozdział\n\n![Okno](brak.png)\n' > "$chapter"
status=0
message=$(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$MANUAL" --out "$PREFIX/x.pdf" --title T "$chapter" 2>&1) || status=$?
[ "$status" = 1 ] && grep -q "brak.png" <<<"$message" || fail "a missing picture gave $status: $message"
echo "install layout checked in $PREFIX"
