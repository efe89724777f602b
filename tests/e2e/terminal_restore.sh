#!/usr/bin/env bash
# courtbook started from an interactive shell in a real terminal (a tmux pane, xterm-256color)
# gives the terminal back whole (stty settings as before, the normal screen, the cursor shown,
# no mouse reporting left on) when it is suspended with Ctrl-Z or SIGTSTP, when it ends with
# Alt-X and when it dies of SIGTERM or SIGSEGV; "fg" brings back exactly the screen it left
# (with mouse reporting on again), also after a SIGSTOP, which it cannot catch. Started without
# job control, Ctrl-Z does not freeze it.
# Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
season=${2:-$(dirname "$0")/../../examples/season}  # the sample season's folder

# The program's process, a child of the pane's shell.
program_pid() { pgrep -P "$(flag pane_pid)" -x courtbook; }
# Runs a shell command line and waits until it has printed its end mark.
shell_run() {
    local number=$RANDOM$RANDOM
    # The typed line must not already show the mark, or the wait would end before the command.
    keys "$1; echo done-\$(( $number ))" Enter
    wait_for "done-$number"
}
# Fails unless the shell has the terminal as it had it before the program: tty settings, the
# normal screen, the cursor shown, keypad and mouse reporting off.
shell_given_back() {
    local what=$1
    shell_run "stty -a > '$work/stty.now'"
    cmp -s "$work/stty.before" "$work/stty.now" || {
        diff "$work/stty.before" "$work/stty.now" || true
        fail "$what: the stty settings changed"
    }
    terminal_given_back "$what"
}
program_gone() { ! program_pid >/dev/null; }
# Waits until the program has ended, then for the shell's report of its exit status $1.
ended_with() {
    wait_until "the program did not end" program_gone
    shell_run "echo status=\$?"
    wait_for "status=$1"
}
# Starts the program from the shell with the Team menu open and saves that screen.
start_program() {
    keys clear Enter
    keys "cd '$work/data' && '$program'" Enter
    wait_for "Alt-X Exit"
    [[ $(flag mouse_sgr_flag) == 1 ]] || fail "the program did not turn mouse reporting on"
    keys M-t
    wait_for "Change Dir..."
    settled_frame "$work/program"
}
# Waits until the shell reports the program stopped (and, with "given back", checks the
# terminal), then until "fg" brings the program's screen back.
stopped_and_continued() {
    local what=$1 check=${2:-}
    wait_for "Stopped"
    [[ $check == "given back" ]] && shell_given_back "$what"
    keys clear Enter
    wait_gone "Stopped"
    keys fg Enter
    wait_for_frame "$work/program" "$what: the screen is not the one the program left"
    [[ $(flag mouse_sgr_flag) == 1 ]] || fail "$what: mouse reporting is not on again"
}

mkdir "$work/data"
cp "$season"/* "$work/data/"
pane_start -d xterm-256color shell \
    "env -i PATH='$PATH' TERM=xterm-256color HOME='$work' HISTFILE=/dev/null LANG=C.UTF-8 PS1='\$ ' bash --norc --noprofile -i"
wait_for '$'
shell_run "stty -a > '$work/stty.before'"

start_program
keys C-z
stopped_and_continued "Ctrl-Z" "given back"
kill -TSTP "$(program_pid)"
stopped_and_continued "SIGTSTP" "given back"
kill -STOP "$(program_pid)"  # cannot be caught: the terminal stays as the program had it
stopped_and_continued "SIGSTOP"
escape_from "Change Dir..."  # the program takes keys again
keys M-x
ended_with 0
shell_given_back "Alt-X"

start_program
kill -TERM "$(program_pid)"
ended_with 143
shell_given_back "SIGTERM"

start_program
kill -SEGV "$(program_pid)"
ended_with 139
shell_given_back "SIGSEGV"

# Without job control (the program alone in a pane, under a shell without it) Ctrl-Z cannot
# stop the program for good: it goes on.
app_start -s alone "$work/data" xterm-256color
keys C-z
menu M-t "Change Dir..." Escape
wait_gone "Change Dir..."
app_quit
echo "passed"
