#!/usr/bin/env bash
# A team set up from an empty directory through the keyboard alone: Team > Add, two players,
# two games (one home conference game, one away tournament game), then a third player who is
# carried into both game files. After Alt-X the team file and the game files hold exactly the
# bytes of their formats, with CR LF line ends. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

data="$work/data"
mkdir "$data"
app_start "$data" tmux-256color "COURTBOOK_PRINTER=$work/printer.out"
wait_for "Team: NONE"

# Team > Add: the dialog opens on its name line.
menu M-t "Change Dir..." a
wait_for "Add Team"
type_text "Wildcats"
keys Enter
wait_for "Team: Wildcats"
wait_gone "Add Team"

# Player > Add: the last name comes first in the Tab order, the first name (shown above it)
# last. The dialog comes back empty after each player; Esc ends the command.
add_player() {
    local last=$1 first=${2:-}
    type_text "$last"
    if [[ -n $first ]]; then
        keys Tab Tab Tab
        type_text "$first"
    fi
    wait_for "$last"
    keys Enter
    wait_gone "$last"
}
menu M-p "Edit Name..." a
wait_for "Add Player to Roster"
add_player Jones Mike
add_player Adams Bob
escape_from "Add Player to Roster"

# Game > Add: date, location, game type, then OK and Cancel, the opponent last. The dialog
# has no default button: Alt+O ends it.
add_game() {
    local date=$1 opponent=$2 location_downs=$3 type_downs=$4
    type_text "$date"
    keys Tab
    for ((i = 0; i < location_downs; i++)); do keys Down; done
    keys Tab
    for ((i = 0; i < type_downs; i++)); do keys Down; done
    keys Tab Tab Tab
    type_text "$opponent"
    wait_for "$opponent"
    keys M-o
    wait_for "Game: $opponent"
    wait_gone -E "Opponent: +$opponent"
}
menu M-g "Remove..." a
wait_for "Add Game to Schedule"
add_game 1/15/94 Hawks 0 0
add_game 2/14/95 Central 1 2
escape_from "Add Game to Schedule"

# A player without a first name, added once the games exist.
menu M-p "Edit Name..." a
wait_for "Add Player to Roster"
add_player Baker
escape_from "Add Player to Roster"
wait_for "Team: Wildcats"
wait_for "Game: Central"

app_quit

expect_file "$data/TEAM001.CBT" \
    Wildcats \
    Adams Bob "1 0" \
    Baker "" "1 0" \
    Jones Mike "1 0"
zeros16="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
# Each game file was rewritten when Baker joined: its score line now ends with a blank.
expect_file "$data/T001G001.CBG" \
    "1 15 94" Hawks "1 0" \
    "0 0 0 0 0 0 0 0 0 0 0 0 " \
    "0 0 0 0 0 0 0 0 0 0 0 0 0" \
    Adams Bob "1 0" "$zeros16" \
    Baker "" "1 0" "$zeros16" \
    Jones Mike "1 0" "$zeros16"
expect_file "$data/T001G002.CBG" \
    "2 14 95" Central "0 2" \
    "0 0 0 0 0 0 0 0 0 0 0 0 " \
    "0 0 0 0 0 0 0 0 0 0 0 0 0" \
    Adams Bob "1 0" "$zeros16" \
    Baker "" "1 0" "$zeros16" \
    Jones Mike "1 0" "$zeros16"
only_files "$data" TEAM001.CBT T001G001.CBG T001G002.CBG LASTTEAM.CBL
echo "team_setup: passed"
