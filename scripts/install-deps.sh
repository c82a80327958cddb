#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the program need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-pdf-dev qt6-translations-l10n libxlsxwriter-dev libminizip-dev
  xvfb xauth openbox
  python3 g++-aarch64-linux-gnu qemu-user
  xdg-utils libfile-mimeinfo-perl desktop-file-utils shared-mime-info libglib2.0-bin
  locales unzip
  poppler-utils
  fonts-dejavu-core
  debootstrap
  emscripten chromium
  # The package check and the manual's test: Debian's package checker, a PDF structure
  # checker, the font the printed report is measured for.
  lintian qpdf fonts-dejavu-extra
  # The spelling check of the texts a user reads.
  hunspell hunspell-pl
)
# The browser edition's page is built and tested with Node.js and npm; a machine that brings
# its own keeps them.
command -v npm >/dev/null || PACKAGES+=(nodejs npm)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The users' locale (decimal comma): the tests run under it as well as under C.UTF-8.
# Enabled in /etc/locale.gen too, so that a later locale-gen keeps it.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *pl_PL.UTF-8 UTF-8/pl_PL.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen
    $SUDO locale-gen
  else
    $SUDO localedef -i pl_PL -f UTF-8 pl_PL.UTF-8
  fi
fi
