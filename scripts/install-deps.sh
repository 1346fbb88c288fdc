#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, skipping those already there.
# The fonts are the Debian packages of every face in src/app/presentation/fonts.h; the game ships none.
# With --tests it also installs what only the tests use: a PostgreSQL server, nginx (started by the tests
# themselves on the loopback address, never as a service), OpenSSL's tool for a throw-away certificate and
# a headless browser for the hall-of-fame server's tests, SoX to check the generated sounds, and the
# validators of the desktop entry and the AppStream file.
set -euo pipefail

PACKAGES=(
  cmake make g++ git pkg-config python3 ccache dpkg-dev
  libgtest-dev libbenchmark-dev
  libcurl4-openssl-dev
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libqt6svg6 qt6-multimedia-dev libxkbcommon-dev
  fonts-dejavu-core fonts-dejavu-extra locales
  libmicrohttpd-dev libsqlite3-dev libpq-dev
)
if [ "${1:-}" = "--tests" ]; then
  PACKAGES+=(postgresql nginx openssl chromium sox desktop-file-utils appstream)
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# The screen tests draw the numbers under a decimal-comma locale too, so that one must exist.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  ensure_test_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
# A fresh machine has empty package lists until the first update.
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
ensure_test_locale
