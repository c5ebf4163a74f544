#!/usr/bin/env bash
# What a declared length costs a UDR call in the embedded engine: the same entry points declared
# with texts of different lengths, called on the same short text. The engine copies and clears
# whole messages on every call, each text at its declared length, so the cost grows with the
# declaration, whatever the text. Prints a markdown table (and writes it to --out FILE): the
# trivial UDR (the floor), each declaration's cost per call, and the least-squares cost per
# declared KB of input, of output and of both.
#
#   bench/lengths.sh [--rows N] [--runs N] [--out FILE]
#
# --rows   calls per statement, a multiple of 1000 (default 200000)
# --runs   runs whose median is shown (default 5)
#
# It measures the Release build of build/ (tools/build.sh release), the one users install.
# The declarations are shorter than the module's own (the module takes any text length up to
# its own) or as long as the engine allows; the probes from 32,700 bytes find the window of
# slow input messages of Firebird 3.0.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

rows=200000
runs=5
out=
while [ $# -gt 0 ]; do
    case $1 in
    --rows) rows=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
    esac
done
if [ $((rows % 1000)) -ne 0 ] || [ "$rows" -lt 1000 ]; then
    echo "lengths.sh: --rows must be a multiple of 1000" >&2
    exit 2
fi

"$here/tools/setup.sh" >&2
build=$("$here/tools/build.sh" release kavro_udr)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/tools/fbroot.sh" "$work/root" --udr "$build" >&2
export ISC_USER=${ISC_USER:-SYSDBA}
isql() { FIREBIRD=$work/root "$work/root/bin/isql" -q -bail -ch UTF8 "$@"; }

# ---- what is measured ----------------------------------------------------------------------------
# name; kind (floor, in, out, both, window, md5); declared bytes; declaration. Texts are WIN1252
# (a byte a character), but encryptmd5's of the database's character set, UTF8 here: four bytes
# a character.
decls=("floor;floor;0;integerabs_ (a1 INTEGER) RETURNS INTEGER EXTERNAL NAME 'kavro_udr!integerabs'")
for b in 128 256 1024 4096 8192 16384 32732; do
    decls+=("in_$b;in;$b;ord_$b (a1 VARCHAR($b) CHARACTER SET WIN1252) RETURNS SMALLINT EXTERNAL NAME 'kavro_udr!ord'")
    decls+=("out_$b;out;$b;upper_out_$b (a1 VARCHAR(100) CHARACTER SET WIN1252) RETURNS VARCHAR($b) CHARACTER SET WIN1252 EXTERNAL NAME 'kavro_udr!upper'")
    decls+=("both_$b;both;$b;upper_$b (a1 VARCHAR($b) CHARACTER SET WIN1252) RETURNS VARCHAR($b) CHARACTER SET WIN1252 EXTERNAL NAME 'kavro_udr!upper'")
done
for b in 32600 32700 32720 32728; do
    decls+=("window_$b;window;$b;ord_$b (a1 VARCHAR($b) CHARACTER SET WIN1252) RETURNS SMALLINT EXTERNAL NAME 'kavro_udr!ord'")
done
for c in 100 1000 2000 4000 8000 8180 8183; do
    decls+=("md5_$c;md5;$((4 * c));md5_$c (a1 VARCHAR($c)) RETURNS VARCHAR(32) CHARACTER SET WIN1252 EXTERNAL NAME 'kavro_udr!encryptmd5'")
done

db=$work/lengths.fdb
echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | isql >/dev/null
{
    echo "SET AUTODDL OFF;"
    for d in "${decls[@]}"; do
        IFS=';' read -r _ _ _ decl <<<"$d"
        echo "CREATE FUNCTION $decl ENGINE UDR;"
    done
    echo "COMMIT;"
    # The text of every call: 100 bytes, in a column of each character set the calls take.
    echo "CREATE TABLE t100 (w VARCHAR(100) CHARACTER SET WIN1252, u VARCHAR(100));"
    echo "COMMIT;"
    echo "INSERT INTO t100 VALUES (RPAD('The season of measure and road ', 100, 'machine '), RPAD('The season of measure and road ', 100, 'machine '));"
    echo "COMMIT;"
} | isql "$db" >/dev/null
version=$(echo "SELECT RDB\$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB\$DATABASE;" |
    isql "$db" | awk 'NF == 1 && $1 ~ /^[0-9.]+$/ {print $1}')

a=1000
b=$((rows / a))
query() { # <expression or *>
    local expr=${1//@n/(b.n * 1000 + a.n)}
    echo "WITH RECURSIVE ra(n) AS (SELECT 0 FROM RDB\$DATABASE UNION ALL SELECT n + 1 FROM ra WHERE n < $((a - 1))), rb(n) AS (SELECT 0 FROM RDB\$DATABASE UNION ALL SELECT n + 1 FROM rb WHERE n < $((b - 1))) SELECT COUNT($expr) FROM ra a CROSS JOIN rb b CROSS JOIN t100 t;"
}
call_of() { # <declaration entry>: the call of its function on a short text (or a number)
    local name kind decl
    IFS=';' read -r name kind _ decl <<<"$1"
    local fn=${decl%% *}
    case $kind in
    floor) echo "$fn(@n)" ;;
    md5) echo "$fn(t.u)" ;;
    *) echo "$fn(t.w)" ;;
    esac
}

results=$work/results
: >"$results"
n=$((${#decls[@]} + 1))
for ((run = 0; run < runs; run++)); do
    keys=(base) sqls=("$(query "*")")
    for d in "${decls[@]}"; do
        keys+=("${d%%;*}")
        sqls+=("$(query "$(call_of "$d")")")
    done
    order=()
    for ((k = 0; k < n; k++)); do order+=($(((k + run * 7) % n))); done
    {
        for k in "${order[@]}"; do echo "${sqls[$k]}" | sed 's/n < [0-9]*)/n < 0)/g'; done
        for k in "${order[@]}"; do printf 'SET STATS ON;\n%s\nSET STATS OFF;\n' "${sqls[$k]}"; done
    } >"$work/session.sql"
    echo "lengths.sh: run $((run + 1)) of $runs" >&2
    isql -i "$work/session.sql" "$db" | awk '/^Elapsed time/ { sub(/.*= */, ""); print $1 }' >"$work/elapsed"
    [ "$(wc -l <"$work/elapsed")" -eq "$n" ] || { echo "lengths.sh: a statement gave no time" >&2; exit 1; }
    k=0
    while read -r t; do
        echo "${keys[${order[$k]}]}	$t" >>"$results"
        k=$((k + 1))
    done <"$work/elapsed"
done

# Microseconds per call, net of the row source, from the medians.
per_call=$work/per_call
sort -t '	' -k1,1 -k2,2n "$results" | awk -F '\t' -v calls="$rows" '
    function flush() { if (n) m[key] = (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2) }
    $1 != key { flush(); key = $1; n = 0 }
    { v[++n] = $2 }
    END { flush(); for (k in m) if (k != "base") printf "%s\t%.4f\n", k, (m[k] - m["base"]) * 1e6 / calls }' >"$per_call"
us() { awk -F '\t' -v k="$1" '$1 == k {print $2}' "$per_call"; }
# The least-squares slope of a kind's cost over its declared KB.
slope() {
    for d in "${decls[@]}"; do
        IFS=';' read -r name kind bytes _ <<<"$d"
        [ "$kind" = "$1" ] && echo "$bytes $(us "$name")"
    done | awk '{ x = $1 / 1024; sx += x; sy += $2; sxx += x * x; sxy += x * $2; n++ }
        END { printf "%.3f", (n * sxy - sx * sy) / (n * sxx - sx * sx) }'
}
fmt() { awk -v x="$1" 'BEGIN { printf (x < 10 ? "%.2f" : "%.1f"), x }'; }

{
    floor=$(us floor)
    echo "Embedded Firebird $version, $(date -u +%Y-%m-%d), $rows calls per declaration, medians of" \
        "$runs runs; microseconds per call on a 100-byte text, less the row source. The trivial UDR" \
        "\`integerabs(n)\` (the floor): $(fmt "$floor") µs."
    echo
    echo "| declared bytes | text in: \`ord\` | text out: \`KV_UPPER\` | both: \`KV_UPPER\` |"
    echo "|---:|---:|---:|---:|"
    for b in 128 256 1024 4096 8192 16384 32732; do
        echo "| $b | $(fmt "$(us "in_$b")") | $(fmt "$(us "out_$b")") | $(fmt "$(us "both_$b")") |"
    done
    echo "| **per declared KB** | **$(slope in)** | **$(slope out)** | **$(slope both)** |"
    echo
    echo "| input message near 32 KB: \`ord(VARCHAR(n))\` | µs |"
    echo "|---:|---:|"
    for b in 32600 32700 32720 32728 32732; do
        k=window_$b
        [ "$b" != 32732 ] || k=in_32732
        echo "| $b | $(fmt "$(us "$k")") |"
    done
    echo
    echo "| \`encryptmd5(VARCHAR(n))\`, UTF8 | bytes | µs |"
    echo "|---:|---:|---:|"
    for c in 100 1000 2000 4000 8000 8180 8183; do
        echo "| $c | $((4 * c)) | $(fmt "$(us "md5_$c")") |"
    done
} | tee ${out:+"$out"}
