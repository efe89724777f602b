# shellcheck shell=bash
# Shared helpers of the end-to-end scripts: programs in tmux panes, driven by keys and the mouse.
#
# A script sources this file, calls e2e_init with the program's path, then app_start in a data
# directory, drives the program with keys/type/menu/click while wait_for watches the screen, and
# ends with app_quit. Every wait polls the screen until a text shows up (or goes away) within
# E2E_TIMEOUT seconds (default 30), so a loaded machine only makes a run slower, never wrong.
# The helpers act on the session named by $pane (app_start and pane_start set it). The tmux
# server and the temporary directory are removed on any exit.

E2E_TIMEOUT=${E2E_TIMEOUT:-30}

# Skips the script (exit 77) without tmux; makes the work directory and the cleanup trap.
e2e_init() {
    program=$(realpath -- "$1")
    if ! command -v tmux >/dev/null; then
        echo "tmux is not installed: skipped"
        exit 77
    fi
    [[ -x $program ]] || { echo "FAILED: no program at '$program'"; exit 1; }
    work=$(mktemp -d "${TMPDIR:-/tmp}/courtbook-e2e.XXXXXX")
    socket="$work/tmux.sock"
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM HUP
    # Should the script be killed outright (a test timeout), this watcher still removes the
    # tmux server, and with it the program, within a second.
    local script=$$
    (
        while kill -0 "$script" 2>/dev/null; do sleep 1; done
        e2e_cleanup
    ) </dev/null >/dev/null 2>&1 &
}

e2e_cleanup() {
    tmux -S "$socket" kill-server 2>/dev/null || true
    end_strays
    rm -rf "$work"
}

# The programs still working in the work directory two seconds after their terminal went away
# are killed, so that no run leaves one behind (under AddressSanitizer the leak check at exit
# can hang when the terminal goes away during it).
end_strays() {
    local pid tries
    for ((tries = 0; tries < 20; tries++)); do
        strays_in_work >/dev/null || return 0
        sleep 0.1
    done
    for pid in $(strays_in_work); do
        echo "note: process $pid still running after its terminal went away: killed"
        kill -9 "$pid" 2>/dev/null || true
    done
}

strays_in_work() {
    local dir found=1
    for dir in /proc/[0-9]*; do
        [[ $(readlink "$dir/cwd" 2>/dev/null) == "$work"* ]] || continue
        [[ ${dir#/proc/} == "$$" || ${dir#/proc/} == "$BASHPID" ]] && continue
        echo "${dir#/proc/}"
        found=0
    done
    return $found
}

tm() { tmux -S "$socket" "$@"; }
pane=app  # the session the helpers act on, named exactly ("=$pane:") so no other name can match

# The pane's text, one line per row.
screen() { tm capture-pane -p -t "=$pane:"; }
# The pane's text with its colours and styles, as the terminal holds them.
frame() { tm capture-pane -e -p -t "=$pane:"; }
# flag NAME: one of tmux's pane variables (alternate_on, cursor_flag, pane_pid, ...).
flag() { tm display-message -p -t "=$pane:" "#{$1}"; }

fail() {
    local where=""
    [[ $pane == app ]] || where=" ($pane)"
    echo "FAILED$where: $1"
    echo "--- screen:"
    screen 2>/dev/null || true
    exit 1
}

# pane_start [-x WIDTH] [-y HEIGHT] [-d TERM] NAME COMMAND: runs a shell command line in a new
# session NAME (80x25 unless told) and makes it the pane the helpers act on. With -d, the
# server's default-terminal becomes TERM first (the pane's TERM unless COMMAND sets another).
pane_start() {
    local width=80 height=25 default_terminal="" option
    local OPTIND=1
    while getopts x:y:d: option; do
        case $option in
            x) width=$OPTARG ;;
            y) height=$OPTARG ;;
            d) default_terminal=$OPTARG ;;
            *) fail "pane_start: unknown option" ;;
        esac
    done
    shift $((OPTIND - 1))
    pane=$1
    local -a setup=()
    [[ -n $default_terminal ]] && setup=(start-server \; set -g default-terminal "$default_terminal" \;)
    tm -f /dev/null "${setup[@]}" new-session -d -s "$pane" -x "$width" -y "$height" "$2"
}

# app_start [-x W] [-y H] [-d TERM] [-s NAME] [-n] [-a ARG]... DIR [TERM [NAME=VALUE...]]:
# starts the program in DIR in session NAME (default app) with the given TERM (default: the -d
# one, else tmux-256color), extra environment and the arguments ARG; waits for the status line
# unless -n is given.
app_start() {
    local name=app wait=yes term=tmux-256color option args=""
    local -a pane_options=()
    local OPTIND=1
    while getopts x:y:d:s:na: option; do
        case $option in
            x | y) pane_options+=("-$option" "$OPTARG") ;;
            d) pane_options+=(-d "$OPTARG") && term=$OPTARG ;;
            s) name=$OPTARG ;;
            n) wait=no ;;
            a) args+=" $(printf '%q' "$OPTARG")" ;;
            *) fail "app_start: unknown option" ;;
        esac
    done
    shift $((OPTIND - 1))
    local dir=$1
    term=${2:-$term}
    shift 2 || shift $#
    local env="TERM=$term LANG=C.UTF-8"
    local setting
    for setting in "$@"; do env+=" $(printf '%q' "$setting")"; done
    rm -f "$work/$name.status"
    pane_start "${pane_options[@]}" "$name" \
        "cd $(printf '%q' "$dir") && env $env $(printf '%q' "$program")$args; \
         echo \$? > $(printf '%q' "$work/$name.status"); sleep 3600"
    [[ $wait == no ]] || wait_for "Alt-X Exit"
}

# Sends tmux key names (Tab, Enter, Escape, M-t, F1, Right, ...).
keys() { tm send-keys -t "=$pane:" "$@"; }
# Types a text literally, whatever words it holds.
type_text() { tm send-keys -t "=$pane:" -l -- "$1"; }

# wait_until WHY COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails with
# WHY when E2E_TIMEOUT seconds have gone by.
wait_until() {
    local why=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$why"
        sleep 0.1
    done
}

# shows [-E] TEXT: true when the screen shows TEXT now (a fixed string; with -E, an extended
# regular expression matching within a line).
shows() {
    local mode=-F
    [[ $1 == -E ]] && { mode=-E; shift; }
    grep -q "$mode" -- "$1" <<<"$(screen)"
}
hides() { ! shows "$@"; }

# wait_for [-E] TEXT: waits until the screen shows TEXT.
wait_for() { wait_until "the screen never showed \"${*: -1}\"" shows "$@"; }
# wait_gone [-E] TEXT: waits until the screen no longer shows TEXT.
wait_gone() { wait_until "the screen kept showing \"${*: -1}\"" hides "$@"; }

# Esc closes what is on top; the next key waits until TEXT is gone, so it cannot join the
# Esc into an Alt key.
escape_from() {
    keys Escape
    wait_gone "$1"
}

# menu ALTKEY ITEM KEY...: opens a menu, waits for one of its items, then picks one by its
# letter (or by the keys given).
menu() {
    keys "$1"
    wait_for "$2"
    keys "${@:3}"
}

# open_first_team NAME: Team > Select; once NAME shows in the list, Enter takes the entry the
# list opens on (the first), and the status line names NAME.
open_first_team() {
    menu M-t "Change Dir..." s
    wait_for "$1"
    keys Enter
    wait_for "Team: $1"
}

# fill VALUE...: types the values into a dialog's fields, one after another in Tab order.
fill() {
    local value count=0
    for value in "$@"; do
        ((count++ == 0)) || keys Tab
        type_text "$value"
    done
}

# Answers a message box: waits for its text (a part that fits on one of the box's wrapped
# lines), presses Enter on its default button and waits for the box to close.
answer() {
    wait_for "$1"
    keys Enter
    wait_gone "$1"
}

# expect_exit STATUS: waits until the program of the pane has ended with exit status STATUS.
expect_exit() {
    local file="$work/$pane.status"
    wait_until "${program##*/} did not end" test -s "$file"
    [[ $(cat "$file") == "$1" ]] || fail "${program##*/} ended with status $(cat "$file"), not $1"
}

# Alt-X, then app_ended.
app_quit() {
    keys M-x
    app_ended
}

# Exit status 0, the terminal given back, and nothing of the program left on the screen.
app_ended() {
    expect_exit 0
    terminal_given_back "${program##*/}"
    shows "Alt-X Exit" && fail "the program's screen was left behind"
    return 0
}

# terminal_given_back WHAT: the normal screen with its cursor, the keypad in normal mode and no
# mouse reporting of any kind.
terminal_given_back() {
    local what=$1 name
    [[ $(flag alternate_on) == 0 ]] || fail "$what: the alternate screen is still on"
    [[ $(flag cursor_flag) == 1 ]] || fail "$what: the cursor is still hidden"
    for name in mouse_any_flag mouse_button_flag mouse_standard_flag mouse_sgr_flag \
        keypad_cursor_flag keypad_flag; do
        [[ $(flag $name) == 0 ]] || fail "$what: $name is still on"
    done
}

# Saves the frame in file $1 once it stays the same for half a second.
settled_frame() {
    frame >"$1"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while sleep 0.5; do
        frame >"$work/now"
        cmp -s "$1" "$work/now" && return 0
        ((SECONDS < deadline)) || fail "the screen does not settle"
        cp "$work/now" "$1"
    done
}

# wait_for_frame FILE WHY: waits until the screen, colours included, is exactly the frame in
# FILE; else shows the difference and fails with WHY.
wait_for_frame() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until frame >"$work/now" && cmp -s "$1" "$work/now"; do
        if ((SECONDS >= deadline)); then
            diff "$1" "$work/now" | head -20 | cat -v
            fail "$2"
        fi
        sleep 0.1
    done
}

# at TEXT: sets x and y to the cell (0-based) where TEXT first appears on the screen.
at() {
    local where
    where=$(perl -CSA -e 'my $want = shift; my $row = 0;
        while (<STDIN>) { my $x = index($_, $want); if ($x >= 0) { print "$x $row"; last } $row++ }' \
        "$1" <<<"$(screen)")
    [[ -n $where ]] || fail "\"$1\" is not on the screen"
    read -r x y <<<"$where"
}
# mouse BUTTON X Y M|m: a mouse report as the terminal writes it (SGR): the button code, the
# 0-based cell, M for a press (or motion), m for a release.
mouse() { tm send-keys -t "=$pane:" -l $'\e'"[<$1;$(($2 + 1));$(($3 + 1))$4"; }
# click_at X Y: a left click at a cell.
click_at() {
    mouse 0 "$1" "$2" M
    mouse 0 "$1" "$2" m
}
# click TEXT [DX]: a left click on the first character of TEXT (or DX columns into it).
click() {
    local x y
    at "$1"
    click_at $((x + ${2:-0})) "$y"
}

# expect_file PATH LINE...: the file holds exactly these lines, each ended by CR LF.
expect_file() {
    local path=$1
    shift
    [[ -f $path ]] || fail "no file $path"
    printf '%s\r\n' "$@" >"$work/expected"
    if ! cmp -s "$work/expected" "$path"; then
        echo "--- expected $path:"
        cat -A "$work/expected"
        echo "--- found:"
        cat -A "$path"
        fail "the bytes of $path"
    fi
}

# expect_lines PATH FIRST LINE...: the file's lines from line FIRST on begin with these lines
# (CR LF ends taken off).
expect_lines() {
    local path=$1 first=$2
    shift 2
    [[ -f $path ]] || fail "no file $path"
    printf '%s\n' "$@" >"$work/expected"
    sed -n "$first,$((first + $# - 1))p" "$path" | tr -d '\r' >"$work/found"
    if ! cmp -s "$work/expected" "$work/found"; then
        diff "$work/expected" "$work/found" | cat -A
        fail "the lines of $path from line $first"
    fi
}

# expect_window FILE [DX [DY]]: the report window (the whole desktop) shows FILE's lines from
# line DY+1 on, each from its character DX+1 on, in its 78 columns by 21 rows.
expect_window() {
    local path=$1 dx=${2:-0} dy=${3:-0}
    local LC_ALL=C.UTF-8
    local -a rows lines
    mapfile -t rows < <(screen | sed -n 3,23p)
    mapfile -t lines < <(tr -d '\r' <"$path" | tail -n "+$((dy + 1))" | head -n 21)
    local r want got
    for r in $(seq 0 20); do
        got=${rows[r]:1:78}
        want=${lines[r]:-}
        want=${want:dx:78}
        got=${got%"${got##*[! ]}"}
        want=${want%"${want##*[! ]}"}
        if [[ $got != "$want" ]]; then
            echo "row $((r + 1)) of the window: \"$got\""
            echo "line $((dy + r + 1)) of $path from column $((dx + 1)): \"$want\""
            fail "the report window does not show $path"
        fi
    done
}

# only_files DIR PATTERN...: every file in DIR has a name that matches one of the patterns.
only_files() {
    local dir=$1 file pattern
    shift
    for file in "$dir"/*; do
        [[ -e $file ]] || continue
        for pattern in "$@"; do
            # shellcheck disable=SC2254 # the patterns are globs
            case ${file##*/} in $pattern) continue 2 ;; esac
        done
        fail "an unexpected file in $dir: ${file##*/}"
    done
}
