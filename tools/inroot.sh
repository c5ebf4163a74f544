#!/usr/bin/env bash
# Builds kavro and runs its whole suite inside another Debian root, with that root's compiler and
# engine: tools/inroot.sh i386 bookworm is the 32-bit build in a 32-bit Firebird 3.0, and
# tools/inroot.sh amd64 trixie the build on Debian 13 in Firebird 4.0. Each root is made once
# with debootstrap and kept in KAVRO_ROOTS (default /var/cache/kavro) as <arch>-<suite>, with
# the packages that tools/setup.sh installs. Needs root. Works from a git checkout and from an
# unpacked source archive alike. With a command, runs that in the copy of the sources instead of
# the suite (tools/inroot.sh amd64 trixie bench/engine.sh --runs 3): its output is this script's.
# Usage: tools/inroot.sh <arch> <suite> [command...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: $0 <arch> <suite> [command...]" >&2; exit 2; }
arch=$1
suite=$2
shift 2
command=./run-tests
[ $# -eq 0 ] || command=$(printf '%q ' "$@")
root=${KAVRO_ROOTS:-/var/cache/kavro}/$arch-$suite

. "$here/tools/apt_mirror.sh"
# The Debian archive of this machine's own apt sources, or the one KAVRO_DEBIAN_MIRROR names.
mirror=${KAVRO_DEBIAN_MIRROR:-$(apt_mirror)}
[ -n "$mirror" ] || {
    echo "inroot: no Debian archive found in this machine's apt sources; set KAVRO_DEBIAN_MIRROR" >&2
    exit 1
}
case $arch in
i386) personality=i686 ;;
amd64) personality=x86_64 ;;
*) echo "inroot: no personality known for $arch" >&2; exit 2 ;;
esac
inside() { # <command>: runs a command in the root, with nothing of this environment
    setarch "$personality" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 KAVRO_I386=0 KAVRO_TRIXIE=0 ${KAVRO_JOBS:+KAVRO_JOBS=$KAVRO_JOBS} \
        /bin/bash -c "$1"
}

if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
fi

mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9
if [ ! -f "$root/.kavro-ready" ]; then
    echo "kavro: making the $arch $suite root in $root (once)" >&2
    rm -rf "$root"
    debootstrap --arch="$arch" --variant=minbase "$suite" "$root" "$mirror" >"$root.log" 2>&1 ||
        { cat "$root.log" >&2; exit 1; }
    touch "$root/.kavro-ready"
fi
cp -fL /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# A fresh copy of the sources for this run, so that concurrent runs never share a build; copies
# left by runs that were killed go first. Without git (or outside a checkout) the tree is copied
# as it is, less what builds and runs leave.
for old in "$root"/src/kavro-*; do
    if [ -d "$old" ] && ! kill -0 "${old##*-}" 2>/dev/null; then
        rm -rf "$old"
    fi
done
work=/src/kavro-$$
cleanup() {
    flock 9
    rm -rf "${root:?}$work"
    # The last run to leave the root unmounts its /proc.
    ls -d "$root"/src/kavro-* >/dev/null 2>&1 || umount "$root/proc" 2>/dev/null || true
}
trap cleanup EXIT
mkdir -p "$root$work"
if command -v git >/dev/null && git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # What git knows of and ignores not, less what was deleted since the last commit.
    (cd "$here" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do
            [ ! -e "$f" ] && [ ! -L "$f" ] || printf '%s\0' "$f"
        done | tar -cf - --null -T -)
else
    tar -C "$here" --anchored --exclude='./build*' --exclude=./.kavro --exclude=./.git -cf - .
fi | tar -xf - -C "$root$work"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
# The server package's installation runs the engine as the firebird user, which a lock folder
# made by the root's earlier runs (as root) refuses. While the lock is held and no other run has
# sources in the root, no engine runs there, so that folder may go.
if ! ls -d "$root"/src/kavro-* 2>/dev/null | grep -qv "/kavro-$$\$"; then
    rm -rf "$root/tmp/firebird"
fi
# Packages are installed while the lock is held: two runs never meet in the root's apt.
inside "test \"\$(dpkg --print-architecture)\" = $arch && $work/tools/setup.sh" >&2
flock -u 9

if [ "$command" = ./run-tests ]; then
    echo "kavro: the whole suite, $arch $suite" >&2
else
    echo "kavro: $command in the $arch $suite root" >&2
fi
inside "cd $work && $command"
