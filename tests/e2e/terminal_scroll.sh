#!/usr/bin/env bash
# A report window scrolled a line at a time, by the wheel and a page at a time shows the report
# file's lines exactly, and the list of Select Game with 40 games scrolled by Down shows its
# games (the terminal scrolls the region of the cells that only moved and sends the rest). Each
# scrolled screen, colours and scroll bars included, is exactly the screen drawn anew at the
# same place (after a resize). Usage: terminal_scroll.sh PROGRAM SAMPLE_SEASON_DIR. Exits 77
# (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

data="$work/data"
cp -r "$2" "$data"
# 40 games: the 20 once more, in April.
for i in $(seq 1 20); do
    sed "1s/^.*\r$/4 $i 6\r/" "$(printf '%s/T001G%03d.CBG' "$data" "$i")" \
        >"$(printf '%s/T001G%03d.CBG' "$data" $((i + 20)))"
done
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

# same_as_drawn_anew WHY: the screen, once settled, is the one a full repaint shows.
width_is() { [[ $(flag pane_width) == "$1" ]]; }
same_as_drawn_anew() {
    settled_frame "$work/scrolled"
    tm resize-window -t "=$pane:" -x 81 -y 25
    wait_until "the pane did not grow" width_is 81
    tm resize-window -t "=$pane:" -x 80 -y 25
    wait_for_frame "$work/scrolled" "$1"
}
for _ in $(seq 9); do keys Down; done  # the thumb moves on the way
scrolled_to 28
same_as_drawn_anew "the scrolled report window is not what a repaint shows"

# Select Game: twelve Downs focus the 13th game, and the list shows the 7th to the 13th; seven
# Ups scroll it back a row and seven Downs down again.
menu M-r "Close Report" c
wait_gone "Team Season Games Report"
menu M-g "Select..." s
wait_for "Select game:"
mapfile -t games < <(screen | sed -n 9,15p | cut -c 10-55)
for _ in $(seq 12); do keys Down; done
top_is() { [[ $(screen | sed -n 9p | cut -c 10-55) == "$1" ]]; }
wait_until "the list did not scroll to its 7th game" top_is "${games[6]}"
for _ in $(seq 7); do keys Up; done
wait_until "the list did not scroll back to its 6th game" top_is "${games[5]}"
for _ in $(seq 7); do keys Down; done
wait_until "the list did not scroll to its 7th game again" top_is "${games[6]}"
same_as_drawn_anew "the scrolled list is not what a repaint shows"
keys Escape
wait_gone "Select game:"
app_quit
