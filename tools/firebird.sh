# Sourced by the tools: which Firebird this machine runs kavro in, and where its parts are.
# The engine is the one that matches the client library of Debian's firebird-dev, since a client
# runs only its own engine's databases: Firebird 3.0 on Debian 12, 4.0 on Debian 13 (which still
# ships a 3.0 engine plugin, but no 3.0 client).

# "3.0" or "4.0" from a Debian package version such as 4.0.5.3140.ds6-17.
fb_major_minor() {
    local v=${1#*:}
    [[ $v =~ ^([0-9]+\.[0-9]+) ]] && echo "${BASH_REMATCH[1]}"
}

# The version of the installed client library, or nothing when firebird-dev is not installed.
fb_version() {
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
    4.0) echo Engine13 ;;
    *) echo "kavro: Firebird $1 is not supported" >&2; return 1 ;;
    esac
}

# The folder of a version's engine (its plugins/, intl/ and firebird.msg), or nothing when that
# engine is not installed.
fb_engine_dir() {
    local engine p
    engine=$(fb_engine_plugin "$1") || return 1
    for p in /usr/lib/*/firebird/"$1"/plugins/lib"$engine".so; do
        [ -f "$p" ] && { dirname "$(dirname "$p")"; return 0; }
    done
    return 0
}

# The isql binary of a version, or nothing. Debian 13's /usr/bin/isql-fb is a script that runs
# the newest isql with FIREBIRD set to the system's root, so the versioned binary comes first;
# Debian 12 has only the binary.
fb_isql() {
    local isql
    for isql in /usr/lib/firebird/"$1"/bin/isql-fb /usr/bin/isql-fb; do
        [ -x "$isql" ] && [ "$(head -c 4 "$isql" 2>/dev/null)" = $'\x7fELF' ] &&
            { echo "$isql"; return 0; }
    done
    return 0
}
