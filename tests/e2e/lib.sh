# Shared helpers of the courtbook end-to-end scripts: the program in a tmux pane of 80x25.
#
# A script sources this file, calls e2e_init with the program's path, then app_start in a data
# directory, drives the program with keys/type/menu while wait_for watches the screen, and ends
# with app_quit. Every wait polls the screen until a text shows up (or goes away) within
# E2E_TIMEOUT seconds (default 30), so a loaded machine only makes a run slower, never wrong.
# The tmux server and the temporary directory are removed on any exit.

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
    rm -rf "$work"
}

tm() { tmux -S "$socket" "$@"; }

# The pane's text, one line per row.
screen() { tm capture-pane -p -t app; }

fail() {
    echo "FAILED: $1"
    echo "--- screen:"
    screen 2>/dev/null || true
    exit 1
}

# app_start DIR [TERM [NAME=VALUE...]]: starts the program in DIR with the given TERM
# (default tmux-256color) and extra environment; waits for the status line.
app_start() {
    local dir=$1 term=${2:-tmux-256color}
    shift 2 || shift $#
    local env="TERM=$term LANG=C.UTF-8"
    local setting
    for setting in "$@"; do env+=" $(printf '%q' "$setting")"; done
    rm -f "$work/status"
    tm -f /dev/null new-session -d -s app -x 80 -y 25 \
        "cd $(printf '%q' "$dir") && env $env $(printf '%q' "$program"); \
         echo \$? > $(printf '%q' "$work/status"); sleep 3600"
    wait_for "Alt-X Exit"
}

# Sends tmux key names (Tab, Enter, Escape, M-t, F1, Right, ...).
keys() { tm send-keys -t app "$@"; }
# Types a text literally, whatever words it holds.
type_text() { tm send-keys -t app -l -- "$1"; }

# wait_for TEXT: waits until the screen shows TEXT (a fixed string; with -E, an extended
# regular expression).
wait_for() {
    local mode=-F
    [[ $1 == -E ]] && { mode=-E; shift; }
    local text=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    until screen | grep -q "$mode" -- "$text"; do
        ((SECONDS < deadline)) || fail "the screen never showed \"$text\""
        sleep 0.1
    done
}

# wait_gone TEXT: waits until the screen no longer shows TEXT (-E as for wait_for).
wait_gone() {
    local mode=-F
    [[ $1 == -E ]] && { mode=-E; shift; }
    local text=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    while screen | grep -q "$mode" -- "$text"; do
        ((SECONDS < deadline)) || fail "the screen kept showing \"$text\""
        sleep 0.1
    done
}

# shows TEXT: true when the screen shows TEXT now.
shows() { screen | grep -qF -- "$1"; }

# Esc closes what is on top; the next key waits until TEXT is gone, so it cannot join the
# Esc into an Alt key.
escape_from() {
    keys Escape
    wait_gone "$1"
}

# menu ALTKEY ITEM HOTKEY: opens a menu, waits for one of its items, picks one by its letter.
menu() {
    keys "$1"
    wait_for "$2"
    keys "$3"
}

# Answers a message box: waits for its text (a part that fits on one of the box's wrapped
# lines), presses Enter on its default button and waits for the box to close.
answer() {
    wait_for "$1"
    keys Enter
    wait_gone "$1"
}

# Alt-X, then: exit status 0, the normal screen back with its cursor, the mouse released, and
# nothing of the program left on it.
app_quit() {
    keys M-x
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ -s "$work/status" ]]; do
        ((SECONDS < deadline)) || fail "courtbook did not end after Alt-X"
        sleep 0.1
    done
    local status
    status=$(cat "$work/status")
    [[ $status == 0 ]] || fail "courtbook ended with status $status"
    pane_flag alternate_on 0 "the alternate screen is still on"
    pane_flag cursor_flag 1 "the cursor is still hidden"
    pane_flag mouse_any_flag 0 "the mouse is still reported"
    pane_flag keypad_flag 0 "the keypad is still in application mode"
    shows "Alt-X Exit" && fail "the program's screen was left behind"
    tm kill-session -t app
}

pane_flag() {
    [[ $(tm display-message -p -t app "#{$1}") == "$2" ]] || fail "$3"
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
    tail -n "+$first" "$path" | head -n $# | tr -d '\r' >"$work/found"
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
