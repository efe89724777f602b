#!/usr/bin/env bash
# tui_demo in a real 80x25 terminal (a tmux pane): Alt+F opens the File menu, Esc closes it,
# Alt-X ends the program with exit status 0 and gives the terminal back. Exits 77 (skipped)
# when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

app_start "$work"
keys M-f
wait_for "New window"
wait_for "Statistics..."
escape_from "New window"
app_quit
echo "passed"
