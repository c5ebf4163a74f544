#!/usr/bin/env bash
# Installs the Debian packages kavro needs, when they are missing (Debian 12 or 13, as root or
# through sudo). The Firebird packages are those of the version that Debian gives here.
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
          "firebird$version-utils" libgtest-dev libgmock-dev locales)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "kavro: installing ${missing[*]}" >&2
    update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi
