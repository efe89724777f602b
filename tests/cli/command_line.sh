#!/usr/bin/env bash
# The commands from a shell, as a script or a user runs them on the built program: a weekly
# report posted by a script, a season exported for a spreadsheet, a folder checked, and the
# exit statuses and messages of what goes wrong.
#   command_line.sh COURTBOOK SAMPLE_SEASON
set -u
courtbook=$1
season=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# expect STATUS STDERR COMMAND...: runs the command in $work/season; checks its exit status and
# its standard error (exactly; "-" for anything); its standard output is left in $work/out.
expect() {
  local status=$1 err=$2
  shift 2
  (cd "$work/season" && "$@") >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$*: status $got, not $status ($(cat "$work/err"))"
  if [ "$err" != "-" ] && [ "$(cat "$work/err")" != "$err" ]; then
    fail "$*: standard error '$(cat "$work/err")', not '$err'"
  fi
}

cp -r "$season" "$work/season"

# Help.
expect 0 "" "$courtbook" --help
grep -q "courtbook report KIND" "$work/out" || fail "courtbook --help names the report command"
expect 0 "" "$courtbook" report --help
grep -q -- "--players all|played|LIST" "$work/out" || fail "report --help lists --players"
grep -q -- "--columns LIST" "$work/out" || fail "report --help lists --columns"
grep -q "^  tsp   games qtrs pts" "$work/out" || fail "report --help lists the columns' names"
expect 0 "" "$courtbook" check --help
expect 0 "" "$courtbook" export --help

# The weekly report a script posts: a file in the File destination's bytes, nothing written
# besides it.
expect 0 "" "$courtbook" report tsg --out "$work/weekly.txt"
[ -s "$work/weekly.txt" ] || fail "the weekly report file is written"
[ "$(tr -cd '\r' <"$work/weekly.txt" | wc -c)" -eq "$(wc -l <"$work/weekly.txt")" ] ||
  fail "every line of the report file ends with CR LF"
[ ! -s "$work/out" ] || fail "with --out nothing goes to standard output"
[ ! -e "$work/season/CBOPTS.RPT" ] || fail "the report command writes no settings file"
expect 0 "" "$courtbook" report tsg
tr -d '\r' <"$work/weekly.txt" | cmp -s - "$work/out" || fail "standard output is the file with LF"
(cd "$work/season" && "$courtbook" report tg --game 20 | head -3 >"$work/out")
grep -q "Central Eagles" "$work/out" || fail "a report piped into head"
(cd "$work/season" && "$courtbook" report tsg >/dev/full 2>"$work/err")
[ $? -eq 1 ] || fail "a report that standard output cannot take ends with status 1"

# The program itself needs a terminal: piped into a log it says so and ends at once.
notty() {
  echo "courtbook: the program runs in a terminal, and its standard $1 not one (the commands \
report, check and export work without one)."
}
expect 1 "$(notty "input and output are")" "$courtbook" "$work/season" </dev/null
# script runs the line in $SHELL, which may be a shell without PIPESTATUS, or unset.
SHELL=$BASH script -qec "'$courtbook' '$work/season' 2>'$work/err' | cat; exit \${PIPESTATUS[0]}" \
  /dev/null >/dev/null </dev/null
got=$?
[ "$got" -eq 1 ] || fail "the program with its output piped ends with status 1, not $got"
[ "$(cat "$work/err")" = "$(notty "output is")" ] || fail "piped output told: $(cat "$work/err")"

# The tables as CSV, by --format or by a .csv report file.
expect 0 "" "$courtbook" report tsp --format csv --players "Anderson, Marcus"
head -1 "$work/out" | grep -q "^Line,Name,Games," || fail "CSV header row"
grep -q '^player,"Anderson, Marcus",20,' "$work/out" || fail "CSV row of a quoted name"
expect 0 "" "$courtbook" report tsp --format csv --columns "PTS/G,games"
[ "$(head -1 "$work/out")" = $'Line,Name,Games,Pts/Game\r' ] || fail "--columns CSV header row"
expect 2 "-" "$courtbook" report tsg --columns pts,qtrs
grep -q "unknown column 'qtrs'" "$work/err" || fail "--columns names the unknown column"

# The advanced figures: the header row named exactly, a row per player, the team, the opponent.
expect 0 "" "$courtbook" report adv --format csv --games conference
[ "$(head -1 "$work/out")" = $'Line,Name,G,PTS,eFG%,TS%,AST/TO,GmSc,TOV%,ORB%,FT/FGA\r' ] ||
  fail "adv CSV header row"
[ "$(grep -c '^player,' "$work/out")" -eq 12 ] || fail "an adv row per player"
grep -q '^team,Central Eagles,' "$work/out" || fail "the adv team row"
grep -q '^opponent,Opponent,' "$work/out" || fail "the adv opponent row"
expect 0 "" "$courtbook" report adv
grep -q "Advanced Figures:  All Games" "$work/out" || fail "the adv text title"

# A season for a spreadsheet: one row per player line and one per opponent line.
expect 0 "" "$courtbook" export --out "$work/season.csv"
[ "$(head -1 "$work/season.csv" | cut -d, -f1-3)" = "team,game,date" ] || fail "export header"
[ "$(grep -c ',opponent,,,' "$work/season.csv")" -eq 20 ] || fail "one opponent row per game"
[ "$(grep -c ',player,' "$work/season.csv")" -eq 240 ] || fail "twelve player rows per game"
grep -q '^Central Eagles,1,2005-11-18,Westfield Wolves,home,nonconference,player,Anderson,Marcus,' \
  "$work/season.csv" || fail "the first player row"

# The season as a web site: a second run rewrites nothing, a removed game's page goes.
expect 0 - "$courtbook" site --out "$work/site"
[ "$(ls "$work/site" | grep -c '^game-')" -eq 20 ] || fail "a page per game"
[ "$(ls "$work/site" | grep -c '^player-')" -eq 12 ] || fail "a page per player"
ls -l --time-style=full-iso "$work/site" >"$work/site-times"
sleep 0.01
expect 0 - "$courtbook" site --out "$work/site"
grep -q " 0 written, 35 unchanged, 0 removed" "$work/out" || fail "a second run writes nothing"
ls -l --time-style=full-iso "$work/site" | cmp -s - "$work/site-times" || fail "the same times"
mv "$work/season/T001G020.CBG" "$work/T001G020.CBG"
expect 0 - "$courtbook" site --out "$work/site"
[ ! -e "$work/site/game-t001g020.html" ] || fail "the removed game's page is removed"
mv "$work/T001G020.CBG" "$work/season/T001G020.CBG"
expect 2 "courtbook site: give the site's folder with --out FOLDER (try 'courtbook site --help')" \
  "$courtbook" site

# A clean folder, then a damaged game file and a game file of no team.
expect 0 "" "$courtbook" check
[ ! -s "$work/out" ] || fail "a clean folder has nothing to list"
head -c 40 "$season/T001G005.CBG" >"$work/season/T001G005.CBG"
cp "$season/T001G001.CBG" "$work/season/T009G001.CBG"
expect 1 "" "$courtbook" check
grep -q "^T001G005.CBG: The file T001G005.CBG is damaged: it could be read only up to line " \
  "$work/out" || fail "check names the damaged file"
grep -qx "T009G001.CBG: a game file of no team: there is no team file TEAM009.CBT" "$work/out" ||
  fail "check names the game file of no team"
for kept in "$work/season"/*.damaged*; do
  [ -e "$kept" ] && fail "check keeps no copies, it writes nothing: $kept"
done

# No report, with the program's message, and usage errors naming the argument.
mkdir "$work/season/new" && printf 'Lions\r\n' >"$work/season/new/TEAM001.CBT"
expect 1 "There are no games entered for this team." "$courtbook" report tsp --dir new
expect 2 "courtbook report: no game 99; the team has 20 games (try 'courtbook report --help')" \
  "$courtbook" report tg --game 99
expect 2 "courtbook report: unknown option '--colour' (try 'courtbook report --help')" \
  "$courtbook" report tsg --colour
expect 2 "courtbook: unknown argument '--colour' (try 'courtbook --help')" "$courtbook" --colour

[ "$failures" -eq 0 ] || exit 1
echo "command line: all checks passed"
