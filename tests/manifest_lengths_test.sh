#!/usr/bin/env bash
# The generator's length rules on a family of one function: a layout over the input message the
# engine handles fast is refused, naming the function; one below it is written, and the short
# set declares its texts at the set's limit.
# Usage: tests/manifest_lengths_test.sh <kavro_manifest> <templates dir> <work dir>
set -euo pipefail
generator=$1
templates=$2
work=$3
rm -rf "$work"
mkdir -p "$work/manifest"
family() { # <udr field>
    cat >"$work/manifest/window.txt" <<TXT
twotexts
    args     CSTRING(32767) CHARACTER SET WIN1252 NULL, CSTRING(32767) CHARACTER SET WIN1252 NULL
    returns  CSTRING(32767) CHARACTER SET WIN1252 FREE_IT
    udr      $1
    does     A fixture.
    example  twotexts('a', 'b') => 'ab'
TXT
}
fail() { echo "manifest_lengths_test: $*" >&2; exit 1; }
# The migrations probe the module with version(): every manifest has it.
cat >"$work/manifest/frame.txt" <<TXT
version
    returns  CSTRING(255) CHARACTER SET WIN1252 FREE_IT
    does     The version text of this library build.
    example  version() => 'kavro 20090128a'
TXT

# 32000 + 760 characters: a message of 32768 bytes, in the window of slow messages.
family "32000, 760"
if said=$("$generator" write "$work/manifest" "$work/out" "$templates" 2>&1); then
    fail "a message of 32768 bytes was written"
fi
case $said in
*twotexts*"32768 bytes"*) ;;
*) fail "the refusal names neither the function nor the message: $said" ;;
esac

# 32000 + 700: 32708 bytes, written; the short set takes 1,000 of each.
family "32000, 700"
"$generator" write "$work/manifest" "$work/out" "$templates" >/dev/null ||
    fail "a message of 32708 bytes was refused"
declared() { tr -s ' \n' ' ' <"$1"; } # a script's declarations, one line however wrapped
declared "$work/out/sql/udr/kavro.sql" | grep -qF "FUNCTION twotexts (a1 VARCHAR(32000) CHARACTER \
SET WIN1252, a2 VARCHAR(700) CHARACTER SET WIN1252) RETURNS VARCHAR(32765)" ||
    fail "the full set does not keep the manifest's lengths"
declared "$work/out/sql/udr/short/kavro.sql" | grep -qF "FUNCTION twotexts (a1 VARCHAR(1000) \
CHARACTER SET WIN1252, a2 VARCHAR(700) CHARACTER SET WIN1252) RETURNS VARCHAR(1000)" ||
    fail "the short set is not cut to 1,000 bytes"
for f in kavro.sql kavro_drop.sql kavro_package.sql kavro_package_drop.sql; do
    [ -f "$work/out/sql/udr/short/$f" ] || fail "the short set has no $f"
done
echo "manifest_lengths_test: passed"
