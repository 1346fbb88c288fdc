#!/usr/bin/env bash
# Builds the Debian package and tries it on a clean Debian 12 as a player would. The package is installed
# with apt into a fresh root (made once with debootstrap, then copied for every run), its dependencies
# coming from Debian. There, as an ordinary user:
#   - tycorra and tycorra-sim print the package's version and their options without a display, and the
#     simulator plays a game from the installed data;
#   - every font family the game's code names is installed as itself;
#   - the desktop entry's command starts the game on an X display (Xvfb, no window manager) with a fresh
#     home, and the first start's notice over the main menu is photographed and looked at: the window there
#     and drawn (no colour covering a tenth of it) and the notice's text present;
#   - a new game is started from the menu (New game, then OK on the players and game type screens) and the
#     board is photographed and looked at the same way, the movers' names present;
# and last, Debian's package checker lintian (installed there from Debian) must find nothing at all.
# The screenshots are left in the build folder: package-test-menu.png and package-test-board.png.
#   scripts/test-package.sh [package build folder]
# The package is built in its own folder (build-package by default) without the tests, benchmarks and server.
# As root. Needs debootstrap and the Debian mirror of this machine's own apt sources. The base root is kept
# in $TYCORRA_DEBIAN12_ROOT (/var/tmp/tycorra-debian12 by default).
set -euo pipefail
root_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root_dir/build-package}
base=${TYCORRA_DEBIAN12_ROOT:-/var/tmp/tycorra-debian12}
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes a chroot" >&2; exit 1; }

echo "== building the package"
cmake -S "$root_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYCORRA_BUILD_TESTS=OFF \
  -DTYCORRA_BUILD_BENCH=OFF -DTYCORRA_BUILD_SERVER=OFF >/dev/null
build=$(cd "$build" && pwd)
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tycorra_*.deb | head -1)
dpkg-deb --field "$deb" Package Version Depends Recommends
version=$(dpkg-deb --field "$deb" Version)

if [ ! -x "$base/usr/bin/apt-get" ]; then
  # The mirror this machine installs Debian 12 from, as its own apt sources name it.
  mirror=$(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Identifier: Packages' |
           awk '$2 == "bookworm" { print $1; exit }')
  [ -n "$mirror" ] || { echo "this machine's apt sources name no Debian 12 (bookworm) mirror" >&2; exit 1; }
  echo "== making a clean Debian 12 in $base from $mirror"
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
fi

# Every run starts from an untouched copy of the base.
work=$(mktemp -d /var/tmp/tycorra-package-test.XXXXXX)
chroot_dir=$work/root
xvfb_pid=""
cleanup() {
  # The game and the X server this run started, by the ids they left; then the host's mounts.
  if [ -s "$chroot_dir/tmp/game.pid" ]; then kill "$(cat "$chroot_dir/tmp/game.pid")" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  for m in dev/pts dev proc; do mountpoint -q "$chroot_dir/$m" && umount "$chroot_dir/$m"; done
  # Only removed when nothing of the host is mounted inside any more.
  if ! grep -q " $chroot_dir/" /proc/mounts; then rm -rf --one-file-system "$work"; fi
}
trap cleanup EXIT
cp -a "$base" "$chroot_dir"
mount --bind /dev "$chroot_dir/dev"
mount --bind /dev/pts "$chroot_dir/dev/pts"
mount -t proc proc "$chroot_dir/proc"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
cp "$deb" "$chroot_dir/tmp/tycorra.deb"
in_root() { chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
# An ordinary user's login shell: the PATH of Debian's profile, games included.
as_player() { in_root runuser -l player -c "$*"; }
install_from_debian() { in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null; }

echo "== installing the package with apt"
in_root apt-get update -qq
install_from_debian /tmp/tycorra.deb
in_root dpkg -L tycorra | grep -E "games/|\.desktop|metainfo|scalable|man6|doc/"
in_root useradd -m player

echo "== the programs answer without a display, and the simulator plays from the installed data"
[ "$(as_player tycorra --version)" = "tycorra $version" ] || { echo "tycorra --version is not $version" >&2; exit 1; }
[ "$(as_player tycorra-sim --version)" = "tycorra-sim $version" ] || { echo "tycorra-sim --version is not $version" >&2; exit 1; }
as_player tycorra --help | grep -q -- "--no-sound"
as_player tycorra-sim --games 1 --max-turns 300 --check

# What fails below is named and the run goes on, so that one run shows every fault.
failures=()
fail() { echo "FAILED: $*" >&2; failures+=("$*"); }

echo "== every font family the game names is installed as itself"
install_from_debian fontconfig
while read -r family; do
  found=$(in_root fc-match -f '%{family}' "$family")
  case ",$found," in *",$family,"*) echo "$family: installed" ;;
    *) fail "the font family $family is not installed; the game draws with $found instead" ;; esac
done < <(grep -rhoE '"DejaVu [A-Za-z ]+"' "$root_dir/src/app" | tr -d '"' | sort -u)

echo "== starting tycorra from the shell (offscreen), with only what the package brought"
as_player 'mkdir -p -m 700 /tmp/runtime-player && XDG_RUNTIME_DIR=/tmp/runtime-player QT_QPA_PLATFORM=offscreen timeout 60 tycorra --probe'
echo "main menu shown"

echo "== the desktop entry's command on an X display: the first start's notice, then a new game's board"
install_from_debian xvfb xauth imagemagick xdotool
command=$(sed -n 's/^Exec=//p' "$chroot_dir/usr/share/applications/org.tycorra.TycorraII.desktop")
# The display is one no other X server of this machine holds: Xvfb picks it and says which.
in_root sh -c 'echo $$ >/tmp/xvfb.pid; exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log' &
for _ in $(seq 50); do [ -s "$chroot_dir/tmp/display" ] && break; sleep 0.2; done
xvfb_pid=$(cat "$chroot_dir/tmp/xvfb.pid")
display=:$(cat "$chroot_dir/tmp/display")
on_display() { in_root env DISPLAY="$display" "$@"; }
as_player "rm -rf ~/.config ~/.cache ~/.local; DISPLAY=$display XDG_RUNTIME_DIR=/tmp/runtime-player $command >/tmp/game.log 2>&1 & echo \$! >/tmp/game.pid"

# Waits for a shown window of the game whose title matches and prints X, Y, WIDTH and HEIGHT of the largest.
window_of() {
  local id
  timeout 60 chroot "$chroot_dir" env DISPLAY="$display" xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null ||
    { echo "no window '$1' within a minute; the game said:" >&2; cat "$chroot_dir/tmp/game.log" >&2; exit 1; }
  for id in $(on_display xdotool search --onlyvisible --name "^$1\$"); do
    on_display xdotool getwindowgeometry --shell "$id" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | tr '\n' ' '
    echo
  done | sort -k3 -n -r | head -1
}
# Photographs the screen until the check passes (a window may take a moment to draw) or 20 seconds pass;
# the last photograph is kept as package-test-NAME.png.
photograph_and_check() {
  local name=$1; shift
  for attempt in $(seq 10); do
    # ImageMagick's import reads the screen as it is; xwd -root shows a dialog over the menu black (the
    # dialog's colormap is one no window manager installed), though the X server holds it drawn.
    if on_display sh -c "import -window root -depth 8 /tmp/$name.png && convert /tmp/$name.png -depth 8 /tmp/$name.ppm"; then
      cp "$chroot_dir/tmp/$name.png" "$build/package-test-$name.png"
      if python3 "$root_dir/scripts/check-screenshot.py" "$chroot_dir/tmp/$name.ppm" "$@"; then return 0; fi
    fi
    [ "$attempt" -lt 10 ] && sleep 2
  done
  fail "the $name is not drawn as it should be: $build/package-test-$name.png"
}

read -r x y w h <<<"$(window_of "Tycorra II")"
menu_window=$x,$y,$w,$h
read -r nx ny nw nh <<<"$(window_of Warning)"
scale=$((w * 100 / 800))   # the layout's scale from the menu's width, in hundredths: 128 for 1024 x 768
# The notice's text lies between its title bar and its button.
notice_text=$((nx + 38 * scale / 100)),$((ny + 58 * scale / 100)),$((nw - 76 * scale / 100)),$((nh - 150 * scale / 100))
photograph_and_check menu --window "$menu_window" --text "the notice's text=$notice_text"

# OK on the notice, then New game, the players screen and the game type screen.
click() { on_display xdotool mousemove "$1" "$2" click 1; }
click $((nx + nw / 2)) $((ny + nh - 50 * scale / 100))
click $((x + w / 2)) $((y + 258 * scale / 100))
read -r px py pw ph <<<"$(window_of Players)"
# The first player needs a name: a click into its box (there is no window manager to give the keyboard to
# the screen), then the name typed.
click $((px + 216 * scale / 100)) $((py + 130 * scale / 100))
on_display xdotool type --delay 60 Ann
click $((px + pw - 106 * scale / 100)) $((py + 378 * scale / 100))
read -r tx ty tw th <<<"$(window_of "Type of game")"
click $((tx + tw - 106 * scale / 100)) $((ty + th - 56 * scale / 100))
sleep 2  # the menu hides once the board is up
read -r bx by bw bh <<<"$(window_of "Tycorra II.*")"
# The names in the lists of the biggest movers, under the board on the right (where the large layout has them).
photograph_and_check board --window "$bx,$by,$bw,$bh" \
  --text "the rising shares' names=$((bx + 604)),$((by + 459)),117,45" \
  --text "the falling shares' names=$((bx + 814)),$((by + 459)),117,45"
as_player 'kill $(cat /tmp/game.pid)' && rm "$chroot_dir/tmp/game.pid"
echo "-- what the game wrote to its error stream:"
cat "$chroot_dir/tmp/game.log"

echo "== lintian, Debian's package checker, on the package"
install_from_debian lintian
cp "$deb" "$chroot_dir/home/player/"
lint=$(as_player "lintian ~/$(basename "$deb")" 2>&1) || true
echo "${lint:-(nothing found)}"
[ -z "$lint" ] || fail "lintian found the above"

if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "== the package installs, passes lintian and plays on a clean Debian 12;" \
     "screenshots: $build/package-test-menu.png, $build/package-test-board.png"
