# Sourced by the tools: which Firebird this machine runs kavro in, and where its parts are.
# By default the engine is the one that matches the client library of Debian's firebird-dev,
# since a client runs only its own engine's databases: Firebird 3.0 on Debian 12, 4.0 on Debian 13
# (which still ships a 3.0 engine plugin, but no 3.0 client). KAVRO_FIREBIRD names an engine
# installed in the engine project's own layout instead (/opt/firebird: bin/isql, lib/, plugins/,
# intl/, include/firebird/, firebird.msg), whatever Debian has.

# "3.0" or "4.0" from a Debian package version such as 4.0.5.3140.ds6-17.
fb_major_minor() {
    local v=${1#*:}
    [[ $v =~ ^([0-9]+\.[0-9]+) ]] && echo "${BASH_REMATCH[1]}"
}

# "5.0" from the FB_API_VER (50) of an ibase.h, or nothing.
fb_api_version() { # <ibase.h>
    local v
    v=$(sed -n 's/^#define[ \t]*FB_API_VER[ \t]*\([0-9]\)\([0-9]\)\b.*/\1.\2/p' "$1" 2>/dev/null | head -n 1)
    [ -z "$v" ] || echo "$v"
}

# The version of the engine the tools use, or nothing when there is none: the folder's that
# KAVRO_FIREBIRD names (from its include/firebird/ibase.h), else that of firebird-dev.
fb_version() {
    if [ -n "${KAVRO_FIREBIRD:-}" ]; then
        local h
        for h in "$KAVRO_FIREBIRD/include/firebird/ibase.h" "$KAVRO_FIREBIRD/include/ibase.h"; do
            [ -f "$h" ] && fb_api_version "$h" && return 0
        done
        echo "kavro: KAVRO_FIREBIRD=$KAVRO_FIREBIRD has no include/firebird/ibase.h with FB_API_VER" >&2
        return 0
    fi
    local v
    v=$(dpkg-query -W -f='${Status} ${Version}' firebird-dev 2>/dev/null) || return 0
    [[ $v == 'install ok installed '* ]] && fb_major_minor "${v##* }"
    return 0
}

# The version that apt would install (needs the package lists).
fb_candidate_version() {
    fb_major_minor "$(apt-cache policy firebird-dev 2>/dev/null | awk '/Candidate:/ { print $2 }')"
}

# The engine plugin of a version, as firebird.conf's Providers names it.
fb_engine_plugin() {
    case $1 in
    3.0) echo Engine12 ;;
    4.0 | 5.0) echo Engine13 ;;
    6.0) echo Engine14 ;;
    *) echo "kavro: Firebird $1 is not supported" >&2; return 1 ;;
    esac
}

# The engine's folder of a version: the one with plugins/, intl/ and firebird.msg. With
# KAVRO_FIREBIRD that folder itself; else Debian's /usr/lib/<triplet>/firebird/<version>, found
# by its engine plugin. Nothing when the engine is not installed.
fb_engine_dir() { # <version>
    local engine p
    engine=$(fb_engine_plugin "$1") || return 1
    if [ -n "${KAVRO_FIREBIRD:-}" ]; then
        [ -f "$KAVRO_FIREBIRD/plugins/lib$engine.so" ] && (cd "$KAVRO_FIREBIRD" && pwd)
        return 0
    fi
    for p in /usr/lib/*/firebird/"$1"/plugins/lib"$engine".so; do
        [ -f "$p" ] && dirname "$(dirname "$p")" && return 0
    done
    return 0
}

# The isql binary of a version's engine (not a wrapper script), or nothing. Debian 13's
# /usr/bin/isql-fb is a script that runs the newest isql with FIREBIRD set to the system's root,
# so the versioned binary is taken there; Debian 12 has only the binary.
fb_isql() { # <version>
    local c
    local candidates=("/usr/lib/firebird/$1/bin/isql-fb" /usr/bin/isql-fb)
    [ -z "${KAVRO_FIREBIRD:-}" ] || candidates=("$KAVRO_FIREBIRD/bin/isql")
    for c in "${candidates[@]}"; do
        if [ -x "$c" ] && [ "$(head -c 4 "$c" 2>/dev/null)" = $'\x7fELF' ]; then
            echo "$c"
            return 0
        fi
    done
    return 0
}
