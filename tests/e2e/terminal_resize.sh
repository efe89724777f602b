#!/usr/bin/env bash
# courtbook on the sample season in a real terminal (a tmux pane, xterm-256color) resized at any
# moment: on the desktop, inside a dialog and with a menu open, to larger sizes (the screen fills
# the new size), below 80x25 (the notice alone; keys do nothing meanwhile), in a burst of
# random sizes, and back to 80x25, where the screen must be exactly what it was before, colours
# included. Exits 77 (skipped) when tmux is not installed.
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
keys() { tm send-keys -t app "$@"; }
# The screen with its colours, as the terminal holds it.
frame() { tm capture-pane -e -p -t app; }
size() { tm display-message -p -t app '#{pane_width}x#{pane_height}'; }
resize() {
    tm resize-window -t app -x "$1" -y "$2"
    for _ in $(seq 200); do
        [[ $(size) == "$1x$2" ]] && return 0
        sleep 0.1
    done
    fail "the pane did not become $1x$2"
}
# Saves the frame in file $1 once it stays the same for half a second.
settled_frame() {
    frame >"$1"
    for _ in $(seq 40); do
        sleep 0.5
        frame >"$work/now"
        cmp -s "$1" "$work/now" && return 0
        cp "$work/now" "$1"
    done
    fail "the screen does not settle"
}
# Waits until the screen, colours included, is exactly the frame in file $1.
wait_for_frame() {
    for _ in $(seq 200); do
        frame >"$work/now"
        cmp -s "$1" "$work/now" && return 0
        sleep 0.1
    done
    diff "$1" "$work/now" | head -20 | cat -v
    fail "the screen is not what it was before the resizes"
}
# Waits until a larger screen is laid out for width x height: the menu bar on the first line,
# the status line on the last, the desktop's pattern across the whole width of the line above.
wait_for_layout() {
    local width=$1 height=$2 row
    row=$(printf '░%.0s' $(seq "$width"))
    for _ in $(seq 200); do
        mapfile -t lines < <(screen)
        if [[ ${#lines[@]} -eq $height && ${lines[0]} == "  Team      Game"* &&
            ${lines[height - 1]} == " F1 Help  Alt-X Exit"* && ${lines[height - 2]} == "$row" ]]; then
            return 0
        fi
        sleep 0.1
    done
    fail "the screen is not laid out for ${width}x$height"
}
# Waits until a small screen shows the notice on its middle line and nothing else.
wait_for_notice() {
    local height=$1 text
    for _ in $(seq 200); do
        text=$(screen)
        if [[ $(sed -n "$((height / 2 + 1))p" <<<"$text") == *"Terminal too small: at least 80 x 25 needed" &&
            $(tr -d ' \n' <<<"$text") == "Terminaltoosmall:atleast80x25needed" ]]; then
            return 0
        fi
        sleep 0.1
    done
    fail "no notice alone on the ${height}-line screen"
}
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
    wait_for_frame "$work/before"
    for _ in $(seq 25); do
        tm resize-window -t app -x $((60 + RANDOM % 80)) -y $((15 + RANDOM % 30))
    done
    resize 101 31
    wait_for_layout 101 31
    resize 80 25
    wait_for_frame "$work/before"
}

mkdir "$work/data"
cp "$season"/* "$work/data/"
echo "set -g default-terminal xterm-256color" >"$work/tmux.conf"
tm -f "$work/tmux.conf" new-session -d -s app -x 80 -y 25 \
    "cd '$work/data' && LANG=C.UTF-8 '$program'; echo \$? > '$work/status'; sleep 600"
wait_for shows "Alt-X Exit"

resize_around  # the desktop

keys M-t
wait_for shows "Change Dir..."
keys Enter
wait_for shows "Select Team"
resize_around  # inside a dialog
keys Escape
wait_for not "Select Team"

keys M-t
wait_for shows "Change Dir..."
resize_around  # with a menu open
keys Escape
wait_for not "Change Dir..."

# While the screen is too small even Alt-X does nothing; large enough again, it ends the program.
resize 70 20
wait_for_notice 20
keys M-x  # Alt-X does nothing while the screen is too small
sleep 0.5
[[ -s "$work/status" ]] && fail "the program ended on a key pressed while the screen was too small"
resize 80 25
wait_for shows "Alt-X Exit"
keys M-x
for _ in $(seq 200); do
    [[ -s "$work/status" ]] && break
    sleep 0.1
done
[[ $(cat "$work/status" 2>/dev/null) == 0 ]] || fail "courtbook did not end with status 0"
echo "passed"
