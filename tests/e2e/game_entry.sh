#!/usr/bin/env bash
# A whole game entered through the keyboard on a team of three players and one fresh game:
# Team > Select, Game > Select, Enter > Game Score, Enter > Opponent Stats (a refused entry
# corrected in place), Enter > By Team (OK, Skip, OK, then the points warning). After Alt-X the
# game file and the team file hold exactly the bytes of their formats. Exits 77 (skipped)
# when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

data="$work/data"
mkdir "$data"
zeros16="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
printf '%s\r\n' Wildcats Adams Bob "1 0" Baker "" "1 0" Jones Mike "1 0" >"$data/TEAM001.CBT"
printf '%s\r\n' "1 15 94" Hawks "1 0" "0 0 0 0 0 0 0 0 0 0 0 0" "0 0 0 0 0 0 0 0 0 0 0 0 0" \
    Adams Bob "1 0" "$zeros16" Baker "" "1 0" "$zeros16" Jones Mike "1 0" "$zeros16" \
    >"$data/T001G001.CBG"

app_start "$data" tmux-256color "COURTBOOK_PRINTER=$work/printer.out"

# Both pickers open with the focus on OK: Enter takes the first entry.
menu M-t "Change Dir..." s
wait_for "Select team:"
keys Enter
wait_for "Team: Wildcats"
menu M-g "Remove..." s
wait_for "Jan 15  Hawks"
keys Enter
wait_for "Game: Hawks"

# Game score: team and opponent quarter by quarter, overtime, then the two finals. Enter
# moves from the last field to OK, and the next Enter presses it.
menu M-e "By Team..." g
wait_for "Enter Game Score"
fill 14 12 16 14 12 16 18 10 0 0 60 52
wait_for -E "Hawks +12 +14 +16 +10 +0 +52"
keys Enter Enter
wait_gone "Enter Game Score"

# Opponent statistics: 4 three-pointers made of 3 attempted is refused, the focus goes back
# to the attempts, which take the corrected count; the dialog has no default button.
menu M-e "By Team..." o
wait_for "Opponent: Hawks"
fill 3 4 40 18 10 4 8 20 14 11 3 5 4
wait_for "Games Lost:  4"
keys M-o
answer "larger than the number of shots taken."
type_text 12
wait_for "3 Point Attempts:  12"
keys M-o
wait_gone "Enter Opponent Stats"

# By Team walks the roster: Adams stored, Baker skipped, Jones stored; their 50 points fall
# short of the team's 60.
menu M-e "By Team..." t
wait_for "Player: Adams, Bob"
fill 4 5 2 12 8 6 4 3 7 2 5 2 3 1 1 10
wait_for "Points Against:  10"
keys M-o
wait_for "Player: Baker, "
keys M-s
wait_for "Player: Jones, Mike"
fill 4 6 3 15 7 7 3 2 9 3 4 1 2 0 0 12
wait_for "Points Against:  12"
keys M-o
answer "players is less than the team score."
wait_gone "Enter Stats by Team"

app_quit

expect_file "$data/T001G001.CBG" \
    "1 15 94" Hawks "1 0" \
    "14 12 16 14 12 16 18 10 0 0 60 52 " \
    "12 4 40 18 10 4 8 20 14 11 3 5 4" \
    Adams Bob "1 1" "4 5 2 12 8 6 4 3 7 2 5 2 3 1 1 10" \
    Baker "" "1 0" "$zeros16" \
    Jones Mike "1 1" "4 6 3 15 7 7 3 2 9 3 4 1 2 0 0 12"
expect_file "$data/TEAM001.CBT" Wildcats Adams Bob "1 1" Baker "" "1 0" Jones Mike "1 1"
echo "game_entry: passed"
