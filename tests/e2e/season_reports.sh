#!/usr/bin/env bash
# The three season reports of the sample season sent to files, in a real 80x25 terminal (a
# tmux pane): Team, Select; then Report > Team Season Games, Team Season Players and Player
# Season, each with the File destination instead of the printer, the rating weights accepted;
# the files and the saved options checked, then Alt-X. Usage: season_reports.sh PROGRAM
# SAMPLE_SEASON_DIR. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
program=$1
season=$2
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
socket="$work/tmux.sock"
cp -r "$season" "$work/data"
cleanup() {
    tmux -S "$socket" kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

tm() { tmux -S "$socket" "$@"; }
screen() { tm capture-pane -p -t app; }
fail() {
    echo "FAILED: $1"
    echo "--- screen:"
    screen || true
    exit 1
}
# Waits up to 10 s until the screen shows (or, with "not", stops showing) a text.
wait_for() {
    local want=$1 text=$2
    for _ in $(seq 100); do
        if screen | grep -qF -- "$text"; then
            [[ $want == shows ]] && return 0
        else
            [[ $want == not ]] && return 0
        fi
        sleep 0.1
    done
    fail "the screen $want \"$text\""
}
# Waits up to 10 s until the file exists and holds every given text.
wait_file() {
    local file=$work/data/$1
    shift
    for _ in $(seq 100); do
        [[ -s $file ]] && break
        sleep 0.1
    done
    [[ -s $file ]] || fail "no report file $1"
    for text in "$@"; do
        grep -qF -- "$text" "$file" || fail "$file does not hold \"$text\""
    done
}
# In an options dialog that has just opened (the focus on Screen): Printer off, File on, OK;
# then the file name and the rating weights dialog's OK.
to_file() {
    tm send-keys -t app Down Space Down Space BTab BTab Enter
    wait_for shows "Report File Name"
    tm send-keys -t app -l "$1"
    tm send-keys -t app Enter
    wait_for shows "Enter Rating Values"
    tm send-keys -t app BTab BTab Enter
    wait_for not "Enter Rating Values"
}

tm -f /dev/null new-session -d -s app -x 80 -y 25 \
    "cd '$work/data' && LANG=C.UTF-8 '$program'; echo \$? > '$work/status'; sleep 60"
wait_for shows "COURTBOOK"

tm send-keys -t app M-t
wait_for shows "Change Dir..."
tm send-keys -t app s
wait_for shows "Central Eagles"
tm send-keys -t app Enter
wait_for shows "Team: Central Eagles"

tm send-keys -t app M-r
wait_for shows "Team Season Players..."
tm send-keys -t app s
wait_for shows "Team Season Games Report Options"
to_file tsg.txt
wait_file tsg.txt "Central Eagles" "Team Season Report:  All Games" "Team Totals" \
    "Opponent Averages" "Abbreviation Key:"

tm send-keys -t app M-r
wait_for shows "Team Season Players..."
tm send-keys -t app Down Enter
wait_for shows "Team Season Players Report Options"
to_file tsp.txt
wait_file tsp.txt "Central Eagles" "Team Season Report:  All Games" "Anderson, Marcus" \
    "Miller, Jake" "Team Averages"

tm send-keys -t app M-r
wait_for shows "Team Season Players..."
tm send-keys -t app p
wait_for shows "Select player:"
tm send-keys -t app Enter
wait_for shows "Player Season Report Options"
to_file ps.txt
wait_file ps.txt "Central Eagles" "Player Season Report:  All Games" \
    "Player name:  Anderson, Marcus" "Averages:"

# Each report's options were saved in the start-up directory: File chosen, Printer not.
settings=$work/data/CBOPTS.RPT
[[ -f $settings ]] || fail "no CBOPTS.RPT"
for line in 2 3 4; do
    sed -n "${line}p" "$settings" | grep -q "^0 0 1 0 " || fail "line $line of CBOPTS.RPT"
done
# No temporary report file is left behind.
ls "$work/data" | grep -q '^TMP' && fail "a temporary report file is left"

tm send-keys -t app M-x
for _ in $(seq 100); do
    [[ -s "$work/status" ]] && break
    sleep 0.1
done
[[ -s "$work/status" ]] || fail "courtbook did not end after Alt-X"
[[ $(cat "$work/status") == 0 ]] || fail "exit status $(cat "$work/status")"
echo "passed"
