#!/usr/bin/env bash
# Makes a private root for the embedded engine: the engine runs inside the client process, reads
# its configuration from here (FIREBIRD=<root>) and loads UDF modules only from <udf module dir>
# (an empty <udf module dir> loads none: UdfAccess = None, as the engine ships). With a
# <udr module dir>, the root also has the UDR engine, loading the lib*.so found there.
# Usage: tools/fbroot.sh <root> <udf module dir> [<udr module dir>]
set -euo pipefail
root=$(mkdir -p "$1" && cd "$1" && pwd)
udf=${2:+$(cd "$2" && pwd)}
udr=${3:+$(cd "$3" && pwd)}
fbdir=$(dirname "$(dirname "$(find /usr/lib -path '*/firebird/3.0/plugins/libEngine12.so' -print -quit)")")
[ -d "$fbdir" ] || { echo "fbroot: the Firebird 3.0 engine is not installed" >&2; exit 1; }
mkdir -p "$root/intl"
if [ -z "$udr" ]; then
    if [ -d "$root/plugins" ] && [ ! -L "$root/plugins" ]; then rm -rf "$root/plugins"; fi
    rm -f "$root/plugins.conf"
    ln -sfn "$fbdir/plugins" "$root/plugins"
else
    # A folder of its own: the UDR engine finds its modules in plugins/udr beside itself.
    if [ -L "$root/plugins" ]; then rm -f "$root/plugins"; fi
    mkdir -p "$root/plugins/udr"
    for p in "$fbdir"/plugins/*.so; do
        [ "$(basename "$p")" = libudr_engine.so ] || ln -sfn "$p" "$root/plugins/$(basename "$p")"
    done
    # Copies, renamed into place: a process may still have the previous copy loaded.
    put() { # <file> <dir>
        cp -f "$1" "$2/.$(basename "$1").new"
        mv -f "$2/.$(basename "$1").new" "$2/$(basename "$1")"
    }
    put "$fbdir/plugins/libudr_engine.so" "$root/plugins"
    for m in "$udr"/lib*.so; do
        if [ -e "$m" ]; then put "$m" "$root/plugins/udr"; fi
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
fi
# Real copies: through links the engine reports the WIN125x character sets as not installed.
cp -f "$fbdir/intl/libfbintl.so" "$root/intl/libfbintl.so"
cp -fL "$fbdir/intl/fbintl.conf" "$root/intl/fbintl.conf"
cp -f "$fbdir/firebird.msg" "$root/firebird.msg"
access=None
if [ -n "$udf" ]; then access="Restrict $udf"; fi
cat >"$root/firebird.conf" <<CONF
UdfAccess = $access
Providers = Engine12
CONF
