#!/usr/bin/env bash
# Installs the Debian packages kavro needs, when they are missing (Debian 12 or 13, as root or
# through sudo), and any further packages named as arguments (run-tests asks for clang). The
# Firebird packages are those of the version that Debian gives here. The server package, whose
# server binary the tests' own server runs, is installed without starting the system's server,
# and its service is then disabled for boot: no server of the machine's runs because of kavro,
# now or after a reboot. A server package that was installed before is left as it is.
set -euo pipefail
. "$(dirname "$0")/firebird.sh"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
updated=
update() {
    [ -n "$updated" ] || "${sudo[@]}" apt-get update -qq
    updated=1
}

# An engine of the engine project's layout (KAVRO_FIREBIRD) brings its own client, headers, isql
# and server: only the build and test tools are installed then.
if [ -n "${KAVRO_FIREBIRD:-}" ]; then
    version=$(fb_version)
    [ -n "$version" ] || exit 1
    fb_engine_plugin "$version" >/dev/null
    fb_packages=()
else
    version=$(fb_version)
    if [ -z "$version" ]; then
        update
        version=$(fb_candidate_version)
        [ -n "$version" ] || { echo "kavro: apt offers no firebird-dev here" >&2; exit 1; }
    fi
    fb_engine_plugin "$version" >/dev/null
    fb_packages=(firebird-dev "firebird$version-server-core" "firebird$version-utils"
                 "firebird$version-server")
fi

packages=(cmake make g++ binutils "${fb_packages[@]}" libgtest-dev libgmock-dev libicu-dev locales "$@")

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

# The package enabled its service for boot, both as a systemd unit and as rc?.d links; both
# helpers come with init-system-helpers, which the package depends on, and work without a
# running systemd. Upgrades of the package keep a service disabled so.
for p in "${missing[@]}"; do
    [ "$p" = "firebird$version-server" ] || continue
    service=firebird$version
    "${sudo[@]}" deb-systemd-helper disable "$service.service" >/dev/null 2>&1 || true
    "${sudo[@]}" update-rc.d "$service" disable >/dev/null 2>&1 || true
    left=$(ls /etc/rc?.d/S??"$service" /etc/systemd/system/*.wants/"$service.service" 2>/dev/null || true)
    if [ -n "$left" ]; then
        echo "kavro: $service is still enabled for boot:" $left >&2
        exit 1
    fi
    echo "kavro: $p is installed with its service $service disabled" >&2
done
