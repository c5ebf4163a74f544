#!/usr/bin/env bash
# Writes sql/kavro.sql (every family's declarations) and sql/kavro_drop.sql from sql/families/.
# With --check, writes nothing and fails when either file is not up to date.
set -euo pipefail
cd "$(dirname "$0")/../sql"

all() {
    cat <<'HEAD'
-- kavro: declares every function of the library in the current database.
--
--   isql-fb -i kavro.sql <database>
--
-- Rules that hold for every declaration:
-- * Names: a function is declared under its entry-point name. Where that name is a reserved
--   word or the name of a built-in function of the engine (LEFT, UPPER, REPLACE, PI, ...), it
--   is declared as KV_<name> instead (KV_LEFT, KV_UPPER), so that no built-in is ever shadowed.
-- * NULL: every argument that the library tests is declared with the keyword NULL, so an SQL
--   NULL reaches the function as NULL; the functions answer NULL for it unless their family
--   says otherwise. Results come from the engine's allocator and are FREE_IT.
-- * Character sets: the library works on single-byte Windows-1252 text, so text arguments and
--   results are declared CHARACTER SET WIN1252 (the Cyrillic functions WIN1251). The engine
--   converts between that and the database's and client's character sets: in a UTF8 database
--   'ä' reaches a function as one byte and its result returns to the client as UTF-8. Functions
--   that treat text as raw bytes say so in their family's script. No argument that a function
--   reads is declared NONE or OCTETS, which would hand it a literal in the client's bytes: no
--   answer depends on the connection's character set.
-- * Lengths: a declared CSTRING length covers the longest result the function can give.
-- * Rights: the engine lets only the owner and administrators call a function until EXECUTE is
--   granted; every function here is granted to PUBLIC at the end (remove those lines, or
--   REVOKE, to choose who may call what).
--
-- The file reader blob_load is not declared here: see extra/blob_load.sql for what
-- declaring it grants.

SET AUTODDL OFF;
HEAD
    for f in families/*.sql; do
        printf '\n-- ==== %s\n\n' "$(basename "$f")"
        cat "$f"
    done
    printf '\nCOMMIT;\n\n-- ==== rights\n\n'
    names | awk '{ print "GRANT EXECUTE ON FUNCTION " $0 " TO PUBLIC;" }'
    printf '\nCOMMIT;\n'
}

names() {
    cat families/*.sql |
        grep -ioE '^[[:space:]]*DECLARE[[:space:]]+EXTERNAL[[:space:]]+FUNCTION[[:space:]]+[A-Za-z0-9_$"]+' |
        awk '{ print $NF }'
}

drop() {
    printf -- '-- kavro: drops every function that kavro.sql declares.\n\nSET AUTODDL OFF;\n\n'
    names | awk '{ print "DROP EXTERNAL FUNCTION " $0 ";" }'
    printf '\nCOMMIT;\n'
}

if [ "${1:-}" = --check ]; then
    diff -u kavro.sql <(all) && diff -u kavro_drop.sql <(drop) || {
        echo "sql/kavro.sql or sql/kavro_drop.sql is out of date: run tools/gen-sql.sh" >&2
        exit 1
    }
else
    all >kavro.sql
    drop >kavro_drop.sql
fi
