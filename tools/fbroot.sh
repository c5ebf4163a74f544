#!/usr/bin/env bash
# Makes a private root for the embedded engine: the engine runs inside the client process, reads
# its configuration from here (FIREBIRD=<root>) and loads UDF modules only from <module dir>.
# With --server the root is one for a server of its own (tests/server): lock, temporary and log
# folders inside the root, a security database of its own whose SYSDBA password is made here
# and kept only in <root>/sysdba.password, and <root>/client, a root for the clients of that
# server, which reach servers over the network only. The server's port is written by whoever
# starts it (RemoteServicePort).
# Usage: tools/fbroot.sh <root> <module dir> [--server]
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
[ "${3:-}" = --server ] || exit 0

root=$(cd "$root" && pwd)
mkdir -p "$root/lock" "$root/tmp" "$root/log" "$root/db" "$root/client/lock"
cat >>"$root/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security.fdb
CONF
cp -f "$fbdir/firebird.msg" "$root/client/firebird.msg"
echo "Providers = Remote" >"$root/client/firebird.conf"

umask 077
password=$(od -An -N18 -tx1 /dev/urandom | tr -d ' \n')
printf '%s' "$password" >"$root/sysdba.password"
# The password goes to isql on its input, never on a command line; isql's output stays unseen.
printf "CREATE DATABASE '%s';\nCREATE USER SYSDBA PASSWORD '%s';\nCOMMIT;\n" \
    "${root//\'/\'\'}/security.fdb" "$password" |
    env FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" FIREBIRD_TMP="$root/tmp" ISC_USER=SYSDBA \
        isql-fb -q -bail >/dev/null 2>&1 ||
    { echo "fbroot: the security database in $root could not be made" >&2; exit 1; }
