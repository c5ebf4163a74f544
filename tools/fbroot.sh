#!/usr/bin/env bash
# Makes a private root for the embedded engine: the engine runs inside the client process, reads
# its configuration from here (FIREBIRD=<root>) and loads UDF modules only from <module dir>.
# Usage: tools/fbroot.sh <root> <module dir>
set -euo pipefail
root=$1
modules=$(cd "$2" && pwd)
fbdir=$(dirname "$(dirname "$(find /usr/lib -path '*/firebird/3.0/plugins/libEngine12.so' -print -quit)")")
[ -d "$fbdir" ] || { echo "fbroot: the Firebird 3.0 engine is not installed" >&2; exit 1; }
mkdir -p "$root/intl"
ln -sfn "$fbdir/plugins" "$root/plugins"
# Real copies: through links the engine reports the WIN125x character sets as not installed.
cp -f "$fbdir/intl/libfbintl.so" "$root/intl/libfbintl.so"
cp -fL "$fbdir/intl/fbintl.conf" "$root/intl/fbintl.conf"
cp -f "$fbdir/firebird.msg" "$root/firebird.msg"
cat >"$root/firebird.conf" <<CONF
UdfAccess = Restrict $modules
Providers = Engine12
CONF
