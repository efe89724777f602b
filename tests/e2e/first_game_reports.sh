#!/usr/bin/env bash
# The season's first game, from an empty directory to all four reports, through the keyboard:
# a team whose name needs a non-ASCII letter, two players, one game, its score, the opponent's
# statistics and both players By Player; then Team Game, Team Season Games, Team Season
# Players and Player Season, each to the screen and to a named file. Each file is UTF-8 with
# CR LF line ends, the report window shows its first lines, and its key lines are those the
# layouts give for these numbers. Report > Close Report closes the last window. Exits 77
# (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

data="$work/data"
mkdir "$data"
app_start "$data" tmux-256color "COURTBOOK_PRINTER=$work/printer.out"

menu M-t "Change Dir..." a
wait_for "Add Team"
type_text "Élan"
keys Enter
wait_for "Team: Élan"

menu M-p "Edit Name..." a
for player in "Adams Bob" "Jones Mike"; do
    read -r last first <<<"$player"
    wait_for "Add Player to Roster"
    type_text "$last"
    keys Tab Tab Tab
    type_text "$first"
    wait_for "$first"
    keys Enter
    wait_gone "$first"
done
escape_from "Add Player to Roster"

menu M-g "Remove..." a
wait_for "Add Game to Schedule"
type_text 1/15/94
keys Tab Tab Tab Tab Tab
type_text Hawks
wait_for Hawks
keys M-o
wait_for "Game: Hawks"
wait_gone -E "Opponent: +Hawks"
escape_from "Add Game to Schedule"

menu M-e "By Team..." g
wait_for "Enter Game Score"
fill 14 12 16 14 12 16 18 10 0 0 60 52
wait_for -E "Hawks +12 +14 +16 +10 +0 +52"
keys Enter Enter  # from the last field to OK, then OK
wait_gone "Enter Game Score"

menu M-e "By Team..." o
wait_for "Opponent: Hawks"
fill 12 4 40 18 10 4 8 20 14 11 3 5 4
wait_for "Games Lost:  4"
keys M-o
wait_gone "Enter Opponent Stats"

# By Player: the picker opens on its list. Adams scores
# 26 points and Jones 34, the team's 60.
menu M-e "By Team..." p
wait_for "Select player:"
keys Enter
wait_for "Player: Adams, Bob"
fill 4 5 2 12 8 6 4 3 7 2 5 2 3 1 1 10
wait_for "Points Against:  10"
keys M-o
wait_gone "Player: Adams, Bob"
wait_for "Select player:"
keys Down Enter
wait_for "Player: Jones, Mike"
fill 4 6 3 15 10 7 5 2 9 3 4 1 2 0 0 12
wait_for "Points Against:  12"
keys M-o
wait_gone "Player: Jones, Mike"
escape_from "Select player:"

# In an options dialog just opened (the focus on Destination): Screen and File instead of
# the printer, OK (Shift-Tab twice from the first control); the file name; the rating weights
# as they are. Then the window titled TITLE and the finished file.
report_to() {
    local file=$1 title=$2
    keys s p f
    wait_for "[X] File..."
    keys BTab BTab Enter
    wait_for "Report File Name"
    type_text "$file"
    wait_for "$file"
    keys Enter
    wait_for "Enter Rating Values"
    keys M-o
    wait_for "═ $title ═"
    wait_gone "report is being prepared."
    [[ -s $data/$file ]] || fail "no report file $file"
    expect_window "$data/$file"
}

menu M-r "Close Report" g
wait_for "Game Report Options"
report_to tg.txt "Game Report"
menu M-r "Close Report" s
wait_for "Team Season Games Report Options"
report_to tsg.txt "Team Season Games Report"
# The menu remembers its last item: one step down from Team Season Games.
keys M-r
wait_for "Close Report"
keys Down Enter
wait_for "Team Season Players Report Options"
report_to tsp.txt "Team Season Player Report"
menu M-r "Close Report" p
wait_for "Select player:"
keys Enter
wait_for "Player Season Report Options"
report_to ps.txt "Player Season Report"

menu M-r "Close Report" c
wait_gone "═ Player Season Report ═"
wait_for "COURTBOOK"
app_quit

for report in tg tsg tsp ps; do
    file=$data/$report.txt
    iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || fail "$report.txt is not UTF-8"
    if grep -q -v $'\r$' "$file"; then fail "a line of $report.txt does not end with CR LF"; fi
done
compgen -G "$data/TMP*" >/dev/null && fail "a temporary report file was left"

expect_lines "$data/tg.txt" 1 \
    "" \
    "                              Élan 60 -- Hawks 52" \
    "" \
    "                                January 15, 1994" \
    "" \
    "                         Conference Game played at Home" \
    "" \
    "                                      Record:  W  L" \
    "                                         Élan  1  0" \
    "                                        Hawks  5  4" \
    "" \
    "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final" \
    "                     Élan   14   16     30   12   18    0     30     60" \
    "                 (Season)   14   16     30   12   18    0     30     60" \
    "                    Hawks   12   14     26   16   10    0     26     52" \
    "       (Opponents Season)   12   14     26   16   10    0     26     52" \
    "" \
    "" \
    "===============================================================================" \
    "                       Tot Pts/  3pt  3pt   3pt  2pt  2pt   2pt  2&3  2&3   2&3" \
    "                  Qtr  Pts  Qtr  Att   Md    %   Att   Md    %   Att   Md    % " \
    "-------------------------------------------------------------------------------" \
    "Adams, Bob          4   26  6.5    5    2  40.0   12    8  66.7   17   10  58.8" \
    "Jones, Mike         4   34  8.5    6    3  50.0   15   10  66.7   21   13  61.9" \
    "-------------------------------------------------------------------------------" \
    "Élan                8   60 15.0   11    5  45.5   27   18  66.7   38   23  60.5" \
    "Hawks                   52 13.0   12    4  33.3   40   18  45.0   52   22  42.3" \
    "==============================================================================="
expect_lines "$data/tsg.txt" 1 \
    "" \
    "                                      Élan" \
    "" \
    "                         Team Season Report:  All Games" \
    "" \
    "                                   Record:   W  L" \
    "                                Conference   1  0" \
    "                             Nonconference   0  0" \
    "                                Tournament   0  0" \
    "                              Season Total   1  0" \
    "" \
    "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final" \
    "              Team Season   14   16     30   12   18    0     30     60" \
    "         Opponents Season   12   14     26   16   10    0     26     52"
expect_lines "$data/tsg.txt" 21 \
    "Hawks               60   11    5  45.5   27   18  66.7   38   23  60.5   13    9"
expect_lines "$data/tsp.txt" 1 \
    "" \
    "                                      Élan" \
    "" \
    "                         Team Season Report:  All Games"
grep -q '^Adams, Bob  ' "$data/tsp.txt" || fail "no row of Adams in tsp.txt"
grep -q '^Jones, Mike  ' "$data/tsp.txt" || fail "no row of Jones in tsp.txt"
expect_lines "$data/ps.txt" 1 \
    "" \
    "                                      Élan" \
    "" \
    "                        Player Season Report:  All Games" \
    "" \
    "                            Player name:  Adams, Bob" \
    "" \
    "" \
    "================================================================================" \
    "                        Tot  Pts  3pt  3pt   3pt  2pt  2pt   2pt  2&3  2&3   2&3" \
    "                   Qtr  Pts /Qtr  Att   Md    %   Att   Md    %   Att   Md    % " \
    "--------------------------------------------------------------------------------" \
    "Hawks                4   26  6.5    5    2  40.0   12    8  66.7   17   10  58.8"
echo "first_game_reports: passed"
