#!/usr/bin/env bash
# Server CPU per call under concurrency, for each front end: a SuperServer of its own
# (tests/server), one database per front end declared by its script, and 1, 8 and 32
# attachments calling at once, each one EXECUTE BLOCK with a loop. A call's cost is the
# server process's CPU time (user and system) over the calls made, the loop's own work
# included; medians of --runs runs. Prints a markdown table (and writes it to --out FILE).
#
#   bench/server.sh [--calls N] [--runs N] [--build DIR] [--modules DIR] [--out FILE]
#
# --calls    calls per measurement, shared among the attachments (default 320000)
# --runs     runs whose median is shown (default 3)
# --build    the build folder (default build; built here)
# --modules  a folder with the kavro.so and libkavro_udr.so to measure instead of the build's,
#            for instance copies kept from an earlier commit
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

calls=320000
runs=3
build=$here/build
modules=
out=
inside=
while [ $# -gt 0 ]; do
    case $1 in
    --calls) calls=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --modules) modules=$(cd "$2" && pwd); shift 2 ;;
    --out) out=$2; shift 2 ;;
    --inside) inside=1; shift ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
    esac
done

if [ -z "$inside" ]; then
    "$here/tools/setup.sh"
    log=$(mktemp)
    if ! { cmake -S "$here" -B "$build" &&
        cmake --build "$build" --target kavro kavro_udr run_with_server kavro_server_bench -j4; } \
        >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
    rm -f "$log"
    [ -n "$modules" ] || modules=$build
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    result=$work/table.md
    export ISC_USER=SYSDBA
    "$build/tests/run_with_server" "$work" "$modules" "$0" --inside --calls "$calls" \
        --runs "$runs" --build "$build" --out "$result"
    {
        echo "Firebird $(. "$here/tools/firebird.sh" && fb_version) SuperServer, $(date +%F)," \
            "$calls calls per measurement, medians of $runs runs; microseconds of server CPU" \
            "per call."
        echo
        cat "$result"
    } | if [ -n "$out" ]; then tee "$out"; else cat; fi
    exit 0
fi

# Inside: run_with_server started the server and exported where it is (KAVRO_TEST_*).
server=
for p in $(ps -o pid= --ppid "$PPID"); do
    [ "$p" != $$ ] && [ "$(readlink "/proc/$p/exe" 2>/dev/null || true)" != "$(readlink /proc/$$/exe)" ] &&
        server=$p
done
[ -n "$server" ] || { echo "server.sh: the server's process is not found" >&2; exit 1; }
export ISC_PASSWORD=$KAVRO_TEST_PASSWORD
isql=$(dirname "$FIREBIRD")/bin/isql
fronts=()
for front in udf udr; do
    script=$here/sql/kavro.sql
    [ $front = udf ] || script=$here/sql/udr/kavro.sql
    db=$KAVRO_TEST_SERVER:$KAVRO_TEST_DIR/bench-$front.fdb
    echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | "$isql" -q -bail >/dev/null
    "$isql" -q -bail -ch UTF8 -i "$script" "$db" >/dev/null
    fronts+=("$front=$db")
done
"$build/bench/server/kavro_server_bench" "$server" "$runs" "$calls" "${fronts[@]}" >"$out"
