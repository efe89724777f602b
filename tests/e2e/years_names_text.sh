#!/usr/bin/env bash
# A coach's program today, in a real terminal: `courtbook DIR` makes the missing folder and
# works in it; a first name typed as "Søren" is stored as "Soren" (code page 437 has no ø); a
# game typed 11/18/2026 is stored as 11 18 26 and headed "November 18, 2026"; a report file
# typed as "résumé.txt" is found by ls under its UTF-8 name. Exits 77 (skipped) without tmux.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

"$program" --help | grep -qF "Usage: courtbook [DIR]" || fail "--help does not name DIR"
"$program" --help | grep -qF "created when missing" || fail "--help does not say DIR is made"

data="$work/team folder"
app_start -a "team folder" "$work" tmux-256color "COURTBOOK_PRINTER=$work/printer.out"
wait_for "| Team: NONE"
[[ -d $data ]] || fail "courtbook DIR did not make the folder"

# Team > Add: the dialog opens on its name line.
menu M-t "Change Dir..." a
wait_for "Add Team"
type_text "Vikings"
keys Enter
wait_for "Team: Vikings"

# The last name first in the Tab order, the first name three Tabs on.
menu M-p "Edit Name..." a
wait_for "Add Player to Roster"
type_text "Holm"
keys Tab Tab Tab
type_text "Søren"
wait_for "Soren"
keys Enter
wait_gone "Soren"
escape_from "Add Player to Roster"

# A four-digit year: the date field holds all ten characters.
menu M-g "Remove..." a
wait_for "Add Game to Schedule"
type_text "11/18/2026"
wait_for "11/18/2026"
keys Tab Tab Tab Tab Tab
type_text "Central"
keys M-o
wait_for "Game: Central"
escape_from "Add Game to Schedule"

menu M-e "By Team..." g
wait_for "Enter Game Score"
keys 14 Tab 16 Tab 18 Tab 12 Tab 12 Tab 14 Tab 18 Tab 16 Tab 0 Tab 0 Tab 62 Tab 58 Enter Enter
wait_gone "Enter Game Score"

# Team Game to the screen and to the file "résumé.txt" (and the printer, as by default).
menu M-r "Close Report" g
wait_for "Game Report Options"
keys s f Tab Tab Tab Tab Tab Tab Tab Enter
wait_for "Report File Name"
type_text "résumé.txt"
wait_for "résumé.txt"
keys Enter
wait_for "Enter Rating Values"
keys M-o
wait_for "═ Game Report ═"
wait_for "Vikings 62 -- Central 58"
wait_for "November 18, 2026"

app_quit

expect_lines "$data/TEAM001.CBT" 1 Vikings Holm Soren
expect_lines "$data/T001G001.CBG" 1 "11 18 26" Central
# shellcheck disable=SC2010 # the name exactly as ls lists it
ls "$data" | grep -qxF "résumé.txt" || fail "ls does not list résumé.txt: $(ls "$data")"
grep -qF "November 18, 2026" "$data/résumé.txt" || fail "the report file's heading"
echo "years_names_text: passed"
