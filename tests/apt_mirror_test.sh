#!/usr/bin/env bash
# Which Debian archive tools/apt_mirror.sh reads from apt sources, for the forms apt knows: the
# one-line form with options and comments, and deb822 stanzas with comments, several URIs and
# suites, source-only and disabled stanzas, the release's -security and -updates suites.
# Usage: tests/apt_mirror_test.sh <scratch dir>
set -euo pipefail
. "$(dirname "$0")/../tools/apt_mirror.sh"
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"

cat >main.sources <<'SOURCES'
Types: deb-src
URIs: http://source-only.example/debian
Suites: bookworm
Components: main

Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://security.example/debian-security
Suites: bookworm-security
Components: main

Types: deb deb-src
# http://a-comment.example/debian
URIs: http://first.example/debian http://second.example/debian
Suites: bookworm-updates bookworm
Components: main
SOURCES
printf 'Types: deb\nURIs: http://trixie.example/debian\nSuites: trixie\n' >last-stanza.sources
cat >one-line.list <<'LIST'
# deb http://commented.example/debian bookworm main
deb http://updates.example/debian bookworm-updates main
deb [arch=amd64 signed-by=/usr/share/keyrings/x.gpg] http://options.example/debian bookworm main
LIST
printf 'deb-src http://src.example/debian bookworm main\n' >source-only.list

failed=0
# <expected archive> <codename> <files...>
while read -r expected codename files; do
    # shellcheck disable=SC2086
    got=$(apt_mirror "$codename" $files)
    if [ "$got" != "${expected#-}" ]; then
        echo "FAILED: $codename in $files gives '$got', not '${expected#-}'" >&2
        failed=1
    fi
done <<'CASES'
http://first.example/debian          bookworm main.sources
http://options.example/debian        bookworm one-line.list
http://options.example/debian        bookworm source-only.list one-line.list main.sources
http://first.example/debian          bookworm main.sources one-line.list
http://trixie.example/debian         trixie   main.sources last-stanza.sources
http://trixie.example/debian         trixie   last-stanza.sources one-line.list
-                                    trixie   main.sources one-line.list
-                                    bookworm source-only.list
-                                    bookworm-security one-line.list
CASES
exit $failed
