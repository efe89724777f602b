#!/usr/bin/env bash
# Live Game killed (kill -9) at random moments while plays are typed, again and again: each
# time the resumed game holds every play the screen had shown, and once resumed the game file
# holds the box score of its log. Exits 77 (skipped) when tmux is not installed.
#   live_kill.sh COURTBOOK LIVE_LOG_PROBE FIXTURES
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
probe=$(realpath -- "$2")
fixtures=$3

data="$work/data"
mkdir "$data"
# The team of the fixture and its game with nothing entered yet.
cp "$fixtures/empty/TEAM001.CBT" "$fixtures/empty/T001G001.CBG" "$data/"
game="$data/T001G001.CBG"

plays=("ada 2" "o 2x" "bak dr" "cla 3x" "o or" "o 2" "dav 2 a" "eva s" "o t" "fos 1 1x")

open_live_game() {
    app_start "$data"
    if shows "Team: NONE"; then open_first_team Wildcats; fi
    menu M-g "Remove..." s
    wait_for "Select Game"
    keys Enter
    wait_for "Game: Central"
    menu M-e "By Team..." l
    # A play cut short by the kill is told once; the view follows.
    wait_for -E "Period|cut short"
    if shows "cut short"; then keys Enter; fi
    wait_for "Period"
}

# The numbers of the plays the screen shows.
shown_plays() {
    screen | sed -nE 's/^ *([0-9]+) (1st|2nd|3rd|4th|OT[0-9]*) .*/\1/p'
}

program_pid() {
    pgrep -P "$(flag pane_pid)" -x courtbook
}

typed=0
for round in 1 2 3 4 5 6 7 8 9 10; do
    open_live_game
    # The plays go to the terminal at once, so that the program works through them one after
    # another, and it is killed at a random moment while it does.
    count=$((10 + RANDOM % 10))
    typing=()
    for ((i = 0; i < count; i++)); do
        n=$((typed + i))
        if ((n % 12 == 11)); then typing+=(end Enter); else typing+=("${plays[n % ${#plays[@]}]}" Enter); fi
    done
    typed=$((typed + count))
    pid=$(program_pid)
    keys "${typing[@]}"
    sleep "0.00$((RANDOM % 10))"
    kill -9 "$pid"
    # The terminal keeps what the program showed last.
    seen=$(shown_plays | sort -n | tail -1)
    wait_until "the pane never saw the program end" test -s "$work/app.status"
    kept=" $("$probe" "$game" | sed -n 's/^plays //p') "
    # No play is taken back here: the plays shown are those numbered up to the newest one.
    for ((n = 1; n <= ${seen:-0}; n++)); do
        [[ $kept == *" $n "* ]] || fail "round $round: play $n was shown but is not kept (kept:$kept)"
    done
    standing=$("$probe" "$game" | sed -n 's/^box //p')
    [[ $standing == same || $standing == behind ]] ||
        fail "round $round: after the kill the game file is $standing, not the log's box or one play behind"
    tm kill-session -t "=app:"

    # Resumed: the game file is brought to the log's box at once.
    open_live_game
    keys Escape
    wait_gone "Period"
    [[ $("$probe" "$game" | sed -n 's/^box //p') == same ]] ||
        fail "round $round: the game file does not hold the box score of its log"
    app_quit
    tm kill-session -t "=app:" 2>/dev/null || true
    echo "round $round: killed with play ${seen:-0} shown and $(wc -w <<<"$kept") kept; game file $standing"
done
echo "live_kill: passed"
