#!/usr/bin/env bash
# Help from every dialog, a second team folder and team removal, on a terminal of type
# "screen": started in a copy of the sample season, F1 in each dialog of the Team, Game,
# Player, Enter and Report menus (the pickers, the report file name, the game and player
# selections and the rating weights included) shows the help window with that dialog's topic
# on its first line, and Esc gives the dialog back. Then Team > Change Dir to a folder of two
# other teams; a player added to the team still open goes to its own folder; Team > Select
# there; Team > Remove of the other team and then of the current one delete their team and
# game files and nothing else. Usage: team_dirs_help.sh PROGRAM
# SAMPLE_SEASON_DIR. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

eagles=$work/league/eagles
others=$work/league/others
mkdir -p "$work/league"
cp -r "$2" "$eagles"
mkdir "$others"
zeros16="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"
write_team() {
    local number=$1 name=$2 player=$3
    shift 3
    printf '%s\r\n' "$name" "$player" "" "1 0" >"$others/TEAM$number.CBT"
    local game=1 opponent
    for opponent in "$@"; do
        printf '%s\r\n' "1 $((14 + game)) 94" "$opponent" "1 0" "0 0 0 0 0 0 0 0 0 0 0 0" \
            "0 0 0 0 0 0 0 0 0 0 0 0 0" "$player" "" "1 0" "$zeros16" \
            >"$others/T${number}G00$game.CBG"
        game=$((game + 1))
    done
}
write_team 001 Wildcats Baker Hawks
write_team 002 Lions Moore Rams Bears

app_start "$eagles" screen "COURTBOOK_PRINTER=$work/printer.out"

# help_in TITLE BACK: F1 opens the help window with the topic TITLE on its first line; Esc
# closes it and the dialog shows BACK again.
help_in() {
    local title=$1 back=$2
    keys F1
    wait_for "═ Help ═"
    [[ $(screen | grep -A1 -F "═ Help ═" | tail -n 1) == *"║ $title "* ]] ||
        fail "the help window does not open at \"$title\""
    escape_from "═ Help ═"
    wait_for "$back"
}
# dialog_help ALTKEY ITEM HOTKEY DIALOG TITLE: opens the dialog from its menu, asks for its
# help, and closes the dialog with Esc.
dialog_help() {
    menu "$1" "$2" "$3"
    wait_for "$4"
    help_in "$5" "$4"
    escape_from "$4"
}

menu M-t "Change Dir..." s
wait_for "Select team:"
help_in "Team, Select" "Select team:"
keys Enter
wait_for "Team: Central Eagles"
dialog_help M-t "Change Dir..." e "Edit Team Name" "Team, Edit Name"
dialog_help M-t "Change Dir..." a "Add Team" "Team, Add"
dialog_help M-t "Change Dir..." r "Remove Team" "Team, Remove"
dialog_help M-t "Change Dir..." c "Change Directory" "Team, Change Dir"

menu M-g "Remove..." s
wait_for "Select game:"
help_in "Game, Select" "Select game:"
keys Enter
wait_for "Game: Westfield Wolves"
dialog_help M-g "Remove..." e "Edit Game" "Game, Edit"
dialog_help M-g "Remove..." a "Add Game to Schedule" "Game, Add"
dialog_help M-g "Remove..." r "Remove Game" "Game, Remove"

dialog_help M-p "Edit Name..." a "Add Player to Roster" "Player, Add"
dialog_help M-p "Edit Name..." r "Remove Player from Roster" "Player, Remove"
menu M-p "Edit Name..." e
wait_for "Select player:"
help_in "Player, Edit Name" "Select player:"
keys Enter
wait_for "Last Name:"
help_in "Player, Edit Name" "Last Name:"
escape_from "Last Name:"

dialog_help M-e "By Team..." g "Enter Game Score" "Enter, Game Score"
dialog_help M-e "By Team..." o "Enter Opponent Stats" "Enter, Opponent Stats"
menu M-e "By Team..." p
wait_for "Select player:"
help_in "Enter, By Player" "Select player:"
keys Enter
wait_for "Player: Anderson, Marcus"
help_in "Enter, By Player" "Player: Anderson, Marcus"
escape_from "Player: Anderson, Marcus"
dialog_help M-e "By Team..." t "Enter Stats by Team" "Enter, By Team"

# Team Game with File and "Select..." players: the file name, then the player marking.
menu M-r "Close Report" g
wait_for "Game Report Options"
help_in "Report, Team Game" "Game Report Options"
keys f Tab Down Down
wait_for "[X] File..."
wait_for "(•) Select..."
keys BTab BTab BTab Enter
wait_for "Report File Name"
help_in "Report File Name" "Report File Name"
type_text never.txt
keys Enter
wait_for "Select players:"
help_in "Select Players for Report" "Select players:"
escape_from "Select players:"
# Team Season Games with "Select..." games: the game marking.
menu M-r "Close Report" s
wait_for "Team Season Games Report Options"
help_in "Report, Team Season Games" "Team Season Games Report Options"
keys Tab Down Down Down Down
wait_for "(•) Select..."
keys BTab BTab BTab Enter
wait_for "Select games:"
help_in "Select Games for Report" "Select games:"
escape_from "Select games:"
# Team Season Players as saved: the rating weights, cancelled.
keys M-r
wait_for "Close Report"
keys Down Enter
wait_for "Team Season Players Report Options"
help_in "Report, Team Season Players" "Team Season Players Report Options"
keys BTab BTab Enter
wait_for "Enter Rating Values"
help_in "Enter Rating Values" "Enter Rating Values"
escape_from "Enter Rating Values"
menu M-r "Close Report" p
wait_for "Select player:"
help_in "Report, Player Season" "Select player:"
keys Enter
wait_for "Player Season Report Options"
help_in "Report, Player Season" "Player Season Report Options"
escape_from "Player Season Report Options"
[[ -e $work/printer.out || -e $eagles/never.txt ]] && fail "a cancelled report was made"

# Change Dir: the directory name is typed over the one shown. The open team stays open.
menu M-t "Change Dir..." c
wait_for "Directory name"
type_text "$others"
keys Enter
wait_gone "Change Directory"
wait_for "Team: Central Eagles"
# A player added now joins the open team in its own folder, and every one of its games.
menu M-p "Edit Name..." a
wait_for "Add Player to Roster"
type_text Young
keys Tab Tab Tab
type_text Zach
wait_for Zach
keys Enter
wait_gone Zach
escape_from "Add Player to Roster"
only_files "$others" TEAM001.CBT TEAM002.CBT T001G001.CBG T002G001.CBG T002G002.CBG
menu M-t "Change Dir..." s
wait_for "Select team:"
wait_for "Lions"
wait_for "Wildcats"
shows "║    Central Eagles" && fail "the Select Team list still shows the sample team"
keys Down Enter
wait_for "Team: Wildcats"
wait_for "Game: NONE"
menu M-g "Remove..." s
wait_for "Jan 15  Hawks"
keys Enter
wait_for "Game: Hawks"

# Removing a team that is not the current one leaves the current team and game alone.
menu M-t "Change Dir..." r
wait_for "Remove Team"
keys Enter
answer '"Lions"'
wait_for "Team: Wildcats"
wait_for "Game: Hawks"
[[ $(ls "$others") == $'LASTTEAM.CBL\nT001G001.CBG\nTEAM001.CBT' ]] ||
    fail "Lions' files: $(ls "$others")"
# Removing the current team closes it.
menu M-t "Change Dir..." r
wait_for "Remove Team"
wait_for "Wildcats"
shows "Lions" && fail "the removed team is still listed"
keys Enter
answer '"Wildcats"'
wait_for "Team: NONE"
wait_for "Game: NONE"
[[ -z $(ls "$others") ]] || fail "files left after removing both teams: $(ls "$others")"
menu M-t "Change Dir..." s
answer "There are no teams in this directory."

app_quit
# The sample season gained Young, Zach at the end of its roster and of each game, and
# nothing else.
for file in "$2"/*; do
    name=${file##*/}
    {
        cat "$file"
        printf '%s\r\n' Young Zach "1 0"
        [[ $name == TEAM* ]] || printf '%s\r\n' "$zeros16"
    } >"$work/expected"
    cmp -s "$work/expected" "$eagles/$name" || fail "the sample season's $name"
done
only_files "$eagles" TEAM001.CBT "T001G0[0-2][0-9].CBG" CBOPTS.RPT LASTTEAM.CBL
echo "team_dirs_help: passed"
