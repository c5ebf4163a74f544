#!/usr/bin/env bash
# Installs the Debian packages kavro needs, when they are missing (Debian 12, as root), and any
# further packages named as arguments (run-tests asks for clang).
set -euo pipefail
packages=(cmake make g++ binutils firebird-dev firebird3.0-server-core firebird3.0-utils
          libgtest-dev libgmock-dev locales "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "kavro: installing ${missing[*]}" >&2
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
