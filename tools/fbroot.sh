#!/usr/bin/env bash
# Makes a private root for the embedded engine: the engine runs inside the client process and
# reads its configuration from here (FIREBIRD=<root>). It loads UDF modules only from the folder
# given by --udf (without it none, UdfAccess = None as the engine ships), and with --udr its UDR
# engine loads the lib*.so modules of that folder. <root>/bin/isql is the isql that belongs to
# this root's engine. Running it again brings the root up to date.
# Usage: tools/fbroot.sh <root> [--udf <folder>] [--udr <folder>]
set -euo pipefail
. "$(dirname "$0")/firebird.sh"
usage() { echo "usage: $0 <root> [--udf <folder>] [--udr <folder>]" >&2; exit 2; }
[ $# -ge 1 ] && [ "${1:0:2}" != -- ] || usage
root=$1
shift
udf=
udr=
while [ $# -gt 0 ]; do
    [ $# -ge 2 ] && [ -n "$2" ] || usage
    case $1 in
    --udf) udf=$(cd "$2" && pwd) ;;
    --udr) udr=$(cd "$2" && pwd) ;;
    *) usage ;;
    esac
    shift 2
done

version=$(fb_version)
[ -n "$version" ] || { echo "fbroot: firebird-dev is not installed (tools/setup.sh installs it)" >&2; exit 1; }
engine=$(fb_engine_plugin "$version")
fbdir=$(fb_engine_dir "$version")
[ -n "$fbdir" ] || { echo "fbroot: the Firebird $version engine is not installed" >&2; exit 1; }
isql=$(fb_isql "$version")
[ -n "$isql" ] || { echo "fbroot: no isql binary for Firebird $version" >&2; exit 1; }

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

access=None
[ -z "$udf" ] || access="Restrict $udf"
cat >"$root/firebird.conf" <<CONF
UdfAccess = $access
Providers = $engine
CONF
