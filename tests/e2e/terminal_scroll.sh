#!/usr/bin/env bash
# A report window scrolled a line at a time, by the wheel and a page at a time shows the report
# file's lines exactly (the terminal moves the window's cells it holds and then sends what
# changed). Usage: terminal_scroll.sh PROGRAM SAMPLE_SEASON_DIR. Exits 77 (skipped) when tmux is
# not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

data="$work/data"
cp -r "$2" "$data"
app_start "$data"
open_first_team "Central Eagles"

# Team Season Games to the screen and to a file.
menu M-r "Close Report" Down Enter
wait_for "Team Season Games Report Options"
keys s p f
wait_for "[X] File..."
keys BTab BTab Enter
wait_for "Report File Name"
type_text tsg.txt
keys Enter
wait_for "Enter Rating Values"
keys M-o
wait_for "═ Team Season Games Report ═"
report=$data/tsg.txt

# window_at DY: the window shows the file from line DY + 1.
window_at() { (expect_window "$report" 0 "$1") >/dev/null; }
scrolled_to() { wait_until "the window never showed line $(($1 + 1)) on top" window_at "$1"; }

scrolled_to 0
keys Down
scrolled_to 1
keys Down Down Down Up
scrolled_to 3
mouse 65 40 10 M  # the wheel, three lines a notch
scrolled_to 6
mouse 64 40 10 M
mouse 64 40 10 M
scrolled_to 0
keys PageDown
scrolled_to 20
keys Up
scrolled_to 19
app_quit
