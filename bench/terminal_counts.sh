#!/usr/bin/env bash
# The program at the real terminal against the smallest ncursesw programs that make the same
# change: instructions per typed letter in Add Team, per Down in a report window and per Down in
# the list of Select Game with 40 games (callgrind;
# every case runs with N and with 2N keys, and the difference over N is one key's work, so
# start-up, the way to the dialog and the exit cancel out), instructions per second while idle
# with a dialog open, and the wake-ups and system calls of 5 idle seconds (native run, the
# process's context switches and strace). Each figure is the median of REPEATS runs.
#
# Usage: bench/terminal_counts.sh [BUILD_DIR [FIGURE...]]  with FIGURE letters, live, downs,
#        list, idle or wake (default all); COURTBOOK=path measures another binary, REPEATS=n (default 3).
#        Needs tmux, valgrind and strace.
set -euo pipefail

build=$(realpath "${1:-build}")
shift || true
figures=${*:-letters live downs list idle wake}
source_dir=$(realpath "$(dirname "$0")/..")
courtbook=$(realpath "${COURTBOOK:-$build/src/app/courtbook}")
peers=$build/bench
repeats=${REPEATS:-3}
letters=8  # N: 2N letters still fit the 30 visible cells of the team name line
downs=8    # N: 2N lines down still leave a window's worth of report below
gap=0.1    # between keys, so that each key is drawn before the next comes
alphabet=abcdefghijklmnop

for tool in tmux valgrind strace; do
    command -v $tool >/dev/null || { echo "$tool is not installed"; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/courtbook-counts.XXXXXX")
socket=$work/tmux.sock
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

tm() { tmux -S "$socket" "$@"; }
screen() { tm capture-pane -p -t "=run:"; }
keys() { tm send-keys -t "=run:" "$@"; }
# poll WHY COMMAND...: runs COMMAND (often, so that the program never sits idle long) until it
# succeeds; after 60 seconds shows WHY and the screen and exits.
poll() {
    local why=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || { { echo "$why"; screen; } >&2; exit 1; }
        sleep 0.02
    done
}
shows() { grep -qF -- "$1" <<<"$(screen)"; }
hides() { ! shows "$1"; }
ended() { [[ -s $work/ended ]]; }
wait_for() { poll "never showed: $1" shows "$1"; }
wait_gone() { poll "kept showing: $1" hides "$1"; }
wait_ended() { poll "did not end" ended; }
# start DIR COMMAND...: runs the command in DIR in an 80 x 25 tmux session.
start() {
    local dir=$1 command
    shift
    command=$(printf '%q ' "$@")
    rm -f "$work/ended"
    tm -f /dev/null new-session -d -s run -x 80 -y 25 \
        "cd $(printf '%q' "$dir") && TERM=tmux-256color LANG=C.UTF-8 $command; echo x > $work/ended; sleep 600"
}
stop_session() { tm kill-session -t "=run:" 2>/dev/null || true; }
# start_empty COMMAND...: runs the command in a fresh empty folder until its first screen.
start_empty() {
    rm -rf "$work/empty" && mkdir "$work/empty"
    start "$work/empty" "$@"
    wait_for "Alt-X Exit"
}
# Team > Add from the program's first screen, and back out of it and out of the program.
open_add_team() {
    keys M-t && wait_for "Change Dir..."
    keys a && wait_for "Add Team"
}
close_add_team_and_quit() {
    keys Escape && wait_gone "Add Team"
    keys M-x && wait_ended
    stop_session
}
counted() { echo valgrind --tool=callgrind "--callgrind-out-file=$work/out" -q "$@"; }
total() { awk '/^(summary|totals):/ { print $2; exit }' "$work/out"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

type_letters() {
    local i
    for ((i = 0; i < $1; i++)); do
        keys -l "${alphabet:i:1}"
        sleep $gap
    done
}
press_down() {
    local i
    for ((i = 0; i < $1; i++)); do
        keys Down
        sleep $gap
    done
}

# One counted run each; prints the instructions of the whole process.
courtbook_letters() {
    # shellcheck disable=SC2046
    start_empty $(counted "$courtbook")
    open_add_team
    keys -l $'\e[<0;31;10M\e[<0;31;10m'  # a click on the name line
    sleep $gap
    type_letters "$1"
    wait_for "${alphabet:0:$1}"
    close_add_team_and_quit
    total
}
peer_letters() {
    # shellcheck disable=SC2046
    start "$work" $(counted "$peers/peer_keystroke")
    wait_for "Alt-X Exit"
    type_letters "$1"
    wait_for "${alphabet:0:$1}"
    keys Escape && wait_ended
    stop_session
    total
}
# The Team Season Games report of the sample season, to the screen and to report.txt (which
# the peer then shows).
open_report() {
    keys M-t && wait_for "Change Dir..."
    keys s && wait_for "Central Eagles"
    keys Enter && wait_for "Team: Central Eagles"
    keys M-r && wait_for "Close Report"
    keys Down Enter && wait_for "Team Season Games Report Options"
    keys s p f && wait_for "[X] File..."
    keys BTab BTab Enter && wait_for "Report File Name"
    keys -l report.txt && wait_for "report.txt"
    keys Enter && wait_for "Enter Rating Values"
    keys M-o && wait_for "═ Team Season Games Report ═"
}
courtbook_downs() {
    local dir=$work/season
    rm -rf "$dir" && cp -r "$source_dir/examples/season" "$dir"
    # shellcheck disable=SC2046
    start "$dir" $(counted "$courtbook")
    wait_for "Alt-X Exit"
    open_report
    sleep $gap
    press_down "$1"
    sleep 0.5
    keys M-x && wait_ended
    stop_session
    cp "$dir/report.txt" "$work/report.txt"
    total
}
peer_downs() {
    # shellcheck disable=SC2046
    start "$work" $(counted "$peers/peer_scroll" "$work/report.txt")
    wait_for "Alt-X Exit"
    press_down "$1"
    sleep 0.5
    keys q && wait_ended
    stop_session
    total
}
# The sample season with 40 games (its 20 once more, in April), and the items of its Select
# Game list (date, opponent, home or away, in schedule order) for the peer.
make_forty() {
    local dir=$work/forty i
    rm -rf "$dir" && cp -r "$source_dir/examples/season" "$dir"
    for ((i = 1; i <= 20; i++)); do
        sed "1s/^.*\r$/4 $i 6\r/" "$(printf '%s/T001G%03d.CBG' "$dir" $i)" \
            >"$(printf '%s/T001G%03d.CBG' "$dir" $((i + 20)))"
    done
    for ((i = 1; i <= 40; i++)); do
        awk 'BEGIN { split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", month) }
             { sub(/\r$/, "") } NR == 1 { m = $1; d = $2; y = $3 } NR == 2 { name = $0 }
             NR == 3 { printf "%02d %02d %02d %s %2d  %-33s%s\n", y, m, d, month[m], d, name,
                              ($1 == 1 ? "HOME" : "AWAY"); exit }' \
            "$(printf '%s/T001G%03d.CBG' "$dir" $i)"
    done | sort | cut -c10- >"$work/items.txt"
}
courtbook_list() {
    [[ -d $work/forty ]] || make_forty
    # shellcheck disable=SC2046
    start "$work/forty" $(counted "$courtbook")
    wait_for "Alt-X Exit"
    keys M-t && wait_for "Change Dir..."
    keys s && wait_for "Central Eagles"
    keys Enter && wait_for "Team: Central Eagles"
    keys M-g && wait_for "Select..."
    keys s && wait_for "Select game:"
    sleep $gap
    press_down "$1"
    sleep 0.5
    keys Escape && wait_gone "Select game:"
    keys M-x && wait_ended
    stop_session
    total
}
peer_list() {
    [[ -s $work/items.txt ]] || make_forty
    # shellcheck disable=SC2046
    start "$work" $(counted "$peers/peer_list" "$work/items.txt")
    wait_for "Alt-X Exit"
    press_down "$1"
    sleep 0.5
    keys q && wait_ended
    stop_session
    total
}
# The same letters typed on the command line of Enter > Live Game (a game with nothing
# entered, the view on the whole desktop).
courtbook_live_letters() {
    local dir=$work/live
    rm -rf "$dir" && mkdir "$dir"
    cp "$source_dir/tests/fixtures/live_game/empty/"* "$dir/"
    # shellcheck disable=SC2046
    start "$dir" $(counted "$courtbook")
    wait_for "Alt-X Exit"
    if shows "Team: NONE"; then
        keys M-t && wait_for "Change Dir..."
        keys s && wait_for "Wildcats"
        keys Enter && wait_for "Team: Wildcats"
    fi
    keys M-g && wait_for "Select..."
    keys s && wait_for "Select game:"
    keys Enter && wait_for "Game: Central"
    keys M-e && wait_for "By Team..."
    keys l && wait_for "Period 1st"
    sleep $gap
    type_letters "$1"
    wait_for "${alphabet:0:$1}"
    keys Escape && wait_gone "Period 1st"
    keys M-x && wait_ended
    stop_session
    total
}
# Instructions while Add Team stays open for SECONDS.
courtbook_idle() {
    # shellcheck disable=SC2046
    start_empty $(counted "$courtbook")
    open_add_team
    sleep "$1"
    close_add_team_and_quit
    total
}

# per_key RUN N: the median over the repeats of (RUN 2N - RUN N) / N.
per_key() {
    local run=$1 n=$2 i one two
    for ((i = 0; i < repeats; i++)); do
        one=$($run "$n")
        two=$($run $((2 * n)))
        echo $(((two - one) / n))
    done | median
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

figure_letters() {
    courtbook_letter=$(per_key courtbook_letters $letters)
    peer_letter=$(per_key peer_letters $letters)
    printf '%-58s %9d  peer %9d  %s (goal <= 1.5x)\n' "instructions per typed letter in Add Team" \
        "$courtbook_letter" "$peer_letter" "$(ratio "$courtbook_letter" "$peer_letter")"
}

figure_live() {
    courtbook_letter=$(per_key courtbook_live_letters $letters)
    peer_letter=$(per_key peer_letters $letters)
    printf '%-58s %9d  peer %9d  %s (goal <= 1.5x)\n' "instructions per typed letter in Live Game" \
        "$courtbook_letter" "$peer_letter" "$(ratio "$courtbook_letter" "$peer_letter")"
}

figure_downs() {
    courtbook_down=$(per_key courtbook_downs $downs)
    peer_down=$(per_key peer_downs $downs)
    printf '%-58s %9d  peer %9d  %s (goal <= 1.2x)\n' "instructions per Down in the report window" \
        "$courtbook_down" "$peer_down" "$(ratio "$courtbook_down" "$peer_down")"
}

figure_list() {
    courtbook_item=$(per_key courtbook_list $downs)
    peer_item=$(per_key peer_list $downs)
    printf '%-58s %9d  peer %9d  %s (goal <= 1.2x)\n' "instructions per Down in Select Game (40 games)" \
        "$courtbook_item" "$peer_item" "$(ratio "$courtbook_item" "$peer_item")"
}

figure_idle() {
    idle=$(for ((i = 0; i < repeats; i++)); do
        one=$(courtbook_idle 1)
        three=$(courtbook_idle 3)
        echo $(((three - one) / 2))
    done | median)
    printf '%-58s %9d  (goal 0)\n' "instructions per idle second with Add Team open" "$idle"
}

figure_wake() {
    # Native run: Add Team open, then 5 seconds of context switches and system calls.
    start_empty "$courtbook"
    open_add_team
    sleep 0.5
    pid=$(pgrep -P "$(tm display-message -p -t "=run:" '#{pane_pid}')" -x courtbook)
    switches() { awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$pid/status"; }
    before=$(switches)
    sleep 5
    after=$(switches)
    printf '%-58s %9d  (goal 0)\n' "wake-ups in 5 idle seconds (context switches)" $((after - before))
    timeout -s INT 5 strace -c -f -p "$pid" -o "$work/strace" 2>/dev/null || true
    calls=$(awk '$NF != "total" && /^ *[0-9.]+ +[0-9.]+ +[0-9]+ +[0-9]+/ { n += $4 } END { print n + 0 }' "$work/strace")
    printf '%-58s %9d  (goal 0)\n' "system calls in 5 idle seconds (strace -c)" "$calls"
    close_add_team_and_quit
}

for figure in $figures; do
    "figure_$figure"
done
