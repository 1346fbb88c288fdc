#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test, skipping those already there.
# With --tests it also installs what only the tests use: a PostgreSQL server and a headless browser for
# the hall-of-fame server's tests, SoX to check the generated sounds, and the validators of the desktop
# entry and the AppStream file.
set -euo pipefail

PACKAGES=(
  cmake make g++ git pkg-config python3 ccache dpkg-dev
  libgtest-dev libbenchmark-dev
  libcurl4-openssl-dev
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libqt6svg6 qt6-multimedia-dev libxkbcommon-dev
  fonts-dejavu-core
  libcpp-httplib-dev libsqlite3-dev libpq-dev
)
if [ "${1:-}" = "--tests" ]; then
  PACKAGES+=(postgresql chromium sox desktop-file-utils appstream)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
# A fresh machine has empty package lists until the first update.
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
