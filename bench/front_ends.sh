#!/usr/bin/env bash
# The per-row cost of calling a function through each front end, in the embedded Firebird 3.0:
# the UDF of kavro.so, the UDR of libkavro_udr.so (as declared by the shipped scripts), and,
# where there is one, a PSQL function doing the same (bench/front_ends.sql). Each expression is
# computed for 1,000,000 rows; its cost is the time beyond that of its arguments alone, best of
# three runs. Absolute figures move with the machine and its load, ratios less.
#   cmake --build build --target kavro kavro_udr && bench/front_ends.sh [build dir] [label pattern]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/tools/fbroot.sh" "$work/root" "$build" "$build"
export FIREBIRD=$work/root ISC_USER=SYSDBA
db=$work/bench.fdb
echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | isql-fb -q
# The UDFs under their names, the UDRs as the package KAVRO, the PSQL functions as p_<name>.
for script in "$here/sql/kavro.sql" "$here/sql/udr/kavro_package.sql" "$here/bench/front_ends.sql"; do
    isql-fb -q -bail -ch UTF8 -i "$script" "$db" >/dev/null
done

rows="FROM (SELECT 1 AS one FROM RDB\$TYPES a, RDB\$TYPES b ROWS 1000) x, (SELECT 1 AS one FROM RDB\$TYPES a, RDB\$TYPES b ROWS 1000) y"
seconds() { # <expression>: the best of three runs over the rows, with n counting them
    local best=
    for _ in 1 2 3; do
        local start end t
        start=$(date +%s%N)
        echo "SELECT MAX($1) FROM (SELECT ROW_NUMBER() OVER () AS n $rows);" |
            isql-fb -q -ch UTF8 "$db" >"$work/out" 2>&1
        end=$(date +%s%N)
        if grep -q "Statement failed" "$work/out"; then
            cat "$work/out" >&2
            exit 1
        fi
        t=$((end - start))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}
per_row() { # <expression> <baseline ns>: microseconds per row beyond the baseline
    local t
    t=$(seconds "$1")
    awk -v t="$t" -v b="$2" 'BEGIN { printf "%8.2f", (t - b) / 1e6 / 1000 }'
}

printf '%-28s %8s %8s %8s   (us per row)\n' "function" "UDF" "UDR" "PSQL"
only=${2:-}
bench() { # <label> <arguments alone> <call with %s for the function> <kavro name> [<PSQL name>]
    local base call udf udr psql=""
    if [ -n "$only" ] && [[ $1 != *$only* ]]; then return; fi
    base=$(seconds "$2")
    call=$3
    udf=$(per_row "$(printf "$call" "$4")" "$base")
    udr=$(per_row "$(printf "$call" "KAVRO.$4")" "$base")
    if [ -n "${5:-}" ]; then psql=$(per_row "$(printf "$call" "$5")" "$base"); fi
    printf '%-28s %s %s %s\n' "$1" "$udf" "$udr" "${psql:-       -}"
}

ts="TIMESTAMP '2004-02-28 10:30:00'"
bench "trivial: invl" "n" "%s(n, 0)" invl p_invl
bench "addday" "DATEADD(n SECOND TO $ts)" "%s(DATEADD(n SECOND TO $ts), 1)" addday p_addday
bench "f2c" "n * 1.5e0" "%s(n * 1.5e0)" f2c p_f2c
bench "osterdatum" "1583 + MOD(n, 2000)" "%s(1583 + MOD(n, 2000))" osterdatum p_osterdatum
bench "short text: soundex" "'Miller' || MOD(n, 10)" "%s('Miller' || MOD(n, 10))" soundex p_soundex
bench "short text: cdowlonglang" "DATEADD(n DAY TO $ts)" "%s(DATEADD(n DAY TO $ts), 'de')" \
    cdowlonglang p_cdowlonglang
bench "short text: datetostr" "DATEADD(n DAY TO $ts)" "%s(DATEADD(n DAY TO $ts), '%%d.%%m.%%Y')" \
    datetostr
bench "long text: padleft" "'' || MOD(n, 1000)" "%s('' || MOD(n, 1000), '0', 6)" padleft p_padleft
bench "long text: ltrim" "' ' || n" "%s(' ' || n)" ltrim p_ltrim
bench "long text: KV_UPPER" "'abc' || n" "%s('abc' || n)" KV_UPPER
