#!/usr/bin/env bash
# Two copies of the program on one team folder: while the first has a team of it open, the
# second is told the folder is in use and opens nothing; once the first is killed (kill -9,
# no chance to clean up) the system has given the lock back and the second opens the team.
# A damaged team file is told once with its line, asked about and kept before the next change. Exits 77
# (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

data="$work/data"
mkdir "$data"
printf 'Wildcats\r\nAdams\r\nBob\r\n1 0\r\nBaker\r\nAl\r\n1 x\r\n' >"$data/TEAM001.CBT"

select_team() {
    menu M-t "Change Dir..." s
    wait_for "Select team:"
    keys Enter
}

# The first copy opens the folder's one team at start, and is told about the damage (line 7)
# once.
app_start -s first "$data"
answer "up to line 7"
wait_for "Team: Wildcats"

# The second copy is refused the folder at start and opens nothing.
app_start -s second "$data"
answer "another copy of the"
wait_for "Team: NONE"

# kill -9 the first copy: the lock goes with it.
pane=first
first_pid=$(pgrep -P "$(flag pane_pid)" -x courtbook)
[[ -n $first_pid ]] || fail "no program in the first pane"
kill -KILL "$first_pid"
expect_exit 137

pane=second
select_team
answer "up to line 7"
wait_for "Team: Wildcats"
# The next change asks first (the player cut short is left out), then keeps the damaged
# original beside the file.
menu M-p "Edit Name..." a
answer "Change the team anyway?"
wait_for "Add Player to Roster"
type_text "Cole"
keys Enter
escape_from "Add Player to Roster"
app_quit
expect_file "$data/TEAM001.CBT.damaged" Wildcats Adams Bob "1 0" Baker Al "1 x"
expect_file "$data/TEAM001.CBT" Wildcats Adams Bob "1 0" Cole "" "1 0"
echo "folder lock: ok"
