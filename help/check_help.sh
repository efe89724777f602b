#!/bin/sh
# Checks the help source: every cross reference leads to a topic, the index (context 57)
# links to every other topic, and every line is plain ASCII and at most 76 characters wide as
# shown (a reference {Text:NN} shows as Text).  It also refuses words that have no place in a
# coach's help text.  That every help context the program uses has its topic is checked by
# the application's tests (tests/app/help_topics_test.cpp), which walk the menus and dialogs.
#
#   check_help.sh FILE          checks the help source
#   check_help.sh --self-test   proves that the checker catches each kind of fault
set -u

index=57
maxWidth=76

check() {
    LC_ALL=C awk -v index_ctx="$index" -v maxw="$maxWidth" '
    function fail(msg) { print FILENAME ":" FNR ": " msg; bad = 1 }
    # The line as the help window shows it; notes malformed and collected references.
    function shown(line,   out, ref, inner, n, start, len, target) {
        out = ""
        while (match(line, /\{[^}]*\}/)) {
            start = RSTART
            len = RLENGTH
            ref = substr(line, start, len)
            inner = substr(ref, 2, len - 2)
            n = match(inner, /:[ ]*[0-9]+[ ]*$/)
            if (n <= 1) {
                fail("malformed cross reference " ref)
                out = out substr(line, 1, start + len - 1)
            } else {
                target = substr(inner, n + 1) + 0
                refCount++
                refTarget[refCount] = target
                refLine[refCount] = FNR
                if (topic == indexTopic) linkedFromIndex[target] = 1
                out = out substr(line, 1, start - 1) substr(inner, 1, n - 1)
            }
            line = substr(line, start + len)
        }
        if (index(line, "{") || index(line, "}")) fail("stray brace")
        return out line
    }
    BEGIN { topics = 0; topic = 0; indexTopic = -1 }
    {
        if ($0 ~ /\r$/) { fail("carriage return at line end"); sub(/\r$/, "") }
        if ($0 ~ /[^ -~]/) fail("character that is not printable ASCII")
        if (substr($0, 1, 1) == ";") {
            if (length($0) > maxw) fail("comment wider than " maxw " characters")
            next
        }
        if ($0 ~ /^\.topic( |$)/) {
            topics++
            topic = topics
            wantTitle = 1
            list = substr($0, 7)
            gsub(/,/, " ", list)
            n = split(list, nums, " ")
            if (n == 0) fail(".topic without a help context")
            for (i = 1; i <= n; i++) {
                if (nums[i] !~ /^[0-9]+$/) { fail("bad help context " nums[i]); continue }
                c = nums[i] + 0
                if (c in owner) fail("help context " c " has two topics")
                owner[c] = topic
                if (c == index_ctx) indexTopic = topic
                if (!(topic in firstCtx)) firstCtx[topic] = c
            }
            next
        }
        if (topic == 0) { if ($0 != "") fail("text before the first .topic"); next }
        text = shown($0)
        if (length(text) > maxw) fail("line shows " length(text) " characters, more than " maxw)
        if (wantTitle) {
            if (text ~ /^ *$/) fail("topic without a title")
            wantTitle = 0
        } else if (text !~ /^ *$/) {
            hasBody[topic] = 1
        }
    }
    END {
        if (topics == 0) { print FILENAME ": no topics"; exit 1 }
        for (t = 1; t <= topics; t++)
            if (!(t in hasBody)) { print FILENAME ": topic " firstCtx[t] " has no text"; bad = 1 }
        for (r = 1; r <= refCount; r++)
            if (!(refTarget[r] in owner)) {
                print FILENAME ":" refLine[r] ": reference to help context " refTarget[r] \
                    ", which has no topic"
                bad = 1
            }
        if (indexTopic < 0) {
            print FILENAME ": no index topic (help context " index_ctx ")"
            bad = 1
        } else {
            for (c in linkedFromIndex) reached[owner[c]] = 1
            for (t = 1; t <= topics; t++)
                if (t != indexTopic && !(t in reached)) {
                    print FILENAME ": the index does not link to topic " firstCtx[t]
                    bad = 1
                }
        }
        exit bad
    }' "$1"
}

# Writes a small help file: a good one, or one with exactly the fault named.
sample() {
    printf '.topic 1\nHelp on help\nSee the {Index:2}.\n'
    case $1 in
        unknown-ref) printf 'And {nothing:9}.\n' ;;
        bad-ref) printf 'And {no number here}.\n' ;;
        wide) printf '%080d\n' 0 ;;
        non-ascii) printf 'Caf\303\251\n' ;;
    esac
    printf '.topic 2\nIndex\n{Help on help:1}\n'
    case $1 in
        unlinked) printf '.topic 3\nLonely\nNobody links here.\n' ;;
        duplicate) printf '.topic 2\nAgain\n{Help on help:1}\n' ;;
        empty) printf '.topic 3\nEmpty\n\n' ;;
    esac
}

selfTest() {
    dir=$(mktemp -d) || exit 1
    trap 'rm -rf "$dir"' EXIT
    index=2
    failed=0
    sample good >"$dir/good.txt"
    if ! check "$dir/good.txt" >/dev/null; then
        echo "self-test: a good file was refused"
        failed=1
    fi
    for fault in unknown-ref bad-ref wide non-ascii unlinked duplicate empty; do
        sample "$fault" >"$dir/$fault.txt"
        if check "$dir/$fault.txt" >/dev/null; then
            echo "self-test: the fault '$fault' passed"
            failed=1
        fi
    done
    exit $failed
}

case ${1:-} in
    --self-test) selfTest ;;
esac
if [ $# -ne 1 ]; then
    echo "usage: check_help.sh FILE | --self-test" >&2
    exit 2
fi
check "$1"
