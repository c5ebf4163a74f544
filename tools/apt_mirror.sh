# Sourced by the tools: the Debian archive this machine's apt uses, read from its own sources, so
# that no archive is named in kavro.
#
# apt_mirror                        the machine's: its release, its sources
# apt_mirror <codename> <file>...   the first "deb" source of that release in those files
#
# The source is the first "deb" entry for the release itself (not -security, -updates or
# -backports), in the one-line form of sources.list and sources.list.d/*.list and the deb822
# form of sources.list.d/*.sources (a stanza with "Enabled: no" is not); its first URI. Nothing
# is printed when there is none.
apt_mirror() {
    local codename files=() f
    if [ $# -gt 0 ]; then
        codename=$1
        shift
        files=("$@")
    else
        codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
        [ ! -f /etc/apt/sources.list ] || files+=(/etc/apt/sources.list)
        for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && files+=("$f")
        done
    fi
    [ -n "$codename" ] && [ ${#files[@]} -gt 0 ] || return 0
    awk -v want="$codename" '
        function norm(line) { sub(/#.*/, "", line); gsub(/\[[^]]*\]/, "", line); return line }
        function found(uri) { print uri; done = 1; exit }
        function flush() { # the deb822 stanza read so far
            if (!done && enabled != "no" && types ~ /(^| )deb( |$)/ &&
                (" " suites " ") ~ (" " want " ") && uris != "") {
                split(uris, u, " ")
                found(u[1])
            }
            types = uris = suites = enabled = ""
        }
        FNR == 1 { flush() }
        FILENAME ~ /\.sources$/ {
            line = norm($0)
            if ($0 ~ /^[ \t]*$/) flush() # a blank line ends a stanza, a comment does not
            else if (sub(/^Types:[ \t]*/, "", line)) types = line
            else if (sub(/^URIs:[ \t]*/, "", line)) uris = line
            else if (sub(/^Suites:[ \t]*/, "", line)) suites = line
            else if (sub(/^Enabled:[ \t]*/, "", line)) enabled = line
            next
        }
        {
            n = split(norm($0), w, " ")
            if (n >= 3 && w[1] == "deb" && w[3] == want) found(w[2])
        }
        END { flush() }' "${files[@]}"
}
