#!/usr/bin/env bash
# courtbook started from an interactive shell in a real terminal (a tmux pane, xterm-256color)
# gives the terminal back whole (stty settings as before, the normal screen, the cursor shown,
# no mouse reporting left on) when it is suspended with Ctrl-Z or SIGTSTP, when it ends with
# Alt-X and when it dies of SIGTERM or SIGSEGV; "fg" brings back exactly the screen it left
# (with mouse reporting on again), also after a SIGSTOP, which it cannot catch. Started without job control, Ctrl-Z does not freeze it.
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

pane=shell
tm() { tmux -S "$socket" "$@"; }
screen() { tm capture-pane -p -t "$pane"; }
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
keys() { tm send-keys -t "$pane" "$@"; }
# The screen with its colours, as the terminal holds it.
frame() { tm capture-pane -e -p -t "$pane"; }
# Waits until the screen, colours included, is exactly the frame in file $1.
wait_for_frame() {
    for _ in $(seq 200); do
        frame >"$work/now"
        cmp -s "$1" "$work/now" && return 0
        sleep 0.1
    done
    fail "the screen is not the one the program left"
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
flag() { tm display-message -p -t "$pane" "#{$1}"; }
# The program's process, a child of the pane's shell.
program_pid() { pgrep -P "$(flag pane_pid)" -x courtbook; }
# Runs a shell command line and waits until it has printed its end mark.
shell_run() {
    local mark="done-$RANDOM$RANDOM"
    keys "$1; echo $mark" Enter
    wait_for shows "$mark"
}
# Fails unless the shell has the terminal as it had it before the program: tty settings, the
# normal screen, the cursor shown, keypad and mouse reporting off.
terminal_given_back() {
    local what=$1 f
    shell_run "stty -a > '$work/stty.now'"
    cmp -s "$work/stty.before" "$work/stty.now" || {
        diff "$work/stty.before" "$work/stty.now" || true
        fail "$what: the stty settings changed"
    }
    [[ $(flag alternate_on) == 0 ]] || fail "$what: still on the alternate screen"
    [[ $(flag cursor_flag) == 1 ]] || fail "$what: the cursor is hidden"
    for f in mouse_any_flag mouse_button_flag mouse_standard_flag mouse_sgr_flag \
        keypad_cursor_flag keypad_flag; do
        [[ $(flag $f) == 0 ]] || fail "$what: $f is still on"
    done
}
# Waits until the program has ended, then for the shell's report of its exit status $1.
ended_with() {
    for _ in $(seq 200); do
        program_pid >/dev/null || break
        sleep 0.1
    done
    program_pid >/dev/null && fail "the program did not end"
    shell_run "echo status=\$?"
    wait_for shows "status=$1"
}
# Starts the program from the shell with the Team menu open and saves that screen.
start_program() {
    keys clear Enter
    keys "cd '$work/data' && '$program'" Enter
    wait_for shows "Alt-X Exit"
    [[ $(flag mouse_sgr_flag) == 1 ]] || fail "the program did not turn mouse reporting on"
    keys M-t
    wait_for shows "Change Dir..."
    settled_frame "$work/program"
}
# Waits until the shell reports the program stopped (and, with "given back", checks the
# terminal), then until "fg" brings the program's screen back.
stopped_and_continued() {
    local what=$1 check=${2:-}
    wait_for shows "Stopped"
    [[ $check == "given back" ]] && terminal_given_back "$what"
    keys clear Enter
    wait_for not "Stopped"
    keys fg Enter
    wait_for_frame "$work/program"
    [[ $(flag mouse_sgr_flag) == 1 ]] || fail "$what: mouse reporting is not on again"
}

mkdir "$work/data"
cp "$season"/* "$work/data/"
echo "set -g default-terminal xterm-256color" >"$work/tmux.conf"
tm -f "$work/tmux.conf" new-session -d -s shell -x 80 -y 25 \
    "env -i PATH='$PATH' TERM=xterm-256color HOME='$work' HISTFILE=/dev/null LANG=C.UTF-8 PS1='\$ ' bash --norc --noprofile -i"
wait_for shows '$'
shell_run "stty -a > '$work/stty.before'"

start_program
keys C-z
stopped_and_continued "Ctrl-Z" "given back"
kill -TSTP "$(program_pid)"
stopped_and_continued "SIGTSTP" "given back"
kill -STOP "$(program_pid)"  # cannot be caught: the terminal stays as the program had it
stopped_and_continued "SIGSTOP"
keys Escape  # the program takes keys again
wait_for not "Change Dir..."
keys M-x
ended_with 0
terminal_given_back "Alt-X"

start_program
kill -TERM "$(program_pid)"
ended_with 143
terminal_given_back "SIGTERM"

start_program
kill -SEGV "$(program_pid)"
ended_with 139
terminal_given_back "SIGSEGV"

# Without job control (the program alone in a pane, under a shell without it) Ctrl-Z cannot
# stop the program for good: it goes on.
pane=alone
tm new-window -d -n alone \
    "cd '$work/data' && LANG=C.UTF-8 '$program'; echo status=\$?; sleep 600"
wait_for shows "Alt-X Exit"
keys C-z
keys M-t
wait_for shows "Change Dir..."
keys Escape
wait_for not "Change Dir..."
keys M-x
wait_for shows "status=0"
echo "passed"
