#!/bin/sh
# Writes every product of an unedited run of the examples and the reference cases into a
# folder, in a form that compares with diff: JSON, text files with both separators, the sheet
# as text, the spreadsheets' XML, the CAD script, the PDFs as text and as 50 dpi page images
# (the sheet's timestamp left out). Run it with the build before a change and after it, then
# `diff -r BEFORE AFTER`: a change that must move no number shows no difference.
#
# Usage: scripts/capture-outputs.sh BUILD_DIR OUT_DIR
set -eu
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cli="$build/cli/tervana-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings of the user's own would change the products: every run starts from the defaults.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"

cases=""
for f in "$root"/examples/*.pal "$root"/tests/cli/sheets/*.pal \
         "$root"/../../shared/reference-cases/*.pal "$root"/../../shared/reference-cases/next/*.pal \
         /work/shared/reference-cases/*.pal /work/shared/reference-cases/next/*.pal; do
    [ -f "$f" ] || continue
    case " $cases " in *" $(readlink -f "$f") "*) continue ;; esac
    cases="$cases $(readlink -f "$f")"
done

pdf_pages() { # PDF PREFIX
    pdftotext -layout "$1" "$2.txt"
    pdftoppm -r 50 -png "$1" "$2-page"
}

for pal in $cases; do
    dir=$(basename "$(dirname "$pal")")
    name="$dir-$(basename "$pal" .pal)"
    o="$out/$name"
    mkdir -p "$o"
    "$cli" calc "$pal" > "$o/calc.txt" 2>&1 || echo "exit $?" >> "$o/calc.txt"
    "$cli" calc "$pal" --json > "$o/calc.json" 2>&1 || echo "exit $?" >> "$o/calc.json"
    "$cli" calc "$pal" --decimal-separator , > "$o/calc-comma.txt" 2>&1 || true
    for sep in . ,; do
        s=$([ "$sep" = . ] && echo dot || echo comma)
        "$cli" calc "$pal" --decimal-separator "$sep" --txt "$work/r.txt" --fz > /dev/null 2>&1 \
            && cp "$work/r.txt" "$o/results-$s.txt" || echo failed > "$o/results-$s.txt"
        rm -f "$work/r.txt"
        "$cli" calc "$pal" --decimal-separator "$sep" --sheet-text "$work/s.txt" > /dev/null 2>&1 \
            && sed -E 's/[0-9]{1,2}:[0-9]{2}(:[0-9]{2})?/HH:MM/g' "$work/s.txt" > "$o/sheet-$s.txt" \
            || echo failed > "$o/sheet-$s.txt"
        rm -f "$work/s.txt"
    done
    "$cli" calc "$pal" --cad "$work/c.scr" > /dev/null 2>&1 && cp "$work/c.scr" "$o/cad.scr" || echo failed > "$o/cad.scr"
    rm -f "$work/c.scr"
    for kind in xlsx xlsx-detailed; do
        rm -rf "$work/x" "$work/x.xlsx"; mkdir -p "$work/x"
        if "$cli" calc "$pal" --"$kind" "$work/x.xlsx" > /dev/null 2>&1; then
            (cd "$work/x" && unzip -q ../x.xlsx && rm -rf docProps)
            mkdir -p "$o/$kind" && cp -r "$work/x/." "$o/$kind/"
        else
            echo failed > "$o/$kind.failed"
        fi
    done
    rm -f "$work/p.pdf"
    "$cli" calc "$pal" --pdf "$work/p.pdf" --fz > /dev/null 2>&1 && pdf_pages "$work/p.pdf" "$o/pdf" || echo failed > "$o/pdf.failed"
    rm -f "$work/p.pdf"
    if "$cli" calc "$pal" --sheet "$work/p.pdf" > /dev/null 2>&1; then
        pdftotext -layout "$work/p.pdf" - | sed -E 's/[0-9]{1,2}:[0-9]{2}(:[0-9]{2})?/HH:MM/g' > "$o/sheet-pdf.txt"
        pdftoppm -r 50 -png "$work/p.pdf" "$o/sheet-page"
    else
        echo failed > "$o/sheet-pdf.failed"
    fi
    rm -f "$work/p.pdf"
    "$cli" variants "$pal" --diameters 0.4,0.6 --json > "$o/variants.json" 2>&1 || true
    "$cli" variants "$pal" --diameters "0,4;0,6" --decimal-separator , > "$o/variants.txt" 2>&1 || true
done
"$cli" summary "$root/examples" --json > "$out/summary.json" 2>&1 || true
"$cli" summary "$root/examples" > "$out/summary.txt" 2>&1 || true
echo "written to $out"
