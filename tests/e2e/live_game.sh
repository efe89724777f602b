#!/usr/bin/env bash
# A live game in a real 80x25 terminal: the starting five and a quarter of plays, the second
# quarter, the Team Game report to the screen at halftime, Live Game resumed, the second half
# and the final, Alt-X from the live view. Exits 77 (skipped) when tmux is not installed.
#   live_game.sh COURTBOOK LIVE_LOG_PROBE FIXTURES
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
probe=$(realpath -- "$2")

data="$work/data"
mkdir "$data"
cp "$3/empty/TEAM001.CBT" "$3/empty/T001G001.CBG" "$data/"
game="$data/T001G001.CBG"

app_start "$data" tmux-256color "COURTBOOK_PRINTER=$work/printer.out"
if shows "Team: NONE"; then open_first_team Wildcats; fi
menu M-g "Remove..." s
wait_for "Select Game"
keys Enter
wait_for "Game: Central"

# Enter > Live Game: a game with nothing entered opens at once on the command line.
menu M-e "By Team..." l
wait_for "Period 1st"
play() {
    type_text "$1"
    keys Enter
}
play "num ada 10"
wait_for "Adams, Al wears 10."
play "in 10 bak cla dav eva"
wait_for "*    Evans, Ed"
quarter() {
    play "10 2"
    play "o 3"
    play "bak 1"
    play "cla or"
    play "cla 2 a"
    play "o 2"
    play "dav dr"
    play "dav 1 1"
    play "o t"
    play "eva s"
    play "10 3 f"
    play "end"
}
quarter
wait_for "Period 2nd"
wait_for -E "^ Wildcats +10 +0 +0 +0 +0 +10$"
play "out eva in fos"
quarter
wait_for "Period 3rd"
wait_for -E "^ Central +5 +5 +0 +0 +0 +10$"

# Halftime: Esc leaves the live view; the Team Game report shows the game as it stands.
keys Escape
wait_gone "Period 3rd"
menu M-r "Close Report" g
wait_for "Game Report Options"
keys s
wait_for "[X] Screen"
keys M-o
wait_for "Enter Rating Values"
keys M-o
wait_for "Wildcats 20 -- Central 10"
menu M-r "Close Report" c
wait_gone "Wildcats 20 -- Central 10"

# Resumed: the plays are where they were; the second half and the final.
menu M-e "By Team..." l
wait_for "Period 3rd"
wait_for -E "^ +26 2nd +20-10 +End of 2nd"
quarter
quarter
wait_for "Period OT"
wait_for -E "^ Wildcats +10 +10 +10 +10 +0 +40$"
# Alt-X leaves the program from the live view.
app_quit

[[ $(sed -n 4p "$game" | tr -d '\r') == "10 5 10 5 10 5 10 5 0 0 40 20 " ]] ||
    fail "the game file's score: $(sed -n 4p "$game")"
[[ $("$probe" "$game" | sed -n 's/^box //p') == same ]] ||
    fail "the game file does not hold the box score of its log"
echo "live_game: passed"
