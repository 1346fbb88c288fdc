#!/usr/bin/env bash
# Takes the manual's pictures from the real screens (offscreen) and writes them into data/help/images. Run
# after a change to a screen that the manual shows, and commit the pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" -j2 --target help_pictures_test
mkdir -p "$root/data/help/images"
home=$(mktemp -d /tmp/tycorra-help-pictures.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
  TYCORRA_HELP_PICTURES="$root/data/help/images" "$build/bin/help_pictures_test"
ls -l "$root/data/help/images"
