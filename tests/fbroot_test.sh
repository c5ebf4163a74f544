#!/usr/bin/env bash
# What tools/fbroot.sh makes of a root: real files where the engine needs them, the UDR modules
# of the folder it is given and no others, and nothing written through a link that an older
# root left behind; and the command lines it refuses.
# Usage: tests/fbroot_test.sh <scratch dir>
set -euo pipefail
tools=$(cd "$(dirname "$0")/../tools" && pwd)
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch/udf" "$scratch/udr1" "$scratch/udr2" "$scratch/elsewhere"
root=$scratch/root
failed=0
check() { # <what> <command...>
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $what" >&2
        failed=1
    fi
}
real_file() { [ -f "$1" ] && [ ! -L "$1" ]; }

echo x >"$scratch/udr1/libone.so"
echo x >"$scratch/udr1/notes.txt"
echo y >"$scratch/udr2/libtwo.so"

# An older root linked its plugins folder; writing through the link would change that folder.
mkdir -p "$root"
ln -s "$scratch/elsewhere" "$root/plugins"
"$tools/fbroot.sh" "$root" --udf "$scratch/udf" --udr "$scratch/udr1"
check "the linked folder is left alone" [ -z "$(ls -A "$scratch/elsewhere")" ]
check "plugins is a folder of its own" [ ! -L "$root/plugins" ]
for f in firebird.msg intl/libfbintl.so intl/fbintl.conf plugins/libudr_engine.so; do
    check "$f is a real file" real_file "$root/$f"
done
check "the engine plugin is a real file" \
    bash -c 'for p in "$1"/plugins/libEngine*.so; do [ -f "$p" ] && [ ! -L "$p" ] || exit 1; done' _ "$root"
check "bin/isql runs" bash -c '"$1/bin/isql" -z </dev/null 2>/dev/null | grep -q "ISQL Version"' _ "$root"
check "the UDR module is copied" real_file "$root/plugins/udr/libone.so"
check "only lib*.so is a UDR module" [ ! -e "$root/plugins/udr/notes.txt" ]
check "plugins.conf names the root's UDR folder" grep -q "path = $root/plugins/udr\$" "$root/plugins.conf"
check "firebird.conf allows the UDF folder" \
    grep -qx "UdfAccess = Restrict $(cd "$scratch/udf" && pwd)" "$root/firebird.conf"

"$tools/fbroot.sh" "$root" --udr "$scratch/udr2" --udf "$scratch/udf"
check "a module no longer given is gone" [ ! -e "$root/plugins/udr/libone.so" ]
check "the new module is there" real_file "$root/plugins/udr/libtwo.so"

"$tools/fbroot.sh" "$root" --udf "$scratch/udf"
check "without a UDR folder there is no plugins.conf" [ ! -e "$root/plugins.conf" ]
check "without a UDR folder there are no UDR modules" [ ! -e "$root/plugins/udr" ]

"$tools/fbroot.sh" "$root"
check "without a UDF folder no UDF module is allowed" grep -qx "UdfAccess = None" "$root/firebird.conf"

# A command line it cannot read changes nothing: an empty folder is no way to say "none".
cp "$root/firebird.conf" "$scratch/firebird.conf"
for args in "--udf" "--udf ''" "--udr" "--server" "--udf $scratch/udf extra" "--bogus $scratch/udf"; do
    if eval "\"\$tools/fbroot.sh\" \"\$root\" $args" 2>/dev/null; then
        echo "FAILED: fbroot.sh accepts $args" >&2
        failed=1
    fi
done
check "a refused command line leaves the root as it was" cmp -s "$root/firebird.conf" "$scratch/firebird.conf"
if "$tools/fbroot.sh" 2>/dev/null; then
    echo "FAILED: fbroot.sh runs without a root" >&2
    failed=1
fi

exit $failed
