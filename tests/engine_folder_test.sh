#!/usr/bin/env bash
# An engine installed in the engine project's own layout (as under /opt/firebird), named by
# KAVRO_FIREBIRD: the tools take its version from include/firebird/ibase.h, its Providers and
# folders from that, make a private root of its files, and run kavro's UDRs in it; CMake finds
# its headers, libraries, server and install folders. The folder is assembled here from the
# files of this machine's Debian engine, laid out as the engine project lays them out.
# Usage: tests/engine_folder_test.sh <scratch dir> <source dir> <UDR module dir>
# Exits 77 (skipped) where no Debian engine is installed to assemble the folder from.
set -euo pipefail
scratch=$1
source_dir=$(cd "$2" && pwd)
modules=$(cd "$3" && pwd)
tools=$source_dir/tools
. "$tools/firebird.sh"

failed=0
check() { # <what> <command...>
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $what" >&2
        failed=1
    fi
}
same() { cmp -s "$1" "$2"; }

# The engine's version table, for every engine, and FB_API_VER as the engine project writes it.
check "3.0 runs Engine12" [ "$(fb_engine_plugin 3.0)" = Engine12 ]
check "4.0 runs Engine13" [ "$(fb_engine_plugin 4.0)" = Engine13 ]
check "5.0 runs Engine13" [ "$(fb_engine_plugin 5.0)" = Engine13 ]
check "6.0 runs Engine14" [ "$(fb_engine_plugin 6.0)" = Engine14 ]
check "2.5 is refused" bash -c '. "$1"; ! fb_engine_plugin 2.5 2>/dev/null' _ "$tools/firebird.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
for v in 50 60; do
    mkdir -p "$scratch/fake$v/include/firebird"
    printf '#include "firebird/ibase.h"\n' >"$scratch/fake$v/include/ibase.h"
    printf '#ifndef FB_API_VER\n#define FB_API_VER %s\n#endif\n' "$v" \
        >"$scratch/fake$v/include/firebird/ibase.h"
done
check "a 5.0 folder is 5.0" [ "$(KAVRO_FIREBIRD=$scratch/fake50 fb_version)" = 5.0 ]
check "a 6.0 folder is 6.0" [ "$(KAVRO_FIREBIRD=$scratch/fake60 fb_version)" = 6.0 ]

version=$(KAVRO_FIREBIRD= fb_version)
debian=
[ -z "$version" ] || debian=$(KAVRO_FIREBIRD= fb_engine_dir "$version")
if [ -z "$debian" ]; then
    echo "no Debian engine to assemble a folder from: skipped" >&2
    exit 77
fi
isql=$(KAVRO_FIREBIRD= fb_isql "$version")
engine=$(fb_engine_plugin "$version")
# awk reads all of ldconfig's list: leaving early would fail the pipe (pipefail) at random.
client=$(ldconfig -p | awk '/libfbclient\.so\.2 / && !found { print $NF; found = 1 }')
util=$(ldconfig -p | awk '/libib_util\.so / && !found { print $NF; found = 1 }')
[ -n "$util" ] || util=$(ls /usr/lib/*/libib_util.so 2>/dev/null | head -n 1)

# The folder, as the engine project installs it.
home=$scratch/firebird
mkdir -p "$home"/{bin,lib,plugins/udr,UDF,intl,include/firebird}
cp -L "$isql" "$home/bin/isql"
for s in /usr/lib/firebird/"$version"/bin/firebird /usr/sbin/firebird; do
    if [ "$(head -c 4 "$s" 2>/dev/null)" = $'\x7fELF' ]; then
        cp -L "$s" "$home/bin/firebird"
        break
    fi
done
cp -L "$client" "$home/lib/libfbclient.so.2"
ln -s libfbclient.so.2 "$home/lib/libfbclient.so"
cp -L "$util" "$home/lib/libib_util.so"
cp -L "$debian"/plugins/*.so "$home/plugins/"
# A plugin only the folder has, to tell its files from Debian's (never loaded: nothing names it).
printf 'kavro test\n' >"$home/plugins/libkavro_folder_mark.so"
cp -L "$debian"/intl/* "$home/intl/"
cp -L "$debian/firebird.msg" "$home/"
printf '# the engine as it ships\n' >"$home/firebird.conf"
# Debian puts ibase.h beside firebird/ (4.0's firebird/impl/ holds what it includes); the engine
# project puts it inside, with an ibase.h outside that only includes it.
cp -rL /usr/include/firebird/. "$home/include/firebird/"
for h in ibase.h iberror.h ib_util.h; do
    [ -f "/usr/include/$h" ] || continue
    cp -L "/usr/include/$h" "$home/include/firebird/$h"
    printf '#include "firebird/%s"\n' "$h" >"$home/include/$h"
done

# The tools, pointed at the folder.
export KAVRO_FIREBIRD=$home
check "the folder's version is the engine's" [ "$(fb_version)" = "$version" ]
check "the folder is the engine's folder" [ "$(fb_engine_dir "$version")" = "$home" ]
check "the folder's isql" [ "$(fb_isql "$version")" = "$home/bin/isql" ]
root=$scratch/root
"$tools/fbroot.sh" "$root" --udr "$modules"
check "Providers = $engine" grep -qx "Providers = $engine" "$root/firebird.conf"
check "the root's isql is the folder's" [ "$(readlink "$root/bin/isql")" = "$home/bin/isql" ]
check "the root's engine is the folder's" same "$home/plugins/lib$engine.so" "$root/plugins/lib$engine.so"
check "the root's plugins come from the folder" \
    same "$home/plugins/libkavro_folder_mark.so" "$root/plugins/libkavro_folder_mark.so"
check "the root's messages are the folder's" same "$home/firebird.msg" "$root/firebird.msg"
check "the root finds the folder's libraries" [ "$(readlink "$root/lib")" = "$home/lib" ]

# kavro's UDRs in that root: new and former names answer where the engine parses them.
db=$scratch/folder.fdb
said=$(FIREBIRD=$root ISC_USER=SYSDBA "$root/bin/isql" -q -bail -ch UTF8 2>&1 <<SQL
CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;
INPUT '$source_dir/sql/udr/kavro.sql';
SET LIST ON;
SELECT KV_QUARTER(TIMESTAMP '2020-09-05 14:03:09') AS q, quarter(TIMESTAMP '2020-09-05 14:03:09') AS oq,
       KV_LTRIM('  x') || '|' AS l, ltrim('  x') || '|' AS ol, rtrim('x  ') || '|' AS orr
    FROM RDB\$DATABASE;
SQL
) || true
check "the UDRs answer in the folder's engine: $said" \
    bash -c 'grep -qx "Q *3" <<<"$1" && grep -qx "OQ *3" <<<"$1" && grep -qx "L *x|" <<<"$1" &&
             grep -qx "OL *x|" <<<"$1" && grep -qx "ORR *x|" <<<"$1"' _ "$said"

# CMake, pointed at the folder by the same variable.
if command -v cmake >/dev/null; then
    log=$scratch/cmake.log
    if cmake -S "$source_dir" -B "$scratch/build" -DBUILD_TESTING=OFF >"$log" 2>&1; then
        cache=$scratch/build/CMakeCache.txt
        check "CMake says which engine it found" grep -q "kavro: Firebird $version " "$log"
        check "CMake reads the version from firebird/ibase.h" \
            grep -qx "KAVRO_FIREBIRD_VERSION:STRING=$version" "$cache"
        check "CMake takes the folder's headers" grep -qx "FIREBIRD_INCLUDE_DIR:PATH=$home/include" "$cache"
        check "CMake takes the folder's client" grep -q "^FBCLIENT_LIBRARY:FILEPATH=$home/lib/" "$cache"
        check "CMake takes the folder's ib_util" grep -q "^IB_UTIL_LIBRARY:FILEPATH=$home/lib/" "$cache"
        check "kavro.so installs into the folder's UDF/" grep -qx "KAVRO_UDF_DIR:PATH=$home/UDF" "$cache"
        check "libkavro_udr.so installs into plugins/udr" \
            grep -qx "KAVRO_UDR_DIR:PATH=$home/plugins/udr" "$cache"
        # The same build folder follows the variable back to Debian's engine.
        KAVRO_FIREBIRD= cmake -S "$source_dir" -B "$scratch/build" -DKAVRO_FIREBIRD= >"$log" 2>&1 ||
            { cat "$log" >&2; failed=1; }
        check "the build folder follows KAVRO_FIREBIRD" \
            bash -c '! grep -q "^FIREBIRD_INCLUDE_DIR:PATH=$1" "$2"' _ "$home" "$cache"
    else
        cat "$log" >&2
        echo "FAILED: CMake with KAVRO_FIREBIRD" >&2
        failed=1
    fi
fi

exit $failed
