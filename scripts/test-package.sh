#!/usr/bin/env bash
# Builds the Debian package and tries it on a clean Debian 12: the package is installed with apt into a fresh
# root (made once with debootstrap, then copied for every run), its dependencies coming from Debian; then
# `tycorra` is started from the shell and with the desktop entry's command, and must open its main menu.
# A screenshot of the menu, taken in that root under Xvfb, is left in the build folder.
#   scripts/test-package.sh [package build folder]
# The package is built in its own folder (build-package by default) without the tests, benchmarks and server.
# As root. Needs debootstrap and the network (deb.debian.org, or $DEBIAN_MIRROR). The base root is kept in
# $TYCORRA_DEBIAN12_ROOT (/var/tmp/tycorra-debian12 by default): about 2 minutes to make the first time;
# then, beside the package build, about 5 minutes a run on a busy two-core machine, most of it apt.
set -euo pipefail
root_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root_dir/build-package}
base=${TYCORRA_DEBIAN12_ROOT:-/var/tmp/tycorra-debian12}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "run as root: it makes a chroot" >&2; exit 1; }

echo "== building the package"
cmake -S "$root_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYCORRA_BUILD_TESTS=OFF \
  -DTYCORRA_BUILD_BENCH=OFF -DTYCORRA_BUILD_SERVER=OFF >/dev/null
build=$(cd "$build" && pwd)
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tycorra_*.deb | head -1)
dpkg-deb --field "$deb" Package Version Depends Recommends

if [ ! -x "$base/usr/bin/apt-get" ]; then
  echo "== making a clean Debian 12 in $base"
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
fi

# Every run starts from an untouched copy of the base.
work=$(mktemp -d /var/tmp/tycorra-package-test.XXXXXX)
chroot_dir=$work/root
cleanup() {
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

echo "== installing the package with apt"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/tycorra.deb >/dev/null
in_root dpkg -L tycorra | grep -E "bin/tycorra|\.desktop|metainfo|scalable"

echo "== starting tycorra from the shell (offscreen), with only what the package brought"
in_root sh -c 'mkdir -p -m 700 /tmp/runtime && XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=offscreen timeout 60 tycorra --probe'
echo "main menu shown"

echo "== starting the desktop entry's command on an X display, and a screenshot of the menu"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth x11-apps imagemagick >/dev/null
command=$(sed -n 's/^Exec=//p' "$chroot_dir/usr/share/applications/org.tycorra.TycorraII.desktop")
in_root sh -c "XDG_RUNTIME_DIR=/tmp/runtime timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' $command --probe"
echo "main menu shown by '$command'"
in_root sh -c "XDG_RUNTIME_DIR=/tmp/runtime xvfb-run -a -s '-screen 0 1280x1024x24' sh -c \
  '$command & sleep 8; xwd -root -silent > /tmp/menu.xwd; kill \$!'; convert xwd:/tmp/menu.xwd /tmp/menu.png"
cp "$chroot_dir/tmp/menu.png" "$build/package-test-menu.png"
echo "== the package installs and starts on a clean Debian 12; screenshot: $build/package-test-menu.png"
