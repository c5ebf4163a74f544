#!/usr/bin/env bash
# Makes a private root for the embedded engine: the engine runs inside the client process, reads
# its configuration from here (FIREBIRD=<root>) and loads UDF modules only from <udf module dir>.
# With <udr module dir>, the root's UDR engine also loads the lib*.so modules found there.
# <root>/bin/isql is the isql that belongs to this root's engine.
# Usage: tools/fbroot.sh <root> <udf module dir> [<udr module dir>]
set -euo pipefail
. "$(dirname "$0")/firebird.sh"
[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: $0 <root> <udf module dir> [<udr module dir>]" >&2; exit 2; }
root=$1
udf=$(cd "$2" && pwd)
udr=
[ $# -lt 3 ] || udr=$(cd "$3" && pwd)

version=$(fb_version)
[ -n "$version" ] || { echo "fbroot: firebird-dev is not installed (tools/setup.sh installs it)" >&2; exit 1; }
engine=$(fb_engine_plugin "$version")
plugin=
for p in /usr/lib/*/firebird/"$version"/plugins/lib"$engine".so; do
    [ -f "$p" ] && plugin=$p && break
done
[ -n "$plugin" ] || { echo "fbroot: the Firebird $version engine is not installed" >&2; exit 1; }
fbdir=$(dirname "$(dirname "$plugin")")
# Debian 13's /usr/bin/isql-fb is a script that runs the newest isql with FIREBIRD set to the
# system's root, so the versioned binary is called instead; Debian 12 has only the binary.
isql=/usr/lib/firebird/$version/bin/isql-fb
[ -x "$isql" ] || isql=/usr/bin/isql-fb
[ "$(head -c 4 "$isql" 2>/dev/null)" = $'\x7fELF' ] ||
    { echo "fbroot: no isql binary for Firebird $version" >&2; exit 1; }

# A real copy, not a link: through links the engine reports the WIN125x character sets as not
# installed, and the 4.0 client refuses plugins whose real path is not the one it asked for.
# Unchanged files are left alone, and a new one replaces the old by renaming, so that a process
# still running on the old file keeps it intact.
put() { # <source> <target>
    if [ ! -L "$2" ] && cmp -s "$1" "$2"; then
        return
    fi
    [ ! -L "$2" ] || rm -f "$2"
    cp -L "$1" "$2.new.$$"
    mv -f "$2.new.$$" "$2"
}
# A folder of its own; a link left by an older root would lead into the system's files.
folder() {
    [ ! -L "$1" ] || rm -f "$1"
    mkdir -p "$1"
}

folder "$root"
root=$(cd "$root" && pwd)
folder "$root/intl"
folder "$root/plugins"
folder "$root/bin"
put "$fbdir/intl/libfbintl.so" "$root/intl/libfbintl.so"
put "$fbdir/intl/fbintl.conf" "$root/intl/fbintl.conf"
put "$fbdir/firebird.msg" "$root/firebird.msg"
for p in "$fbdir"/plugins/lib*.so; do
    put "$p" "$root/plugins/${p##*/}"
done
ln -sfn "$isql" "$root/bin/isql"

if [ -n "$udr" ]; then
    folder "$root/plugins/udr"
    for m in "$root"/plugins/udr/*; do
        [ -e "$m" ] || [ -L "$m" ] || continue
        [ -f "$udr/${m##*/}" ] || rm -f "$m"
    done
    for m in "$udr"/lib*.so; do
        [ -f "$m" ] || continue
        put "$m" "$root/plugins/udr/${m##*/}"
    done
    cat >"$root/plugins.conf" <<CONF
Plugin = UDR {
    Module = $root/plugins/udr_engine
    Config = UDR_config
}
Config = UDR_config {
    path = $root/plugins/udr
}
CONF
else
    rm -rf "$root/plugins.conf" "$root/plugins/udr"
fi

cat >"$root/firebird.conf" <<CONF
UdfAccess = Restrict $udf
Providers = $engine
CONF
