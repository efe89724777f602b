#!/usr/bin/env bash
# courtbook in a real 80x25 terminal (a tmux pane), started in an empty directory: the desktop,
# every menu by its Alt key, F1, Team > Change Dir, and Alt-X with exit status 0 and the
# terminal given back; then in a 100x20 pane: the one-line error and exit status 1.
# Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

mkdir "$work/data"
# Opens a menu with its Alt key, sees its first and last item, closes it with Esc.
check_menu() {
    local key=$1 first=$2 last=$3
    keys "$key"
    wait_for "$first"
    wait_for "$last"
    escape_from "$last"
}

app_start "$work/data"
wait_for "COURTBOOK"
wait_for "Version 1.0"
wait_for "| Team: NONE"
wait_for " Game: NONE"
wait_for "F1 Help  Alt-X Exit"
[[ $(screen | sed -n 1p) == *"Team      Game      Player      Enter      Report      Help"* ]] ||
    fail "the menu bar"

check_menu M-t "Select..." "Change Dir..."
check_menu M-g "Select..." "Remove..."
check_menu M-p "Add..." "Edit Name..."
check_menu M-e "Game Score..." "By Team..."
check_menu M-r "Team Season Games..." "Close Report"
check_menu M-h "Index..." "Help on help"

# F1 on the desktop: the help window when a help file is installed beside the program,
# else the error box.
help="Could not open help file"
[[ -f "$(dirname "$program")/HELP.HLP" ]] && help="Help ═"
keys F1
wait_for "$help"
escape_from "$help"
wait_for "Version 1.0"

menu M-t "Change Dir..." c
wait_for "Change Directory"
wait_for "Directory name"
escape_from "Change Directory"

app_quit
shows "COURTBOOK" && fail "the program's screen was not taken away"

app_start -x 100 -y 20 -s small -n "$work/data"
expect_exit 1
wait_for "courtbook: the terminal must be at least 80 columns by 25 lines (it is 100x20)."
echo "passed"
