#!/usr/bin/env bash
# The command-line program built without the screen's library does what courtbook does: the
# same standard output, standard error, exit status and files, byte for byte.
#   without_tui.sh COURTBOOK CLI_WITHOUT_TUI SAMPLE_SEASON
set -u
courtbook=$1
without=$2
season=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run NAME PROGRAM ARGS...: runs the program in a fresh copy of the season, always at the same
# path (messages name it), and keeps its outputs and folder under NAME.
run() {
  local name=$1
  shift
  rm -rf "$work/season" "$work/$name"
  cp -r "$season" "$work/season"
  (cd "$work/season" && "$@") >"$work/$name.out" 2>"$work/$name.err"
  echo $? >"$work/$name.status"
  mv "$work/season" "$work/$name"
}

# same ARGS...: both programs agree on the command.
same() {
  run full "$courtbook" "$@"
  run lean "$without" "$@"
  local part
  for part in out err status; do
    cmp -s "$work/full.$part" "$work/lean.$part" || {
      echo "FAILED: $*: the $part differs" >&2
      failures=$((failures + 1))
    }
  done
  diff -r "$work/full" "$work/lean" >/dev/null || {
    echo "FAILED: $*: the files differ" >&2
    failures=$((failures + 1))
  }
}

same report tg --game 3
same report ps --player "Anderson, Marcus" --games conference
same report tsg --format csv
same report tsp --games 1,3,5 --players all
same report adv
same report tsp --out players.csv
same check
same export --out season.csv
same site --out site
same report tg --game 99
same report nosuch

[ "$failures" -eq 0 ] || exit 1
echo "cli without tui: all agree"
