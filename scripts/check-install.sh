#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the installed game: the programs in games/, their
# data, the sound, submission, picture and chart modules in lib/games/tycorra, the manual pages, the
# package's copyright and changelog, the desktop entry, the AppStream file and every icon size; the program
# itself does without Qt Charts; the desktop entry names the installed program and passes its validator,
# the AppStream file its own (where installed); and the installed programs, moved away from their build
# folder, find their data without being told: the game opens its main menu, the simulator plays a game.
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
modules=lib/games/tycorra
for f in games/tycorra games/tycorra-sim games/tycorra-host $modules/tycorra_sound.so $modules/tycorra_post.so \
         $modules/tycorra_pictures.so $modules/tycorra_charts.so share/tycorra/company.txt share/tycorra/help/index.htm \
         share/tycorra/images/other/menu.svg share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man6/tycorra.6.gz share/man/man6/tycorra-sim.6.gz share/man/man6/tycorra-host.6.gz \
         share/doc/tycorra/copyright share/doc/tycorra/changelog.gz; do
  [ -f "$f" ] || { echo "not installed: $f" >&2; missing=1; }
done
for size in 16 24 32 48 64 128 256; do
  f=share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$f" ] || { echo "not installed: $f" >&2; missing=1; }
done
[ $missing -eq 0 ]
# Nothing of the build folder may be needed: no data or module beside the installed programs.
[ "$(ls games | tr '\n' ' ')" = "tycorra tycorra-host tycorra-sim " ] || { echo "more than the programs in games/: $(ls games)" >&2; exit 1; }
# The start loads no more libraries than a bare Qt window: Qt Charts and the OpenGL libraries it brings come
# with the chart module, once a screen shows a chart.
if ldd games/tycorra | grep -E 'libQt6(Charts|OpenGL)'; then echo "the program itself loads Qt Charts" >&2; exit 1; fi

# The desktop entry starts the program by its installed path, which no session's PATH needs to hold.
exec_line=$(sed -n 's/^Exec=//p' share/applications/$id.desktop)
[ "$exec_line" = "$work/usr/games/tycorra" ] || { echo "the desktop entry runs '$exec_line'" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then desktop-file-validate share/applications/$id.desktop; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net share/metainfo/$id.metainfo.xml >/dev/null; fi

mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"
HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" XDG_CONFIG_HOME="$work/home/config" \
  QT_QPA_PLATFORM=offscreen timeout 60 "$exec_line" --no-sound --probe
timeout 60 games/tycorra-sim --games 1 --max-turns 200 --check >/dev/null
echo "installed game checked under $work/usr"
