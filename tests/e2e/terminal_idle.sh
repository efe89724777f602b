#!/usr/bin/env bash
# An idle program sleeps: with Add Team open (a dialog with an input line and its cursor) the
# process is not woken once in 5 seconds (its context switches and CPU time stay as they were),
# and a click and keys afterwards still show at once. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

mkdir "$work/data"
app_start "$work/data"
menu M-t "Change Dir..." a
wait_for "Add Team"
sleep 0.5
pid=$(pgrep -P "$(flag pane_pid)")
# Context switches (voluntary and not) and the user and system CPU ticks of the process.
activity() {
    local switches ticks
    switches=$(awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$pid/status")
    ticks=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat")
    echo "$switches $ticks"
}
before=$(activity)
sleep 5
after=$(activity)
[[ $before == "$after" ]] || fail "the idle program woke up: switches and ticks $before, then $after"

click_at 30 9
type_text "Eagles"
wait_for "Eagles"
escape_from "Add Team"
app_quit
