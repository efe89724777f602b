#!/usr/bin/env bash
# The reports of the sample season as it is shipped: the Team Game report of an overtime game
# to the screen and to a file, its window showing the file scrolled right, a page down and to
# the end; the Team Season Games report to the screen, replacing that window, and closed with
# Report > Close Report; the Team Season Players and Player Season reports to files. The key
# lines are worked out here from the game files themselves. Usage: sample_season_reports.sh
# PROGRAM SAMPLE_SEASON_DIR. Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

data="$work/data"
cp -r "$2" "$data"
games=("$data"/T001G0*.CBG)
app_start "$data" tmux-256color "COURTBOOK_PRINTER=$work/printer.out"

open_first_team "Central Eagles"

# The twelfth game of the schedule, the one that went to overtime: the picker opens on its
# list.
menu M-g "Remove..." s
wait_for "Select game:"
for _ in $(seq 11); do keys Down; done
keys Enter
wait_for "Game: St. Mary's Saints"

# In an options dialog just opened (the focus on Destination): Printer off, File on, and
# Screen too when asked; OK; the file name; the rating weights as they are.
report_to() {
    local file=$1 screen_too=$2
    [[ $screen_too == screen ]] && keys s
    keys p f
    wait_for "[X] File..."
    keys BTab BTab Enter
    wait_for "Report File Name"
    type_text "$file"
    wait_for "$file"
    keys Enter
    wait_for "Enter Rating Values"
    keys M-o
    wait_gone "Enter Rating Values"
    wait_gone "report is being prepared."
    wait_until "no report file $file" test -s "$data/$file"
}

menu M-r "Close Report" g
wait_for "Game Report Options"
report_to tg.txt screen
wait_for "═ Game Report ═"
tg=$data/tg.txt
expect_window "$tg"
# The window scrolls as far right as its 82 columns allow, a page is 20 lines, and
# Ctrl-PgDn goes to the last page.
keys Right Right Right Right Right
wait_for "  2&3   2&3   "
expect_window "$tg" 4
keys PageDown
wait_gone "Quarter/Half Scores:"
expect_window "$tg" 4 20
keys C-PageDown
wait_for "Blocked Shots"
expect_window "$tg" 4 $(($(wc -l <"$tg") - 21))

# A second report on the screen replaces the first window.
menu M-r "Close Report" s
wait_for "Team Season Games Report Options"
report_to tsg.txt screen
wait_for "═ Team Season Games Report ═"
wait_gone "═ Game Report ═"
expect_window "$data/tsg.txt"

# The menu remembers its last item: one step down from Team Season Games. A report sent to a
# file only leaves the window as it is.
keys M-r
wait_for "Close Report"
keys Down Enter
wait_for "Team Season Players Report Options"
report_to tsp.txt file
wait_for "═ Team Season Games Report ═"
expect_window "$data/tsg.txt"
menu M-r "Close Report" c
wait_gone "═ Team Season Games Report ═"
wait_for "COURTBOOK"

menu M-r "Close Report" p
wait_for "Select player:"
keys Enter
wait_for "Player Season Report Options"
report_to ps.txt file
shows "Report ═" && fail "a report window opened for a report sent to a file only"
app_quit
compgen -G "$data/TMP*" >/dev/null && fail "a temporary report file was left"
[[ -e $work/printer.out ]] && fail "a report went to the printer"

line() { sed -n 4p "$1" | tr -d '\r'; }
# row_labels FILE FIRST: the first 17 characters (blanks cut off) of the report's lines from line
# FIRST up to the first dashed line; awk reads to the end, so no stage of the pipe is cut short.
row_labels() {
    tr -d '\r' <"$1" | sed -n "$2,\$p" | awk '!done { print } /^-/ { done = 1 }' | sed '$d' |
        cut -c1-17 | sed 's/ *$//'
}
# The score and opponent lines of the overtime game, and the season's sums and won/lost counts by game type.
read -r -a g <<<"$(line "${games[11]}")"
read -r -a o <<<"$(sed -n 5p "${games[11]}" | tr -d '\r')"
read -r -a s <<<"$(for f in "${games[@]}"; do line "$f"; done |
    awk '{ for (i = 1; i <= 12; i++) t[i] += $i } END { for (i = 1; i <= 12; i++) printf "%d ", t[i] }')"
read -r -a wl <<<"$(for f in "${games[@]}"; do
    echo "$(sed -n 3p "$f" | tr -d '\r' | cut -d' ' -f2) $(line "$f" | cut -d' ' -f11,12)"
done | awk '{ w[$1] += $2 > $3; l[$1] += $2 < $3; w[3] += $2 > $3; l[3] += $2 < $3 }
    END { printf "%d %d %d %d %d %d %d %d", w[0], l[0], w[1], l[1], w[2], l[2], w[3], l[3] }')"
# A score line: a label of 25 characters, the quarters, halves and final of entries SIDE (0
# team, 1 opponent) of a score record.
scores() {
    local label=$1 side=$2
    shift 2
    local -a v=("$@")
    local q1=${v[side]} q2=${v[2 + side]} q3=${v[4 + side]} q4=${v[6 + side]} ot=${v[8 + side]}
    printf '%25s%5d%5d%7d%5d%5d%5d%7d%7d' "$label" "$q1" "$q2" $((q1 + q2)) "$q3" "$q4" "$ot" \
        $((q3 + q4 + ot)) "${v[10 + side]}"
}

expect_lines "$tg" 1 \
    "" \
    "$(printf '%*s%s %d -- %s %d' 19 '' "Central Eagles" "${g[10]}" "St. Mary's Saints" "${g[11]}")" \
    "" \
    "                                January 27, 2006" \
    "" \
    "                         Conference Game played Away" \
    "" \
    "                                      Record:  W  L" \
    "$(printf '%45s%3d%3d' "Central Eagles" "${wl[6]}" "${wl[7]}")" \
    "$(printf '%45s%3d%3d' "St. Mary's Saints" "${o[11]}" "${o[12]}")" \
    "" \
    "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final" \
    "$(scores "Central Eagles" 0 "${g[@]}")" \
    "$(scores "(Season)" 0 "${s[@]}")" \
    "$(scores "St. Mary's Saints" 1 "${g[@]}")" \
    "$(scores "(Opponents Season)" 1 "${s[@]}")"

tsg_heading=(
    ""
    "$(printf '%33s%s' '' "Central Eagles")"
    ""
    "                         Team Season Report:  All Games"
    ""
    "                                   Record:   W  L"
    "$(printf '%42s%4d%3d' Conference "${wl[0]}" "${wl[1]}")"
    "$(printf '%42s%4d%3d' Nonconference "${wl[2]}" "${wl[3]}")"
    "$(printf '%42s%4d%3d' Tournament "${wl[4]}" "${wl[5]}")"
    "$(printf '%42s%4d%3d' "Season Total" "${wl[6]}" "${wl[7]}")"
    ""
    "    Quarter/Half Scores:   1st  2nd  1st H  3rd  4th   OT  2nd H  Final"
    "$(scores "Team Season" 0 "${s[@]}")"
    "$(scores "Opponents Season" 1 "${s[@]}")"
)
expect_lines "$data/tsg.txt" 1 "${tsg_heading[@]}"
expect_lines "$data/tsp.txt" 1 "${tsg_heading[@]}"
# One row per game with data, labelled with the opponent, in schedule order.
opponents=()
for f in "${games[@]}"; do opponents+=("$(sed -n 2p "$f" | tr -d '\r')"); done
labels=$(row_labels "$data/tsg.txt" 21)
[[ $labels == "$(printf '%s\n' "${opponents[@]}" | cut -c1-17)" ]] ||
    fail "the game rows of tsg.txt: $labels"
# Every player of the roster has a row, in roster order.
roster=$(tr -d '\r' <"$data/TEAM001.CBT" | sed -n '2~3p;3~3p' | paste -d, - - | sed 's/,/, /')
labels=$(row_labels "$data/tsp.txt" 21)
[[ $labels == "$(cut -c1-17 <<<"$roster")" ]] || fail "the player rows of tsp.txt: $labels"

# Player Season of the roster's first player: one row per game in which he played a quarter.
expect_lines "$data/ps.txt" 1 \
    "" \
    "$(printf '%33s%s' '' "Central Eagles")" \
    "" \
    "$(printf '%24s%s' '' "Player Season Report:  All Games")" \
    "" \
    "$(printf '%25s%s' '' "Player name:  Anderson, Marcus")"
played=()
for f in "${games[@]}"; do
    quarters=$(tr -d '\r' <"$f" | awk 'found == 2 { print $1; exit }
        found == 1 { found = 2 } $0 == "Anderson" { getline; if ($0 == "Marcus") found = 1 }')
    ((quarters > 0)) && played+=("$(sed -n 2p "$f" | tr -d '\r')")
done
((${#played[@]} > 0)) || fail "Anderson played in no game of the sample season"
labels=$(row_labels "$data/ps.txt" 13)
[[ $labels == "$(printf '%s\n' "${played[@]}" | cut -c1-17)" ]] ||
    fail "the game rows of ps.txt: $labels"
echo "sample_season_reports: passed"
