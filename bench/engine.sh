#!/usr/bin/env bash
# What a call costs per row in the embedded engine: kavro through each front end, the engine's
# built-in where it has one, the PSQL function a user would write otherwise, and a trivial
# function as the floor. Prints a markdown table (and writes it to --out FILE).
#
#   bench/engine.sh [--rows N] [--runs N] [--front NAME=SCRIPT]... [--fb4] [--out FILE]
#
# --rows   calls per function, a multiple of 1000 up to 1000000 (default 1000000); the 8 KB text
#          rows make a tenth of that, the 1 MB blob rows a thousandth
# --runs   runs whose median is shown (default 5)
# --front  a front end: NAME heads its columns, SCRIPT declares kavro's functions under their
#          usual names, in a database of its own. Default: --front udf=sql/kavro.sql. A second
#          front end is one more option, for instance
#              bench/engine.sh --front udf=sql/kavro.sql --front udr=sql/udr/kavro.sql
#          (the private roots load both kavro.so and libkavro_udr.so). The UTF-8 set beside
#          SCRIPT (utf8/kavro_utf8.sql, or kavro_utf8.sql under udr/) is declared with it. A set of the UDR
#          declarations is a front end too: --front short=sql/udr/short/kavro.sql. A row whose
#          text a front end's declaration does not take (8 KB through the short set) shows "–".
# --fb4    measures the same again in Firebird 4.0, in the Debian 13 root that tools/inroot.sh
#          makes (amd64 trixie), and adds a 4.0 column per front end, shipped configuration
#
# Every front end is measured twice: with the firebird.conf that tools/fbroot.sh writes (the
# engine's defaults otherwise) and with BugcheckAbort = 1 added, which lets the engine call a
# legacy UDF without setting and resetting its signal handlers around the call: faster, but a
# crash in any UDF then aborts the server. The built-in and PSQL columns do not call a UDF and
# are measured with the default file only.
#
# The machine is shared: the variants alternate within each run (the order rotates from run to
# run), each run is one isql session per front end and configuration, and the table shows
# medians of the engine's elapsed time, less that of the same query without the function (the
# row source), divided by the number of calls.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

rows=1000000
runs=5
out=
fronts=()
fb4=
values_only=
args=("$@")
while [ $# -gt 0 ]; do
    case $1 in
    --rows) rows=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --front) fronts+=("$2"); shift 2 ;;
    --out) out=$2; shift 2 ;;
    --fb4) fb4=1; shift ;;
    # What a run inside the other root hands back: "row<TAB>who<TAB>config<TAB>us" lines.
    --values-only) values_only=1; shift ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
    esac
done
[ ${#fronts[@]} -gt 0 ] || fronts=(udf=sql/kavro.sql)
if [ $((rows % 1000)) -ne 0 ] || [ "$rows" -lt 1000 ] || [ "$rows" -gt 1000000 ]; then
    echo "engine.sh: --rows must be a multiple of 1000 from 1000 to 1000000" >&2
    exit 2
fi

"$here/tools/setup.sh" >&2
# The Release build of build/, the one users install and ./kavro uses; other builds have folders
# of their own, so this compiles only what changed since it was last built.
build=$("$here/tools/build.sh" release kavro kavro_udr)

work=$(mktemp -d)
trap '[ -n "${KAVRO_BENCH_KEEP:-}" ] || rm -rf "$work"' EXIT
# Both modules: a front end may be the UDR module's (--front udr=sql/udr/kavro.sql).
"$here/tools/fbroot.sh" "$work/root-default" --udf "$build" --udr "$build" >&2
"$here/tools/fbroot.sh" "$work/root-abort" --udf "$build" --udr "$build" >&2
echo "BugcheckAbort = 1" >>"$work/root-abort/firebird.conf"
export ISC_USER=${ISC_USER:-SYSDBA}
# The root's own isql: Debian 13's isql-fb would set FIREBIRD to the system's root.
isql() { FIREBIRD=$work/root-$1 "$work/root-$1/bin/isql" -q -bail -ch UTF8 "${@:2}"; }

# ---- what is measured ------------------------------------------------------------------------
# One line per row of the table: label; rows; kavro; built-in; PSQL; floor. The rows are "all"
# (the --rows count), "text" (a tenth, over an 8 KB text t.s) or "blob" (a thousandth, over a 1 MB
# blob t.b); @n is the row's number. An empty field: none. The floor is the number of the row
# whose call the second table divides by (default 0, the trivial function): a trivial call over
# the same rows and argument expressions, so that a multiple counts what the call costs and not
# what the row source or the arguments' expressions cost around it.
n_ts="DATEADD(@n SECOND TO TIMESTAMP '2009-01-28 00:00:00')"
s_text="'Text number ' || @n"
# "short" rows make the --rows count over a 100-byte text: t.w in WIN1252, t.u in the database's
# UTF8, the texts of the calls that the short set is for.
benchmarks=(
    "trivial function (floor);all;integerabs(@n);ABS(@n);p_abs(@n)"
    "Easter Sunday;all;osterdatum(1900 + MOD(@n, 200));;p_easter(1900 + MOD(@n, 200))"
    "GTIN-13 check digit;all;gtin13check(LPAD(@n, 12, '0'));;p_gtin13check(LPAD(@n, 12, '0'))"
    "Soundex code;all;soundex(IIF(MOD(@n, 2) = 0, 'Ashcraft', 'Tymczak'));;p_soundex(IIF(MOD(@n, 2) = 0, 'Ashcraft', 'Tymczak'));21"
    "a month later;all;addmonth($n_ts, 1);DATEADD(1 MONTH TO $n_ts);"
    "upper case;all;KV_UPPER($s_text);UPPER($s_text);"
    "padded to 10;all;padleft(@n, '0', 10);LPAD(@n, 10, '0');"
    "replaced;all;KV_REPLACE($s_text, 'e', 'E');REPLACE($s_text, 'e', 'E');"
    "MD5 of a text;all;encryptmd5($s_text);;"
    "UUID version 4;all;uuid4();UUID_TO_CHAR(GEN_UUID());"
    "position in 8 KB of text;text;strpos('kayak', t.s);POSITION('kayak' IN t.s);"
    "100 bytes of a 1 MB blob;blob;blobmid(t.b, 0, 100);SUBSTRING(t.b FROM 1 FOR 100);"
    "line 3 of a 1 MB blob;blob;blobline(t.b, 3);;"
    "position in a 1 MB blob;blob;b_strpos('kayak', t.b);POSITION('kayak' IN t.b);"
    "upper case of 100 bytes;short;KV_UPPER(t.w);UPPER(t.w);;20"
    "100 bytes padded to 110;short;padleft(t.w, '0', 110);LPAD(t.w, 110, '0');;20"
    "replaced in 100 bytes;short;KV_REPLACE(t.w, 'e', 'E');REPLACE(t.w, 'e', 'E');;20"
    "position in 100 bytes;short;strpos('kayak', t.w);POSITION('kayak' IN t.w);;20"
    "MD5 of 100 bytes;short;encryptmd5(t.u);;;20"
    "a number in words;all;numinwords(@n + 0.5e0, 1, 'de');;;22"
    "trivial function over the 100-byte texts;short;integerabs(@n);;"
    "trivial function of a choice of two;all;integerabs(IIF(MOD(@n, 2) = 0, @n, -@n));;"
    "trivial function of a number with a fraction;all;doubleabs(@n + 0.5e0);;"
    "upper case, UTF-8 set;all;U8_UPPER($s_text);UPPER($s_text);"
    "padded to 10, UTF-8 set;all;u8_padleft(@n, '0', 10);LPAD(@n, 10, '0');"
    "replaced, UTF-8 set;all;U8_REPLACE($s_text, 'e', 'E');REPLACE($s_text, 'e', 'E');"
    "position in 7,900 characters, UTF-8 set;text;u8_strpos('kayak', LEFT(t.s, 7900));POSITION('kayak' IN LEFT(t.s, 7900));"
    "100 characters of a 1 MB blob, UTF-8 set;blob;u8_blobmid(t.b, 0, 100);SUBSTRING(t.b FROM 1 FOR 100);"
    "position in a 1 MB blob, UTF-8 set;blob;u8_b_strpos('kayak', t.b);POSITION('kayak' IN t.b);"
)

# The PSQL functions a user would write without the library, and the data of the long rows.
setup_sql() {
    cat <<'SQL'
SET TERM ^ ;
CREATE FUNCTION p_abs(n INTEGER) RETURNS INTEGER AS
BEGIN
    RETURN IIF(n < 0, -n, n);
END^
-- Easter Sunday of the Gregorian calendar (the anonymous algorithm of 1876).
CREATE FUNCTION p_easter(y INTEGER) RETURNS DATE AS
    DECLARE a INTEGER; DECLARE b INTEGER; DECLARE c INTEGER; DECLARE d INTEGER;
    DECLARE e INTEGER; DECLARE f INTEGER; DECLARE g INTEGER; DECLARE h INTEGER;
    DECLARE i INTEGER; DECLARE k INTEGER; DECLARE l INTEGER; DECLARE m INTEGER;
BEGIN
    a = MOD(y, 19); b = y / 100; c = MOD(y, 100); d = b / 4; e = MOD(b, 4);
    f = (b + 8) / 25; g = (b - f + 1) / 3; h = MOD(19 * a + b - d - g + 15, 30);
    i = c / 4; k = MOD(c, 4); l = MOD(32 + 2 * e + 2 * i - h - k, 7);
    m = (a + 11 * h + 22 * l) / 451;
    RETURN CAST(y || '-' || ((h + l - 7 * m + 114) / 31) || '-' ||
                (MOD(h + l - 7 * m + 114, 31) + 1) AS DATE);
END^
-- The check digit of the first 12 digits: weights 1 and 3 from the left.
CREATE FUNCTION p_gtin13check(code VARCHAR(20)) RETURNS INTEGER AS
    DECLARE i INTEGER = 1; DECLARE s INTEGER = 0;
BEGIN
    WHILE (i <= 12) DO
    BEGIN
        s = s + IIF(MOD(i, 2) = 0, 3, 1) * CAST(SUBSTRING(code FROM i FOR 1) AS INTEGER);
        i = i + 1;
    END
    RETURN MOD(10 - MOD(s, 10), 10);
END^
-- American Soundex: the first letter, then the codes of the following consonants, a code not
-- repeated unless a vowel came between, padded with zeros to four characters.
CREATE FUNCTION p_soundex(name VARCHAR(100)) RETURNS CHAR(4) AS
    DECLARE s VARCHAR(100); DECLARE r VARCHAR(4); DECLARE i INTEGER = 2;
    DECLARE c CHAR(1); DECLARE code VARCHAR(1); DECLARE last VARCHAR(1) = '';
BEGIN
    s = UPPER(name);
    r = SUBSTRING(s FROM 1 FOR 1);
    WHILE (i <= CHAR_LENGTH(s) AND CHAR_LENGTH(r) < 4) DO
    BEGIN
        c = SUBSTRING(s FROM i FOR 1);
        code = CASE WHEN c IN ('B', 'F', 'P', 'V') THEN '1'
                    WHEN c IN ('C', 'G', 'J', 'K', 'Q', 'S', 'X', 'Z') THEN '2'
                    WHEN c IN ('D', 'T') THEN '3' WHEN c = 'L' THEN '4'
                    WHEN c IN ('M', 'N') THEN '5' WHEN c = 'R' THEN '6'
                    WHEN c IN ('H', 'W') THEN 'h' ELSE '' END;
        IF (code = '') THEN last = '';
        ELSE IF (code <> 'h' AND code <> last) THEN
        BEGIN
            r = r || code;
            last = code;
        END
        i = i + 1;
    END
    RETURN RPAD(r, 4, '0');
END^
SET TERM ; ^
CREATE TABLE texts (s VARCHAR(8000) CHARACTER SET WIN1252);
CREATE TABLE short_texts (w VARCHAR(100) CHARACTER SET WIN1252, u VARCHAR(100));
CREATE TABLE blobs (b BLOB SUB_TYPE TEXT CHARACTER SET WIN1252);
COMMIT;
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE w VARCHAR(8000) CHARACTER SET WIN1252 = '';
    DECLARE b BLOB SUB_TYPE TEXT CHARACTER SET WIN1252 = '';
    DECLARE i INTEGER = 0;
BEGIN
    WHILE (CHAR_LENGTH(w) < 7950) DO
    BEGIN
        w = w || TRIM(CASE MOD(i, 7) WHEN 0 THEN 'the' WHEN 1 THEN 'season' WHEN 2 THEN 'of'
                                     WHEN 3 THEN 'measure' WHEN 4 THEN 'and' WHEN 5 THEN 'road'
                                     ELSE 'machine' END) ||
                IIF(MOD(i, 10) = 9, ASCII_CHAR(13) || ASCII_CHAR(10), ' ');
        i = i + 1;
    END
    INSERT INTO texts VALUES (:w);
    INSERT INTO short_texts VALUES (SUBSTRING(:w FROM 1 FOR 100), SUBSTRING(:w FROM 1 FOR 100));
    i = 0;
    WHILE (i < 132) DO
    BEGIN
        b = b || w;
        i = i + 1;
    END
    INSERT INTO blobs VALUES (:b);
END^
SET TERM ; ^
COMMIT;
SQL
}

# The query over `count` rows with the expression (COUNT(*) for the row source alone).
query() { # <rows kind> <expression or *> <count>
    local count=$3 from=""
    case $1 in
    text) count=$((count / 10)); from=" CROSS JOIN texts t" ;;
    blob) count=$((count / 1000)); from=" CROSS JOIN blobs t" ;;
    short) from=" CROSS JOIN short_texts t" ;;
    esac
    local a=$((count < 1000 ? count : 1000))
    local b=$((count / a))
    local expr=${2//@n/(b.n * 1000 + a.n)}
    echo "WITH RECURSIVE ra(n) AS (SELECT 0 FROM RDB\$DATABASE UNION ALL SELECT n + 1 FROM ra WHERE n < $((a - 1))), rb(n) AS (SELECT 0 FROM RDB\$DATABASE UNION ALL SELECT n + 1 FROM rb WHERE n < $((b - 1))) SELECT COUNT($expr) FROM ra a CROSS JOIN rb b$from;"
}
calls_of() { # <rows kind>
    case $1 in text) echo $((rows / 10)) ;; blob) echo $((rows / 1000)) ;; *) echo "$rows" ;; esac
}

# ---- the databases -----------------------------------------------------------------------------
for f in "${fronts[@]}"; do
    name=${f%%=*}
    script=${f#*=}
    [ "${script:0:1}" = / ] || script=$here/$script
    db=$work/$name.fdb
    echo "engine.sh: declaring $name from $script" >&2
    echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | isql default >/dev/null
    isql default -i "$script" "$db" >/dev/null
    # The UTF-8 set beside the script (utf8/kavro_utf8.sql for the UDFs, kavro_utf8.sql for the
    # UDRs), for its rows.
    for u8 in "$(dirname "$script")/utf8/kavro_utf8.sql" "$(dirname "$script")/kavro_utf8.sql"; do
        if [ -f "$u8" ]; then isql default -i "$u8" "$db" >/dev/null; fi
    done
    setup_sql | isql default "$db" >/dev/null
done
# The rows each front end's declarations take: a call that fails on one row (a text longer than
# the declaration) is left out of that front end's runs.
skipped=$work/skipped
: >"$skipped"
for f in "${fronts[@]}"; do
    name=${f%%=*}
    for i in "${!benchmarks[@]}"; do
        IFS=';' read -r _ kind kavro _ <<<"${benchmarks[$i]}"
        if ! query "$kind" "$kavro" 1000 | sed 's/n < [0-9]*)/n < 0)/g' |
            isql default "$work/$name.fdb" >/dev/null 2>&1; then
            echo "$i|$name" >>"$skipped"
            echo "engine.sh: $name does not take row $i (${benchmarks[$i]%%;*})" >&2
        fi
    done
done
takes() { ! grep -qx "$1|$2" "$skipped"; } # <row> <front end>

version=$(echo "SELECT RDB\$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB\$DATABASE;" |
    isql default "$work/${fronts[0]%%=*}.fdb" | awk 'NF == 1 && $1 ~ /^[0-9.]+$/ {print $1}')

# ---- the runs ------------------------------------------------------------------------------------
# A variant is "<row>|<who>|<config>": who is a front end's name, builtin, psql or base (the row
# source alone, row being its kind then).
results=$work/results
: >"$results"
for ((run = 0; run < runs; run++)); do
    for config in default abort; do
        for f in "${fronts[@]}"; do
            name=${f%%=*}
            keys=() sqls=()
            for kind in all text blob short; do
                keys+=("$kind|base|$config")
                sqls+=("$(query "$kind" "*" "$rows")")
            done
            for i in "${!benchmarks[@]}"; do
                IFS=';' read -r _ kind kavro builtin psql _ <<<"${benchmarks[$i]}"
                if takes "$i" "$name"; then
                    keys+=("$i|$name|$config")
                    sqls+=("$(query "$kind" "$kavro" "$rows")")
                fi
                if [ "$config" = default ] && [ "$f" = "${fronts[0]}" ]; then
                    [ -z "$builtin" ] || { keys+=("$i|builtin|$config"); sqls+=("$(query "$kind" "$builtin" "$rows")"); }
                    [ -z "$psql" ] || { keys+=("$i|psql|$config"); sqls+=("$(query "$kind" "$psql" "$rows")"); }
                fi
            done
            # Rotated by the run: no variant always comes first or last.
            n=${#keys[@]}
            order=()
            for ((k = 0; k < n; k++)); do order+=($(((k + run * 7) % n))); done
            {
                # Warm-up: the module loaded, every statement compiled once, on a few rows.
                for k in "${order[@]}"; do
                    IFS='|' read -r i who _ <<<"${keys[$k]}"
                    [ "$who" = base ] || echo "${sqls[$k]}" | sed 's/n < [0-9]*)/n < 0)/g'
                done
                for k in "${order[@]}"; do
                    printf 'SET STATS ON;\n%s\nSET STATS OFF;\n' "${sqls[$k]}"
                done
            } >"$work/session.sql"
            echo "engine.sh: run $((run + 1)) of $runs, $name, $config configuration" >&2
            isql "$config" -i "$work/session.sql" "$work/$name.fdb" |
                awk '/^Elapsed time/ { sub(/.*= */, ""); print $1 }' >"$work/elapsed"
            if [ "$(wc -l <"$work/elapsed")" -ne "$n" ]; then
                echo "engine.sh: a statement gave no time" >&2
                exit 1
            fi
            k=0
            while read -r t; do
                echo "${keys[${order[$k]}]}	$t" >>"$results"
                k=$((k + 1))
            done <"$work/elapsed"
        done
    done
done

# ---- the table -----------------------------------------------------------------------------------
medians=$work/medians
sort -t '	' -k1,1 -k2,2n "$results" | awk -F '\t' '
    function flush() { if (n) printf "%s\t%s\n", key, (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2) }
    $1 != key { flush(); key = $1; n = 0 }
    { v[++n] = $2 }
    END { flush() }' >"$medians"
median() { awk -F '\t' -v k="$1" '$1 == k {print $2}' "$medians"; }
per_call() { # <row> <who> <config>: microseconds per call, net of the row source
    local i=$1 kind t base
    IFS=';' read -r _ kind _ <<<"${benchmarks[$i]}"
    t=$(median "$i|$2|$3")
    base=$(median "$kind|base|$3")
    [ -n "$t" ] || { echo "–"; return; }
    awk -v t="$t" -v b="$base" -v n="$(calls_of "$kind")" 'BEGIN {
        x = (t - b) * 1e6 / n; if (x < 0) x = 0
        printf (x < 1 ? "%.2f" : x < 100 ? "%.1f" : "%.0f"), x }'
}
# A run inside the other root hands its figures back and stops here.
whos=()
for f in "${fronts[@]}"; do whos+=("${f%%=*}"); done
whos+=(builtin psql)
if [ -n "$values_only" ]; then
    echo "version			$version"
    for i in "${!benchmarks[@]}"; do
        for who in "${whos[@]}"; do
            for config in default abort; do
                echo "$i	$who	$config	$(per_call "$i" "$who" "$config")"
            done
        done
    done
    exit 0
fi
# The same in Firebird 4.0: this script again, in the Debian 13 root, with the same options.
fb4_values=$work/fb4
if [ -n "$fb4" ]; then
    inner=()
    for ((k = 0; k < ${#args[@]}; k++)); do
        case ${args[$k]} in
        --fb4) ;;
        --out) k=$((k + 1)) ;;
        *) inner+=("${args[$k]}") ;;
        esac
    done
    echo "engine.sh: the same in Firebird 4.0 (tools/inroot.sh amd64 trixie)" >&2
    "$here/tools/inroot.sh" amd64 trixie bench/engine.sh "${inner[@]}" --values-only >"$fb4_values" ||
        echo "engine.sh: the run in Firebird 4.0 failed; its columns stay empty" >&2
    version4=$(awk -F '\t' '$1 == "version" {print $4}' "$fb4_values")
fi
fb4_call() { awk -F '\t' -v i="$1" -v w="$2" '$1 == i && $2 == w && $3 == "default" {print $4}' "$fb4_values"; }
# A cost as a multiple of the row's floor (its floor field; row 0, the trivial function, by default).
times_floor() { # <us> <floor us>
    awk -v x="$1" -v f="$2" 'BEGIN { if (x == "–" || f == "–" || f == 0) print "–"; else printf "%.2f", x / f }'
}
{
    echo "Embedded Firebird $version${fb4:+ and $version4}, $(date -u +%Y-%m-%d), $rows calls per" \
        "function (8 KB texts: $((rows / 10)), 1 MB blobs: $((rows / 1000))), medians of $runs runs;" \
        "microseconds per call, less the row source."
    echo
    head="| function |"
    rule="|---|"
    for f in "${fronts[@]}"; do
        name=${f%%=*}
        head+=" kavro ${name^^} | kavro ${name^^}, BugcheckAbort = 1 |"
        rule+="---:|---:|"
        [ -z "$fb4" ] || { head+=" kavro ${name^^}, $version4 |"; rule+="---:|"; }
    done
    echo "$head built-in | | PSQL |"
    echo "$rule---:|---|---:|"
    for i in "${!benchmarks[@]}"; do
        IFS=';' read -r label kind kavro builtin psql _ <<<"${benchmarks[$i]}"
        call=${kavro//$n_ts/t}
        call=${call//$s_text/s}
        call=${call//@n/n}
        line="| $label: \`${call//|/\\|}\` |"
        for f in "${fronts[@]}"; do
            name=${f%%=*}
            line+=" $(per_call "$i" "$name" default) | $(per_call "$i" "$name" abort) |"
            [ -z "$fb4" ] || line+=" $(fb4_call "$i" "$name") |"
        done
        bname=${builtin%%(*}
        line+=" $(per_call "$i" builtin default) | ${bname:+\`$bname\`} | $(per_call "$i" psql default) |"
        echo "$line"
    done
    # The calls on short texts against the floor of their own front end and engine.
    echo
    head="| call, as a multiple of the trivial function over the same rows and arguments |"
    rule="|---|"
    for f in "${fronts[@]}"; do
        name=${f%%=*}
        head+=" ${name^^} |"
        rule+="---:|"
        [ -z "$fb4" ] || { head+=" ${name^^}, $version4 |"; rule+="---:|"; }
    done
    echo "$head"
    echo "$rule"
    for i in "${!benchmarks[@]}"; do
        IFS=';' read -r label kind kavro _ _ floor <<<"${benchmarks[$i]}"
        [[ $kavro != integerabs* && $kavro != doubleabs* ]] || continue
        [ "$kind" = short ] || [ "$i" -eq 3 ] || [[ $kavro == numinwords* ]] || continue
        floor=${floor:-0}
        line="| $label |"
        for f in "${fronts[@]}"; do
            name=${f%%=*}
            line+=" $(times_floor "$(per_call "$i" "$name" default)" "$(per_call "$floor" "$name" default)") |"
            [ -z "$fb4" ] || line+=" $(times_floor "$(fb4_call "$i" "$name")" "$(fb4_call "$floor" "$name")") |"
        done
        echo "$line"
    done
} | tee ${out:+"$out"}
