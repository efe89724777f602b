#!/usr/bin/env bash
# tui_demo in a real 80x25 terminal (a tmux pane): Alt+F opens the File menu, Esc closes it,
# Alt-X ends the program with exit status 0. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
demo=$1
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
screen() { tm capture-pane -p -t demo; }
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

tm -f /dev/null new-session -d -s demo -x 80 -y 25 \
    "LANG=C.UTF-8 '$demo'; echo \$? > '$work/status'; sleep 60"

wait_for shows "Alt-X Exit"
tm send-keys -t demo M-f
wait_for shows "New window"
wait_for shows "Statistics..."
tm send-keys -t demo Escape
wait_for not "New window"
tm send-keys -t demo M-x

for _ in $(seq 100); do
    [[ -s "$work/status" ]] && break
    sleep 0.1
done
[[ -s "$work/status" ]] || fail "tui_demo did not end after Alt-X"
status=$(cat "$work/status")
[[ $status == 0 ]] || fail "tui_demo ended with status $status"
echo "passed"
