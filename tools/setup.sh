#!/usr/bin/env bash
# Installs the Debian packages kavro needs, when they are missing (Debian 12, as root), and any
# further packages named as arguments (run-tests asks for clang), without starting the Firebird
# server that one of them brings.
set -euo pipefail
packages=(cmake make g++ binutils firebird-dev firebird3.0-server-core firebird3.0-utils
          libgtest-dev libgmock-dev locales "$@")
# The tests run their own server too: the first of these that apt offers (Debian 12 has the
# first, Debian 13 only the second).
servers=(firebird3.0-server firebird4.0-server)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
offered() { apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ { exit !($2 != "(none)") }'; }

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
need_server=1
for p in "${servers[@]}"; do
    if installed "$p"; then
        need_server=0
    fi
done
[ ${#missing[@]} -gt 0 ] || [ $need_server = 1 ] || exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
if [ $need_server = 1 ]; then
    for p in "${servers[@]}"; do
        if offered "$p"; then
            missing+=("$p")
            break
        fi
    done
fi
echo "kavro: installing ${missing[*]}" >&2

# The server package would start the system's own server on port 3050: a policy-rc.d that
# refuses every start keeps it down while the packages install. One already in place is left
# as it is.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\n# kavro: no service starts while its packages install\nexit 101\n' |
        "${sudo[@]}" tee "$policy" >/dev/null
    "${sudo[@]}" chmod 755 "$policy"
    trap '"${sudo[@]}" rm -f "$policy"' EXIT
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
