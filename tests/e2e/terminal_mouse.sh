#!/usr/bin/env bash
# courtbook on the sample season driven by the mouse in a real terminal (a tmux pane,
# xterm-256color), the reports written into the pane as a terminal does (SGR mouse): clicks on
# the menu bar and menu items, a dialog dragged by its frame, list items, buttons, the wheel in
# a list, the frame's close icon, and the status line's Alt-X. A right click, the sideways wheel
# and the extra (back) button do nothing.
# Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
program=$(realpath -- "$1")
season=${2:-$(dirname "$0")/../../examples/season}  # the sample season's folder
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
socket="$work/tmux.sock"
cleanup() {
    tmux -S "$socket" kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

tm() { tmux -S "$socket" "$@"; }
screen() { tm capture-pane -p -t app; }
fail() {
    echo "FAILED: $1"
    echo "--- screen:"
    screen || true
    exit 1
}
# Waits up to 20 s until the screen shows (or, with "not", stops showing) a text.
wait_for() {
    local want=$1 text=$2
    for _ in $(seq 200); do
        if screen | grep -qF -- "$text"; then
            [[ $want == shows ]] && return 0
        else
            [[ $want == not ]] && return 0
        fi
        sleep 0.1
    done
    fail "the screen $want \"$text\""
}
# Sets x and y to the cell (0-based) where a text first appears on the screen.
at() {
    local where
    where=$(screen | perl -CSA -e 'my $want = shift; my $row = 0;
        while (<STDIN>) { my $x = index($_, $want); if ($x >= 0) { print "$x $row"; last } $row++ }' \
        "$1")
    [[ -n $where ]] || fail "\"$1\" is not on the screen"
    read -r x y <<<"$where"
}
# A mouse report as the terminal writes it: button code, 0-based cell, M (press) or m (release).
report() { tm send-keys -t app -l $'\e'"[<$1;$(($2 + 1));$(($3 + 1))$4"; }
click_at() {
    report 0 "$1" "$2" M
    report 0 "$1" "$2" m
}
# A left click on the first character of a text (or dx columns into it).
click() {
    local x y
    at "$1"
    click_at $((x + ${2:-0})) "$y"
}
# Turns the wheel n notches (down or up) over a text.
wheel() {
    local x y code=65
    [[ $1 == up ]] && code=64
    at "$3"
    for _ in $(seq "$2"); do report $code "$x" "$y" M; done
}

mkdir "$work/data"
cp "$season"/* "$work/data/"
echo "set -g default-terminal xterm-256color" >"$work/tmux.conf"
tm -f "$work/tmux.conf" new-session -d -s app -x 80 -y 25 \
    "cd '$work/data' && LANG=C.UTF-8 '$program'; echo \$? > '$work/status'; sleep 600"
wait_for shows "Alt-X Exit"

# A right click on the menu bar opens nothing; a left click opens the menu, another an item.
at "Team "
report 2 "$x" "$y" M
report 2 "$x" "$y" m
sleep 0.5
screen | grep -qF "Change Dir..." && fail "a right click opened the menu"
click "Team "
wait_for shows "Change Dir..."
click "Select..."
wait_for shows "Select Team"

# The dialog dragged by its title bar: its frame follows the pointer.
at "╔═[■]"
[[ "$x $y" == "13 5" ]] || fail "the Select Team dialog is not where it opens"
report 0 40 5 M
report 32 45 7 M
report 32 50 9 M
report 0 50 9 m
for _ in $(seq 200); do
    at "╔═[■]"
    [[ "$x $y" == "23 9" ]] && break
    sleep 0.1
done
[[ "$x $y" == "23 9" ]] || fail "the dialog did not follow the drag"

# A list item, then the OK button.
click "Central Eagles"
click "OK   ▄"
wait_for shows "Team: Central Eagles"

# The game list: the wheel scrolls it both ways, a click picks a game, OK selects it.
click "Game "
wait_for shows "Remove..."
click "Select..."
wait_for shows "Select Game"
# The sideways wheel (right: code 67) and the back button (128) do nothing: the five notches
# down then show games 9 to 15, and the dialog stays open.
at "Nov 18"
for _ in 1 2 3 4 5; do report 67 "$x" "$y" M; done
at "Cancel"
report 128 "$x" "$y" M
report 128 "$x" "$y" m
wheel down 5 "Nov 18"
wait_for shows "Feb 17"
wait_for not "Nov 18"
sleep 0.5
screen | grep -qF "Jan 13" || fail "the sideways wheel scrolled the list"
wheel up 7 "Feb 17"
wait_for shows "Nov 18"
wait_for not "Feb 17"
click "Dec  9"
click "OK   ▄"
wait_for not "Select Game"
wait_for shows "Game: Hillcrest Hawks"

# The frame's close icon closes a dialog.
click "Team "
wait_for shows "Change Dir..."
click "Select..."
wait_for shows "Select Team"
click "[■]" 1
wait_for not "Select Team"

# Alt-X on the status line ends the program.
click "Alt-X Exit"
for _ in $(seq 200); do
    [[ -s "$work/status" ]] && break
    sleep 0.1
done
[[ $(cat "$work/status" 2>/dev/null) == 0 ]] || fail "courtbook did not end with status 0"
echo "passed"
