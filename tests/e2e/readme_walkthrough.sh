#!/usr/bin/env bash
# The README's walk-throughs key by key, as written there: "Try it on the sample season" on a
# copy of the sample (with no printer set up: no COURTBOOK_PRINTER and no spooler on the
# PATH), then "A first session, step by step" in an empty folder. Each step's screen is
# checked. Usage: readme_walkthrough.sh PROGRAM SAMPLE_SEASON_DIR. Exits 77 (skipped) when
# tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

eagles="$work/eagles"
cp -r "$2" "$eagles"
mkdir "$work/nobin"
no_printer=(COURTBOOK_PRINTER= "PATH=$work/nobin")
app_start "$eagles" tmux-256color "${no_printer[@]}"

# The highlighted entry of a list that has the focus: the cursor sits on its line.
cursor_line() { screen | sed -n "$(($(flag cursor_y) + 1))p"; }
cursor_on() { grep -qF -- "$1" <<<"$(cursor_line)"; }
expect_cursor_on() { wait_until "the cursor is not on \"$1\"" cursor_on "$1"; }

# The folder's one team is open at start: the status line shows it.
wait_for "Team: Central Eagles"

# 1. Team > Select (Alt-T, S): the dialog opens on its list; Enter takes the Central Eagles.
menu M-t "Change Dir..." s
wait_for "Select team:"
expect_cursor_on "Central Eagles"
keys Enter
wait_for "Team: Central Eagles"
wait_gone "Select team:"

# 2. Game > Select (Alt-G, S): the list has the focus; Down to the second game, Enter.
menu M-g "Remove..." s
wait_for "Select game:"
second=$(sed -n 2p "$eagles/T001G002.CBG" | tr -d '\r')
keys Down
expect_cursor_on "$second"
keys Enter
wait_for "Game: $second"

# 3. Report > Team Game: Space ticks Screen, Down, Space unticks Printer, Alt-O; the rating
# weights follow, Alt-O takes them; the report opens in a window, Alt-R, C closes it.
menu M-r "Close Report" g
wait_for "Game Report Options"
wait_for "[ ] Screen"
wait_for "[X] Printer"
keys Space
wait_for "[X] Screen"
keys Down Space
wait_for "[ ] Printer"
keys M-o
wait_for "Enter Rating Values"
keys M-o
wait_for "═ Game Report ═"
wait_for -E "Central Eagles [0-9]+ -- $second [0-9]+"
keys PageDown
wait_gone -E "Central Eagles [0-9]+ -- $second [0-9]+"
menu M-r "Close Report" c
wait_gone "═ Game Report ═"

# What Printer left ticked does with no printer set up (the options as stored last: Screen
# off again, Printer on again).
menu M-r "Close Report" g
wait_for "Game Report Options"
keys Space Down Space
wait_for "[ ] Screen"
wait_for "[X] Printer"
keys M-o
wait_for "Enter Rating Values"
keys M-o
answer "Unable to print report.  Check the printer."
shows "═ Game Report ═" && fail "a report window for a report sent to the printer only"

# 4. Team Season Games: Screen on, Printer off, Tab to Games and the arrows to Select...;
# the marking list opens on the games: Ins marks, Enter is OK; the rating weights, Alt-O.
menu M-r "Close Report" s
wait_for "Team Season Games Report Options"
keys Space Down Space
wait_for "[X] Screen"
wait_for "[ ] Printer"
keys Tab Down Down Down Down
wait_for "(•) Select..."
keys M-o
wait_for "Select games:"
first=$(sed -n 2p "$eagles/T001G001.CBG" | tr -d '\r')
third=$(sed -n 2p "$eagles/T001G003.CBG" | tr -d '\r')
shows -E "$first +(HOME|AWAY)" || fail "the marking list cuts off HOME/AWAY"
# The first and the second game marked: the report covers those two.
keys Insert Down Insert Enter
wait_for "Enter Rating Values"
keys M-o
wait_for "═ Team Season Games Report ═"
wait_for "$first"
wait_for "$second"
shows "$third" && fail "a game that was not marked is reported"
menu M-r "Close Report" c
wait_gone "═ Team Season Games Report ═"

# Team Season Players, reached with the arrows (it shares S; the menu opens on Close Report,
# the item used last): Printer off, File... ticked with F; the file name dialog takes the
# typed name at once.
menu M-r "Close Report" Up Up Up Enter
wait_for "Team Season Players Report Options"
keys Down Space f
wait_for "[ ] Printer"
wait_for "[X] File..."
keys M-o
wait_for "Report File Name"
type_text players.txt
keys Enter
wait_for "Enter Rating Values"
keys M-o
wait_gone "Enter Rating Values"
wait_until "no report file players.txt" test -s "$eagles/players.txt"

# Player Season: Alt-R, P, a player and Enter, then the options as before.
menu M-r "Close Report" p
wait_for "Player Season Report"
keys Down
keys Enter
wait_for "Player Season Report Options"
keys Space Down Space
wait_for "[ ] Printer"
keys M-o
wait_for "Enter Rating Values"
keys M-o
wait_for "═ Player Season Report ═"
app_quit

# A first session, step by step, in an empty folder.
first_session="$work/first"
mkdir "$first_session"
app_start -s first "$first_session" tmux-256color "${no_printer[@]}"

# 1. Team > Add: type the name, Enter.
menu M-t "Change Dir..." a
wait_for "Add Team"
type_text "Lakeside Lions"
keys Enter
wait_for "Team: Lakeside Lions"

# 2. Player > Add: the last name, Shift-Tab to First Name, Enter; Esc when done.
menu M-p "Edit Name..." a
for player in "Jones Mike" "Adams Bob"; do
    read -r last first <<<"$player"
    wait_for "Add Player to Roster"
    type_text "$last"
    keys BTab
    type_text "$first"
    wait_for "$first"
    keys Enter
    wait_gone "$first"
done
escape_from "Add Player to Roster"

# 3. Game > Add: the date, Enter; Home/Away, Enter; the type (N), Enter; the opponent, Enter;
# Enter on OK. The dialog comes back for the next game; Esc.
menu M-g "Remove..." a
wait_for "Add Game to Schedule"
type_text 11/18/05
keys Enter Enter n Enter
wait_for "(•) Nonconference"
type_text Hawks
keys Enter Enter
wait_for "Game: Hawks"
wait_gone -E "Opponent: +Hawks"
escape_from "Add Game to Schedule"

# 4. Enter > Game Score: each number and Enter (from the last field to OK), Enter on OK. All
# twelve are stored (see the game file's score line at the end).
menu M-e "By Team..." g
wait_for "Enter Game Score"
for n in 14 12 16 14 12 16 18 10 0 0 60 52; do
    type_text $n
    keys Enter
done
wait_for -E "Hawks +12 +14 +16 +10 +0 +52"
keys Enter
wait_gone "Enter Game Score"

# 5. Opponent Stats: each number and Enter, Enter on OK. By Team the same way for each player.
menu M-e "By Team..." o
wait_for "Opponent: Hawks"
for n in 12 4 40 18 10 4 8 20 14 11 3 5 4; do
    type_text $n
    keys Enter
done
keys Enter
wait_gone "Enter Opponent Stats"
menu M-e "By Team..." t
for player in "Adams, Bob:4 5 2 12 8 6 4 3 7 2 5 2 3 1 1 10" \
    "Jones, Mike:4 6 3 15 10 7 5 2 9 3 4 1 2 0 0 12"; do
    wait_for "Player: ${player%%:*}"
    for n in ${player#*:}; do
        type_text "$n"
        keys Enter
    done
    keys Enter
    wait_gone "Player: ${player%%:*}"
done

# 6. Report > Team Game to a file: File... ticked, Alt-O, the rating weights, the file name.
menu M-r "Close Report" g
wait_for "Game Report Options"
keys Down Space f
wait_for "[X] File..."
keys M-o
wait_for "Report File Name"
type_text hawks.txt
keys Enter
wait_for "Enter Rating Values"
keys M-o
wait_gone "Enter Rating Values"
wait_until "no report file hawks.txt" test -s "$first_session/hawks.txt"
app_quit

grep -qF "Lakeside Lions 60 -- Hawks 52" "$first_session/hawks.txt" || fail "the report heading"
expect_file "$first_session/TEAM001.CBT" \
    "Lakeside Lions" \
    Adams Bob "1 1" \
    Jones Mike "1 1"
game=$(tr -d '\r' <"$first_session/T001G001.CBG")
[[ $game == *$'11 18 5\nHawks\n1 1\n14 12 16 14 12 16 18 10 0 0 60 52 \n12 4 40 18 10 4 8 20 14 11 3 5 4\n'* ]] ||
    fail "the game's score and opponent lines: $game"
[[ $game == *$'Adams\nBob\n1 1\n4 5 2 12 8 6 4 3 7 2 5 2 3 1 1 10\n'* ]] || fail "Adams' line"
[[ $game == *$'Jones\nMike\n1 1\n4 6 3 15 10 7 5 2 9 3 4 1 2 0 0 12'* ]] || fail "Jones' line"
echo "readme_walkthrough: passed"
