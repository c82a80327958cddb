#!/usr/bin/env bash
# Builds the Debian package in the build folder ($BUILD_DIR, build/ by default; built already)
# and checks it as a user's machine gets it: lintian finds no error or warning, its name and
# declared dependencies, its files unpacked into a folder with dpkg -x, the programs started
# from there (the installed examples give the build's results, a page of the report is set
# in the font its layout asks for), the desktop entry and the ".pal" type. With --chroot it
# then installs the package with apt-get into a fresh Debian 12 made by debootstrap and runs
# the program there (needs root and the Debian mirror; the fresh system is kept in
# build-chroot/base for the next run).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
EXAMPLE=examples/pal-prefabrykowany-40.pal
DEB=tervana_3.0-1_amd64.deb

fail() { echo "package-check: $*" >&2; exit 1; }

(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
[ -f "$BUILD_DIR/$DEB" ] || fail "no $DEB in $BUILD_DIR"
depends=$(dpkg-deb -f "$BUILD_DIR/$DEB" Depends)
for p in libqt6widgets6 libqt6printsupport6 libxlsxwriter qt6-qpa-plugins fonts-dejavu-extra; do
  [[ "$depends" == *"$p"* ]] || fail "the package does not depend on $p: $depends"
done
recommends=$(dpkg-deb -f "$BUILD_DIR/$DEB" Recommends)
[[ "$recommends" == *"evince | okular | atril | mupdf | qpdfview"* ]] ||
  fail "the package recommends no PDF viewer: $recommends"

# --- Debian's own checks: no error and no warning (the notes and pedantic hints are shown).
status=0
report=$(lintian --pedantic --info --fail-on error,warning "$BUILD_DIR/$DEB" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "$status" = 0 ] || fail "lintian reports errors or warnings"

ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
dpkg -x "$BUILD_DIR/$DEB" "$ROOT"
for f in usr/lib/tervana/tervana usr/lib/tervana/tervana-cli usr/lib/tervana/Instrukcja.pdf \
         usr/lib/tervana/Zmiany.pdf usr/lib/tervana/Source usr/lib/tervana/Rysunki \
         usr/bin/tervana usr/bin/tervana-cli usr/share/applications/tervana.desktop \
         usr/share/mime/packages/tervana-pal.xml \
         usr/share/icons/hicolor/48x48/apps/tervana.png \
         usr/share/icons/hicolor/48x48/mimetypes/application-x-tervana-pal.png \
         usr/share/doc/tervana/copyright usr/share/doc/tervana/changelog.Debian.gz \
         usr/share/man/man1/tervana.1.gz usr/share/man/man1/tervana-cli.1.gz \
         usr/share/doc/tervana/examples/README \
         usr/share/doc/tervana/examples/pal-prefabrykowany-40.pal; do
  [ -e "$ROOT/$f" ] || fail "missing in the package: /$f"
done

# The programs from the unpacked package give what the build gives.
HOME="$ROOT/home" "$ROOT/usr/bin/tervana-cli" --version | grep -qx "Tervana Molvik 3.0" ||
  fail "tervana-cli --version"
diff <(HOME="$ROOT/home" "$ROOT/usr/bin/tervana-cli" calc "$EXAMPLE") \
     <(HOME="$ROOT/home" "$BUILD_DIR/cli/tervana-cli" calc "$EXAMPLE") ||
  fail "the packaged tervana-cli calculates differently"
HOME="$ROOT/home" "$ROOT/usr/bin/tervana-cli" calc "$EXAMPLE" --pdf "$ROOT/wydruk.pdf" >/dev/null &&
  [ -s "$ROOT/wydruk.pdf" ] || fail "the packaged tervana-cli writes no PDF"
desktop-file-validate "$ROOT/usr/share/applications/tervana.desktop"

# The browser edition: the page and its module, the same files the web build made.
for f in index.html app.js workbook.js style.css tervana.js; do
  cmp -s "$ROOT/usr/share/tervana/web/$f" "${WEB_OUT:-build-web}/$f" ||
    fail "the package's /usr/share/tervana/web/$f differs from the browser edition's"
done

# --- The installed examples, opened from where the package puts them, give the build's results.
examples=0
for installed in "$ROOT"/usr/share/doc/tervana/examples/*.pal; do
  diff <(HOME="$ROOT/home" "$ROOT/usr/bin/tervana-cli" calc "$installed" --json) \
       <(HOME="$ROOT/home" "$BUILD_DIR/cli/tervana-cli" calc "examples/$(basename "$installed")" --json) \
       >/dev/null || fail "the installed example $(basename "$installed") calculates differently"
  examples=$((examples + 1))
done
[ "$examples" -ge 6 ] || fail "only $examples examples installed"
# The manual pages are made from the programs' own --help.
for program in tervana tervana-cli; do
  zcat "$ROOT/usr/share/man/man1/$program.1.gz" | grep -q "Made at build time" ||
    fail "the manual page of $program was not made from its --help"
done
HOME="$ROOT/home" "$ROOT/usr/bin/tervana" --help | grep -q "Użycie: tervana" || fail "tervana --help"

# --- The report's text pages and the sheet are measured for DejaVu Sans Condensed: the font
# the layout asks for must be the one this system gives (a fallback would show DejaVu Sans).
report_fonts() {  # the fonts of a PDF, one a line
  pdffonts "$1" | awk 'NR > 2 {print $1}' | sed 's/^[A-Z]\{6\}+//' | sort -u
}
condensed_only() {  # $1: the PDF, $2: what it is
  local fonts
  fonts=$(report_fonts "$1")
  [ -n "$fonts" ] && ! grep -qv '^DejaVuSansCondensed' <<<"$fonts" ||
    fail "$2 is not set in DejaVu Sans Condensed: $(tr '\n' ' ' <<<"$fonts")"
}
[[ "$(fc-match -f '%{file}' 'DejaVu Sans Condensed')" == */DejaVuSansCondensed.ttf ]] ||
  fail "fontconfig gives no DejaVu Sans Condensed (install fonts-dejavu-extra)"
HOME="$ROOT/home" "$ROOT/usr/bin/tervana-cli" calc "$EXAMPLE" --pdf "$ROOT/tekst.pdf" --parts tekst \
  --sheet "$ROOT/arkusz.pdf" >/dev/null || fail "the packaged tervana-cli writes no report page"
condensed_only "$ROOT/tekst.pdf" "the report's text part"
condensed_only "$ROOT/arkusz.pdf" "the calculation sheet"

# The desktop finds the type of a ".pal" file and the program that opens it.
export XDG_DATA_DIRS="$ROOT/usr/share" XDG_DATA_HOME="$ROOT/home/.local/share" \
       XDG_CONFIG_HOME="$ROOT/home/.config" XDG_CONFIG_DIRS="$ROOT/etc/xdg"
update-mime-database "$ROOT/usr/share/mime"
update-desktop-database "$ROOT/usr/share/applications"
type=$(mimetype -b "$EXAMPLE")
[ "$type" = application/x-tervana-pal ] || fail "a .pal file reads as $type"
default=$(HOME="$ROOT/home" xdg-mime query default application/x-tervana-pal)
[ "$default" = tervana.desktop ] || fail "a .pal file opens with '$default'"
echo "package-check: $DEB unpacked and checked"

[ "${1:-}" = --chroot ] || exit 0

# A fresh Debian 12: apt-get installs the package with its dependencies, then the programs
# run there. The base system is made once; each run works on a copy of it.
CHROOT_DIR=${CHROOT_DIR:-build-chroot}
if [ ! -x "$CHROOT_DIR/base/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap
  rm -rf "$CHROOT_DIR/base" && mkdir -p "$CHROOT_DIR"
  debootstrap --variant=minbase bookworm "$CHROOT_DIR/base" "${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
fi
JAIL="$CHROOT_DIR/root"
rm -rf "$JAIL" && cp -a "$CHROOT_DIR/base" "$JAIL"
mount -t proc proc "$JAIL/proc"
trap 'umount "$JAIL/proc"; rm -rf "$ROOT"' EXIT
cp "$BUILD_DIR/$DEB" "$EXAMPLE" "$JAIL/tmp/"
cp /etc/resolv.conf "$JAIL/etc/resolv.conf"
in_jail() { chroot "$JAIL" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
in_jail apt-get update -qq
in_jail env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$DEB" >/dev/null
in_jail tervana-cli --version
in_jail tervana-cli calc "/tmp/$(basename "$EXAMPLE")" --xlsx /tmp/wyniki.xlsx \
  --pdf /tmp/wydruk.pdf | tail -n 3
[ -s "$JAIL/tmp/wyniki.xlsx" ] && [ -s "$JAIL/tmp/wydruk.pdf" ] ||
  fail "the installed tervana-cli wrote no spreadsheet or PDF"
# On the fresh system too: a page of the report in the font its layout asks for, and an
# example installed by the package opened where it lies, with the build's results.
in_jail tervana-cli calc /usr/share/doc/tervana/examples/pal-prefabrykowany-40.pal \
  --pdf /tmp/tekst.pdf --parts tekst >/dev/null
condensed_only "$JAIL/tmp/tekst.pdf" "the report's text part on the fresh system"
diff <(in_jail tervana-cli calc /usr/share/doc/tervana/examples/pal-prefabrykowany-40.pal --json) \
     <("$BUILD_DIR/cli/tervana-cli" calc "$EXAMPLE" --json) >/dev/null ||
  fail "the installed example calculates differently on the fresh system"
# The window program starts and keeps running until it is stopped.
status=0
in_jail env QT_QPA_PLATFORM=offscreen timeout 5 tervana "/tmp/$(basename "$EXAMPLE")" || status=$?
[ "$status" = 124 ] || fail "the installed program ended with $status instead of running"
# An ordinary user's first start with FIRST=1: the registration and the settings go to the
# user's own folders, nothing is written beside the program.
in_jail useradd -m projektant
mkdir -p "$JAIL/home/projektant/.config/tervana"
printf '[USTAWIENIA]\r\nFIRST=1\r\n' >"$JAIL/home/projektant/.config/tervana/setup.ini"
in_jail chown -R projektant /home/projektant
status=0
in_jail su projektant -c 'cd && QT_QPA_PLATFORM=offscreen timeout 5 tervana' || status=$?
[ "$status" = 124 ] || fail "the program started by a user ended with $status"
grep -q '^FIRST=0' "$JAIL/home/projektant/.config/tervana/setup.ini" ||
  fail "the user's first start did not register the type"
[ -f "$JAIL/home/projektant/.local/share/applications/tervana.desktop" ] ||
  fail "no desktop entry in the user's folder"
[ -z "$(ls -A "$JAIL/usr/lib/tervana/Source")" ] || fail "the program wrote into /usr/lib/tervana/Source"
# Debian's triggers have put the type into the system's MIME database.
[ -f "$JAIL/usr/share/mime/application/x-tervana-pal.xml" ] ||
  fail "the MIME database of the fresh system does not know .pal files"
default=$(in_jail xdg-mime query default application/x-tervana-pal)
[ "$default" = tervana.desktop ] || fail "in the fresh system a .pal file opens with '$default'"
echo "package-check: $DEB installed and started in a fresh Debian 12"
