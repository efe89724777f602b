#!/usr/bin/env bash
# courtbook on the sample season driven by the mouse in a real terminal (a tmux pane,
# xterm-256color), the reports written into the pane as a terminal does (SGR mouse): clicks on
# the menu bar and menu items, a dialog dragged by its frame, list items, buttons, the wheel in
# a list, the frame's close icon, and the status line's Alt-X. A right click, the sideways wheel
# and the extra (back) button do nothing.
# Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
season=${2:-$(dirname "$0")/../../examples/season}  # the sample season's folder

# Turns the wheel n notches (down or up) over a text.
wheel() {
    local x y code=65
    [[ $1 == up ]] && code=64
    at "$3"
    for _ in $(seq "$2"); do mouse $code "$x" "$y" M; done
}
# The cell where the dialog's frame begins is X Y.
frame_at() {
    at "╔═[■]"
    [[ "$x $y" == "$1 $2" ]]
}

mkdir "$work/data"
cp "$season"/* "$work/data/"
app_start -d xterm-256color "$work/data"

# A right click on the menu bar opens nothing; a left click opens the menu, another an item.
at "Team "
mouse 2 "$x" "$y" M
mouse 2 "$x" "$y" m
settled_frame "$work/settled"
shows "Change Dir..." && fail "a right click opened the menu"
click "Team "
wait_for "Change Dir..."
click "Select..."
wait_for "Select Team"

# The dialog dragged by its title bar: its frame follows the pointer.
frame_at 13 5 || fail "the Select Team dialog is not where it opens"
mouse 0 40 5 M
mouse 32 45 7 M
mouse 32 50 9 M
mouse 0 50 9 m
wait_until "the dialog did not follow the drag" frame_at 23 9

# A list item, then the OK button.
click "Central Eagles"
click "OK   ▄"
wait_for "Team: Central Eagles"

# The game list: the wheel scrolls it both ways, a click picks a game, OK selects it.
click "Game "
wait_for "Remove..."
click "Select..."
wait_for "Select Game"
# The sideways wheel (right: code 67) and the back button (128) do nothing: the five notches
# down then show games 9 to 15, and the dialog stays open.
at "Nov 18"
for _ in 1 2 3 4 5; do mouse 67 "$x" "$y" M; done
at "Cancel"
mouse 128 "$x" "$y" M
mouse 128 "$x" "$y" m
wheel down 5 "Nov 18"
wait_for "Feb 17"
wait_gone "Nov 18"
settled_frame "$work/settled"
shows "Jan 13" || fail "the sideways wheel scrolled the list"
wheel up 7 "Feb 17"
wait_for "Nov 18"
wait_gone "Feb 17"
click "Dec  9"
click "OK   ▄"
wait_gone "Select Game"
wait_for "Game: Hillcrest Hawks"

# The frame's close icon closes a dialog.
click "Team "
wait_for "Change Dir..."
click "Select..."
wait_for "Select Team"
click "[■]" 1
wait_gone "Select Team"

# Alt-X on the status line ends the program.
click "Alt-X Exit"
app_ended
echo "passed"
