#!/usr/bin/env bash
# Builds kavro and runs its whole suite inside a 32-bit Debian root (i386): unit tests and
# engine tests in a real 32-bit embedded engine. The root is made once with debootstrap and
# kept in KAVRO_I386_ROOT (default /var/cache/kavro/i386-bookworm) for later runs. Needs root.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
root=${KAVRO_I386_ROOT:-/var/cache/kavro/i386-bookworm}
mirror=${KAVRO_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
fi

mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9
if [ ! -f "$root/.kavro-ready" ]; then
    echo "kavro: making the i386 root in $root (once)" >&2
    rm -rf "$root"
    debootstrap --arch=i386 --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
        { cat "$root.log" >&2; exit 1; }
    touch "$root/.kavro-ready"
fi
cp -fL /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# A fresh copy of the sources for this run, so that concurrent runs never share a build.
work=/src/kavro-$$
mkdir -p "$root$work"
(cd "$here" && git ls-files -z --cached --others --exclude-standard | tar -cf - --null -T -) |
    tar -xf - -C "$root$work"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
cleanup() {
    flock 9
    rm -rf "${root:?}$work"
    # The last run to leave the root unmounts its /proc.
    ls -d "$root"/src/kavro-* >/dev/null 2>&1 || umount "$root/proc" 2>/dev/null || true
}
trap cleanup EXIT
flock -u 9

echo "kavro: the whole suite, 32-bit" >&2
setarch i686 chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    KAVRO_I386=0 /bin/bash -c "test \"\$(getconf LONG_BIT)\" = 32 && cd $work && ./run-tests"
