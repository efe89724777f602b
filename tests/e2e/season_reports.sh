#!/usr/bin/env bash
# The three season reports of the sample season sent to files, in a real 80x25 terminal (a
# tmux pane): Team, Select; then Report > Team Season Games, Team Season Players and Player
# Season, each with the File destination instead of the printer, the rating weights accepted;
# the files and the saved options checked, then Alt-X. Usage: season_reports.sh PROGRAM
# SAMPLE_SEASON_DIR. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

cp -r "$2" "$work/data"
# Waits until the report file exists and holds every given text.
wait_file() {
    local file=$work/data/$1 text
    shift
    wait_until "no report file ${file##*/}" test -s "$file"
    for text in "$@"; do
        wait_until "$file does not hold \"$text\"" grep -qF -- "$text" "$file"
    done
}
# In an options dialog that has just opened (the focus on Screen): Printer off, File on, OK;
# then the file name and the rating weights dialog's OK.
to_file() {
    keys Down Space Down Space BTab BTab Enter
    wait_for "Report File Name"
    type_text "$1"
    keys Enter
    wait_for "Enter Rating Values"
    keys BTab BTab Enter
    wait_gone "Enter Rating Values"
}

app_start "$work/data"
wait_for "COURTBOOK"

open_first_team "Central Eagles"

menu M-r "Team Season Players..." s
wait_for "Team Season Games Report Options"
to_file tsg.txt
wait_file tsg.txt "Central Eagles" "Team Season Report:  All Games" "Team Totals" \
    "Opponent Averages" "Abbreviation Key:"

keys M-r
wait_for "Team Season Players..."
keys Down Enter
wait_for "Team Season Players Report Options"
to_file tsp.txt
wait_file tsp.txt "Central Eagles" "Team Season Report:  All Games" "Anderson, Marcus" \
    "Miller, Jake" "Team Averages"

menu M-r "Team Season Players..." p
wait_for "Select player:"
keys Enter
wait_for "Player Season Report Options"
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
compgen -G "$work/data/TMP*" >/dev/null && fail "a temporary report file is left"

app_quit
echo "passed"
