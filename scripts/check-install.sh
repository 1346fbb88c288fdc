#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the installed game: the program, its data, its sound,
# submission, picture and chart modules in the standard places, the desktop entry, the AppStream file and
# every icon size; the program itself does without Qt Charts; the desktop entry and the AppStream file pass
# their validators (where installed); and the installed program, moved away from its build folder, opens its
# main menu without being told where its data is.
#   scripts/check-install.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d /tmp/tycorra-install-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
id=org.tycorra.TycorraII

cmake --install "$build" --prefix "$work/usr" >/dev/null
cd "$work/usr"
missing=0
for f in bin/tycorra lib/tycorra/tycorra_sound.so lib/tycorra/tycorra_post.so lib/tycorra/tycorra_pictures.so \
         lib/tycorra/tycorra_charts.so share/tycorra/company.txt share/tycorra/help/index.htm \
         share/tycorra/images/other/menu.svg share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$f" ] || { echo "not installed: $f" >&2; missing=1; }
done
for size in 16 24 32 48 64 128 256; do
  f=share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$f" ] || { echo "not installed: $f" >&2; missing=1; }
done
[ $missing -eq 0 ]
# Nothing of the build folder may be needed: no data or module beside the installed program.
[ "$(ls bin)" = "tycorra" ] || { echo "more than the program in bin/: $(ls bin)" >&2; exit 1; }
# The start loads no more libraries than a bare Qt window: Qt Charts and the OpenGL libraries it brings come
# with the chart module, once a screen shows a chart.
if ldd bin/tycorra | grep -E 'libQt6(Charts|OpenGL)'; then echo "the program itself loads Qt Charts" >&2; exit 1; fi

if command -v desktop-file-validate >/dev/null; then desktop-file-validate share/applications/$id.desktop; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net share/metainfo/$id.metainfo.xml >/dev/null; fi

mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"
HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" XDG_CONFIG_HOME="$work/home/config" \
  QT_QPA_PLATFORM=offscreen timeout 60 bin/tycorra --no-sound --probe
echo "installed game checked under $work/usr"
