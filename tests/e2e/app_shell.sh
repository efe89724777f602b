#!/usr/bin/env bash
# courtbook in a real 80x25 terminal (a tmux pane), started in an empty directory: the desktop,
# every menu by its Alt key, F1, Team > Change Dir, and Alt-X with exit status 0 and the
# terminal given back; then in a 100x20 pane: the one-line error and exit status 1.
# Exits 77 (skipped) when tmux is not installed.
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
screen() { tm capture-pane -p -t "${session:-app}"; }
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
# Opens a menu with its Alt key, sees its first and last item, closes it with Esc.
check_menu() {
    local key=$1 first=$2 last=$3
    tm send-keys -t app "$key"
    wait_for shows "$first"
    wait_for shows "$last"
    tm send-keys -t app Escape
    wait_for not "$last"
}

tm -f /dev/null new-session -d -s app -x 80 -y 25 \
    "cd '$work/data' && LANG=C.UTF-8 '$program'; echo \$? > '$work/status'; sleep 60"

wait_for shows "COURTBOOK"
wait_for shows "Version 1.0"
wait_for shows "| Team: NONE"
wait_for shows " Game: NONE"
wait_for shows "F1 Help  Alt-X Exit"
screen | head -1 | grep -qF "Team      Game      Player      Enter      Report      Help" ||
    fail "the menu bar"

check_menu M-t "Select..." "Change Dir..."
check_menu M-g "Select..." "Remove..."
check_menu M-p "Add..." "Edit Name..."
check_menu M-e "Game Score..." "By Team..."
check_menu M-r "Team Season Games..." "Close Report"
check_menu M-h "Index..." "Help on help"

# F1 on the desktop: the help window when a help file is installed beside the program,
# else the error box.
tm send-keys -t app F1
if [[ -f "$(dirname "$program")/HELP.HLP" ]]; then
    wait_for shows "Help ═"
else
    wait_for shows "Could not open help file"
fi
tm send-keys -t app Escape
wait_for shows "Version 1.0"

tm send-keys -t app M-t
wait_for shows "Change Dir..."
tm send-keys -t app c
wait_for shows "Change Directory"
wait_for shows "Directory name"
tm send-keys -t app Escape
wait_for not "Change Directory"

tm send-keys -t app M-x
for _ in $(seq 100); do
    [[ -s "$work/status" ]] && break
    sleep 0.1
done
[[ -s "$work/status" ]] || fail "courtbook did not end after Alt-X"
status=$(cat "$work/status")
[[ $status == 0 ]] || fail "exit status $status"
[[ $(tm display-message -p -t app '#{alternate_on}') == 0 ]] || fail "still on the alternate screen"
screen | grep -qF "COURTBOOK" && fail "the program's screen was not taken away"
# Waits up to 10 s for the status file of a run.
wait_status() {
    for _ in $(seq 100); do
        [[ -s "$1" ]] && return 0
        sleep 0.1
    done
    fail "courtbook did not end"
}

session=small
tm new-session -d -s small -x 100 -y 20 \
    "cd '$work/data' && LANG=C.UTF-8 '$program'; echo \$? > '$work/small-status'; sleep 60"
wait_status "$work/small-status"
[[ $(cat "$work/small-status") == 1 ]] || fail "exit status $(cat "$work/small-status") on 100x20"
wait_for shows "courtbook: the terminal must be at least 80 columns by 25 lines (it is 100x20)."
echo "passed"
