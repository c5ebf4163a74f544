#!/usr/bin/env bash
# Installs the Debian packages kavro needs, when they are missing (Debian 12 or 13, as root or
# through sudo), and any further packages named as arguments (run-tests asks for clang). The
# Firebird packages are those of the version that Debian gives here; the server package that the
# tests' own server needs is installed without starting the system's server.
set -euo pipefail
. "$(dirname "$0")/firebird.sh"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
updated=
update() {
    [ -n "$updated" ] || "${sudo[@]}" apt-get update -qq
    updated=1
}

version=$(fb_version)
if [ -z "$version" ]; then
    update
    version=$(fb_candidate_version)
    [ -n "$version" ] || { echo "kavro: apt offers no firebird-dev here" >&2; exit 1; }
fi
fb_engine_plugin "$version" >/dev/null

packages=(cmake make g++ binutils firebird-dev "firebird$version-server-core"
          "firebird$version-utils" "firebird$version-server" libgtest-dev libgmock-dev libicu-dev locales
          "$@")

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0
echo "kavro: installing ${missing[*]}" >&2
update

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
