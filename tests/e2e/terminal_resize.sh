#!/usr/bin/env bash
# courtbook on the sample season in a real terminal (a tmux pane, xterm-256color) resized at any
# moment: on the desktop, inside a dialog and with a menu open, to larger sizes (the screen fills
# the new size), below 80x25 (the notice alone; keys do nothing meanwhile), in a burst of
# random sizes, and back to 80x25, where the screen must be exactly what it was before, colours
# included. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
season=${2:-$(dirname "$0")/../../examples/season}  # the sample season's folder

size() { tm display-message -p -t "=$pane:" '#{pane_width}x#{pane_height}'; }
is_size() { [[ $(size) == "$1" ]]; }
resize() {
    tm resize-window -t "=$pane:" -x "$1" -y "$2"
    wait_until "the pane did not become $1x$2" is_size "$1x$2"
}
# A larger screen laid out for width x height: the menu bar on the first line, the status line
# on the last, the desktop's pattern across the whole width of the line above.
laid_out() {
    local width=$1 height=$2 row
    local -a lines
    row=$(printf '░%.0s' $(seq "$width"))
    mapfile -t lines < <(screen)
    [[ ${#lines[@]} -eq $height && ${lines[0]} == "  Team      Game"* &&
        ${lines[height - 1]} == " F1 Help  Alt-X Exit"* && ${lines[height - 2]} == "$row" ]]
}
wait_for_layout() { wait_until "the screen is not laid out for $1x$2" laid_out "$1" "$2"; }
# A small screen shows the notice on its middle line and nothing else.
notice_alone() {
    local height=$1 text
    text=$(screen)
    [[ $(sed -n "$((height / 2 + 1))p" <<<"$text") == *"Terminal too small: at least 80 x 25 needed" &&
        $(tr -d ' \n' <<<"$text") == "Terminaltoosmall:atleast80x25needed" ]]
}
wait_for_notice() { wait_until "no notice alone on the $1-line screen" notice_alone "$1"; }
# From the state on screen: larger, smaller, a burst of sizes and back; the frame must return.
resize_around() {
    resize 80 25
    settled_frame "$work/before"
    resize 120 40
    wait_for_layout 120 40
    resize 79 25
    wait_for_notice 25
    keys Enter  # reaches no view (it would choose in a dialog or menu)
    resize 60 12
    wait_for_notice 12
    resize 80 25
    wait_for_frame "$work/before" "the screen is not what it was before the resizes"
    for _ in $(seq 25); do
        tm resize-window -t "=$pane:" -x $((60 + RANDOM % 80)) -y $((15 + RANDOM % 30))
    done
    resize 101 31
    wait_for_layout 101 31
    resize 80 25
    wait_for_frame "$work/before" "the screen is not what it was before the resizes"
}

mkdir "$work/data"
cp "$season"/* "$work/data/"
app_start -d xterm-256color "$work/data"

resize_around  # the desktop

menu M-t "Change Dir..." Enter
wait_for "Select Team"
resize_around  # inside a dialog
escape_from "Select Team"

keys M-t
wait_for "Change Dir..."
resize_around  # with a menu open
escape_from "Change Dir..."

# While the screen is too small even Alt-X does nothing; large enough again, it ends the program.
resize 70 20
wait_for_notice 20
keys M-x  # Alt-X does nothing while the screen is too small
settled_frame "$work/settled"
[[ -s "$work/app.status" ]] && fail "the program ended on a key pressed while the screen was too small"
resize 80 25
wait_for "Alt-X Exit"
app_quit
echo "passed"
