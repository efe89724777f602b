#!/usr/bin/env bash
# courtbook in a real 80x25 terminal (a tmux pane): a team, two players and a game entered
# through the keyboard, then the Team Game report to the screen, the printer (a file named by
# COURTBOOK_PRINTER) and a named file; the report window scrolled right and closed with
# Report > Close Report. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
program=$1
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
socket="$work/tmux.sock"
mkdir "$work/data"
cleanup() {
    tmux -S "$socket" kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

tm() { tmux -S "$socket" "$@"; }
screen() { tm capture-pane -p -t app; }
keys() { tm send-keys -t app "$@"; }
fail() {
    echo "FAILED: $1"
    echo "--- screen:"
    screen || true
    exit 1
}
# Waits up to 10 s until the screen shows (or, with "not", stops showing) a text.
wait_for() {
    local want=$1 text=$2
    for _ in $(seq 100); do
        if screen | grep -qF -- "$text"; then
            [[ $want == shows ]] && return 0
        else
            [[ $want == not ]] && return 0
        fi
        sleep 0.1
    done
    fail "the screen $want \"$text\""
}
# Opens a menu with its Alt key and picks an item by its hot letter once the item shows.
menu() {
    keys "$1"
    wait_for shows "$2"
    keys "$3"
}

tm -f /dev/null new-session -d -s app -x 80 -y 25 \
    "cd '$work/data' && LANG=C.UTF-8 COURTBOOK_PRINTER='$work/printer.out' '$program'; sleep 60"
wait_for shows "| Team: NONE"

# Team > Add: the name line follows the two buttons in the dialog's Tab order.
menu M-t "Change Dir..." a
wait_for shows "Add Team"
keys Tab Tab Eagles Enter
wait_for shows "Team: Eagles"

# Player > Add, twice, then Cancel on the fresh dialog.
menu M-p "Edit Name..." a
for player in "Jones Mike" "Smith Al"; do
    wait_for shows "Add Player to Roster"
    read -r last first <<<"$player"
    keys "$last" Tab Tab Tab "$first" Enter
    sleep 0.3
done
keys Escape
wait_for not "Add Player to Roster"

# Game > Add: the date first, the opponent last; then Cancel on the fresh dialog.
menu M-g "Remove..." a
wait_for shows "Add Game to Schedule"
keys 1/12/94 Tab Tab Tab Tab Tab Hawks M-o
wait_for shows "Game: Hawks"
keys Escape
wait_for not "Add Game to Schedule"

# Enter > Game Score: quarter by quarter, the team above the opponent, then the finals.
menu M-e "By Team..." g
wait_for shows "Enter Game Score"
keys 14 Tab 16 Tab 18 Tab 12 Tab 12 Tab 14 Tab 18 Tab 16 Tab 0 Tab 0 Tab 62 Tab 58 Enter
wait_for not "Enter Game Score"

# Enter > By Player: Jones, Mike (the first name of the list), his 16 counters.
menu M-e "By Team..." p
wait_for shows "Select player:"
keys Enter
wait_for shows "Player: Jones, Mike"
keys 4 Tab 3 Tab 1 Tab 10 Tab 6 Tab 4 Tab 3 Tab 2 Tab 5 Tab 3 Tab 4 Tab 2 Tab 1 Tab 0 Tab 1 Tab 8 M-o
wait_for not "Player: Jones, Mike"
screen | grep -qF "Select player:" && keys Escape
wait_for not "Select player:"

# Report > Team Game: Screen and File added to the Printer; OK is the eighth control.
menu M-r "Close Report" g
wait_for shows "Game Report Options"
keys s f Tab Tab Tab Tab Tab Tab Tab Enter
wait_for shows "Report File Name"
keys eagles.txt Enter
wait_for shows "Enter Rating Values"
keys M-o
wait_for shows "═ Game Report ═"
wait_for shows "Eagles 62 -- Hawks 58"
wait_for shows "January 12, 1994"
wait_for not "report is being prepared."

# The printer got every line followed by LF CR and one form feed at the end.
[[ -s "$work/printer.out" ]] || fail "nothing was printed"
[[ $(tail -c 3 "$work/printer.out" | od -An -c | tr -d ' ') == '\n\r\f' ]] ||
    fail "the printer's last bytes"
grep -qF "Eagles 62 -- Hawks 58" "$work/printer.out" || fail "the printed heading"
# The named file has the report's CR LF line ends.
grep -qF $'Eagles 62 -- Hawks 58\r' "$work/data/eagles.txt" || fail "the report file"
[[ -z $(find "$work/data" -name 'TMP*') ]] || fail "a temporary report file was left"

# Scrolled right as far as the window goes: the first group's last header shows whole.
wait_for shows "  2&3   2&"
keys Right Right Right Right Right
wait_for shows "  2&3   2&3   "

# Report > Close Report closes the window.
menu M-r "Close Report" c
wait_for not "═ Game Report ═"
wait_for shows "COURTBOOK"

keys M-x
wait_for not "| Team: Eagles"
echo "report_tg: passed"
