#!/usr/bin/env bash
# Makes the root of a server of the tests' own (server.cpp): the embedded engine's private root
# (tools/fbroot.sh, with the same options), and in it lock, temporary and log folders, a
# security database of its own whose SYSDBA password is made here and kept only in
# <root>/sysdba.password, and <root>/client, a root for the clients of that server, which reach
# servers over the network only. The server's port is written by whoever starts it
# (RemoteServicePort).
# Usage: tests/server/server_root.sh <root> [--udf <folder>] [--udr <folder>]
set -euo pipefail
"$(dirname "$0")/../../tools/fbroot.sh" "$@"
root=$(cd "$1" && pwd)

mkdir -p "$root/lock" "$root/tmp" "$root/log" "$root/db" "$root/client/lock"
cat >>"$root/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security.fdb
CONF
cp -f "$root/firebird.msg" "$root/client/firebird.msg"
echo "Providers = Remote" >"$root/client/firebird.conf"
mkdir -p "$root/client/bin"
ln -sfn "$(readlink "$root/bin/isql")" "$root/client/bin/isql"

umask 077
password=$(od -An -N18 -tx1 /dev/urandom | tr -d ' \n')
printf '%s' "$password" >"$root/sysdba.password"
# The password goes to isql on its input, never on a command line; isql's output stays unseen.
printf "CREATE DATABASE '%s';\nCREATE USER SYSDBA PASSWORD '%s';\nCOMMIT;\n" \
    "${root//\'/\'\'}/security.fdb" "$password" |
    env FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" FIREBIRD_TMP="$root/tmp" ISC_USER=SYSDBA \
        "$root/bin/isql" -q -bail >/dev/null 2>&1 ||
    { echo "server_root: the security database in $root could not be made" >&2; exit 1; }
