#!/usr/bin/env bash
# courtbook in a real 80x25 terminal (a tmux pane): a team, two players and a game entered
# through the keyboard, then the Team Game report to the screen, the printer (a file named by
# COURTBOOK_PRINTER) and a named file; the report window scrolled right and closed with
# Report > Close Report. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

mkdir "$work/data"
app_start "$work/data" tmux-256color "COURTBOOK_PRINTER=$work/printer.out"
wait_for "| Team: NONE"

# Team > Add: the dialog opens on its name line.
menu M-t "Change Dir..." a
wait_for "Add Team"
keys Eagles Enter
wait_for "Team: Eagles"

# Player > Add, twice (the dialog comes back empty after each), then Cancel on the fresh dialog.
menu M-p "Edit Name..." a
for player in "Jones Mike" "Smith Al"; do
    wait_for "Add Player to Roster"
    read -r last first <<<"$player"
    keys "$last" Tab Tab Tab "$first"
    wait_for "$last"
    keys Enter
    wait_gone "$last"
done
escape_from "Add Player to Roster"

# Game > Add: the date first, the opponent last; then Cancel on the fresh dialog.
menu M-g "Remove..." a
wait_for "Add Game to Schedule"
keys 1/12/94 Tab Tab Tab Tab Tab Hawks M-o
wait_for "Game: Hawks"
escape_from "Add Game to Schedule"

# Enter > Game Score: quarter by quarter, the team above the opponent, then the finals.
menu M-e "By Team..." g
wait_for "Enter Game Score"
keys 14 Tab 16 Tab 18 Tab 12 Tab 12 Tab 14 Tab 18 Tab 16 Tab 0 Tab 0 Tab 62 Tab 58 Enter Enter
wait_gone "Enter Game Score"

# Enter > By Player: Jones, Mike (the first name of the list), his 16 counters.
menu M-e "By Team..." p
wait_for "Select player:"
keys Enter
wait_for "Player: Jones, Mike"
keys 4 Tab 3 Tab 1 Tab 10 Tab 6 Tab 4 Tab 3 Tab 2 Tab 5 Tab 3 Tab 4 Tab 2 Tab 1 Tab 0 Tab 1 Tab 8 M-o
wait_gone "Player: Jones, Mike"
wait_for "Select player:"
escape_from "Select player:"

# Report > Team Game: Screen and File added to the Printer; OK is the eighth control.
menu M-r "Close Report" g
wait_for "Game Report Options"
keys s f Tab Tab Tab Tab Tab Tab Tab Enter
wait_for "Report File Name"
keys eagles.txt Enter
wait_for "Enter Rating Values"
keys M-o
wait_for "═ Game Report ═"
wait_for "Eagles 62 -- Hawks 58"
wait_for "January 12, 1994"
wait_gone "report is being prepared."

# The printer got every line followed by LF CR and one form feed at the end.
[[ -s "$work/printer.out" ]] || fail "nothing was printed"
[[ $(tail -c 3 "$work/printer.out" | od -An -c | tr -d ' ') == '\n\r\f' ]] ||
    fail "the printer's last bytes"
grep -qF "Eagles 62 -- Hawks 58" "$work/printer.out" || fail "the printed heading"
# The named file has the report's CR LF line ends.
grep -qF $'Eagles 62 -- Hawks 58\r' "$work/data/eagles.txt" || fail "the report file"
[[ -z $(find "$work/data" -name 'TMP*') ]] || fail "a temporary report file was left"

# Scrolled right as far as the window goes: the first group's last header shows whole.
wait_for "  2&3   2&"
keys Right Right Right Right Right
wait_for "  2&3   2&3   "

# Report > Close Report closes the window.
menu M-r "Close Report" c
wait_gone "═ Game Report ═"
wait_for "COURTBOOK"

app_quit
echo "report_tg: passed"
