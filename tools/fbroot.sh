#!/usr/bin/env bash
# Makes a private root for the embedded engine: the engine runs inside the client process, reads
# its configuration from here (FIREBIRD=<root>) and loads UDF modules only from <udf module dir>
# (an empty <udf module dir> loads none, UdfAccess = None as the engine ships). With
# <udr module dir>, the root's UDR engine also loads the lib*.so modules found there.
# <root>/bin/isql is the isql that belongs to this root's engine.
# With --server the root is one for a server of its own (tests/server): lock, temporary and log
# folders inside the root, a security database of its own whose SYSDBA password is made here
# and kept only in <root>/sysdba.password, and <root>/client, a root for the clients of that
# server, which reach servers over the network only. The server's port is written by whoever
# starts it (RemoteServicePort).
# Usage: tools/fbroot.sh <root> <udf module dir> [<udr module dir>] [--server]
set -euo pipefail
. "$(dirname "$0")/firebird.sh"
server=
args=()
for a in "$@"; do
    if [ "$a" = --server ]; then server=1; else args+=("$a"); fi
done
[ ${#args[@]} -ge 2 ] && [ ${#args[@]} -le 3 ] ||
    { echo "usage: $0 <root> <udf module dir> [<udr module dir>] [--server]" >&2; exit 2; }
root=${args[0]}
udf=
[ -z "${args[1]}" ] || udf=$(cd "${args[1]}" && pwd)
udr=
[ ${#args[@]} -lt 3 ] || udr=$(cd "${args[2]}" && pwd)

version=$(fb_version)
[ -n "$version" ] || { echo "fbroot: no Firebird found (tools/setup.sh installs Debian's; KAVRO_FIREBIRD names another)" >&2; exit 1; }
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
# The engine project's layout keeps the libraries its plugins need in lib/, which they find
# beside their own folder ($ORIGIN/../lib): so does the root.
if [ -n "${KAVRO_FIREBIRD:-}" ] && [ -d "$fbdir/lib" ]; then
    ln -sfn "$fbdir/lib" "$root/lib"
elif [ -L "$root/lib" ]; then
    rm -f "$root/lib"
fi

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
[ -n "$server" ] || exit 0

mkdir -p "$root/lock" "$root/tmp" "$root/log" "$root/db" "$root/client/lock"
cat >>"$root/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security.fdb
CONF
cp -f "$fbdir/firebird.msg" "$root/client/firebird.msg"
echo "Providers = Remote" >"$root/client/firebird.conf"
mkdir -p "$root/client/bin"
ln -sfn "$isql" "$root/client/bin/isql"

umask 077
password=$(od -An -N18 -tx1 /dev/urandom | tr -d ' \n')
printf '%s' "$password" >"$root/sysdba.password"
# The password goes to isql on its input, never on a command line; isql's output stays unseen.
printf "CREATE DATABASE '%s';\nCREATE USER SYSDBA PASSWORD '%s';\nCOMMIT;\n" \
    "${root//\'/\'\'}/security.fdb" "$password" |
    env FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" FIREBIRD_TMP="$root/tmp" ISC_USER=SYSDBA \
        "$root/bin/isql" -q -bail >/dev/null 2>&1 ||
    { echo "fbroot: the security database in $root could not be made" >&2; exit 1; }
