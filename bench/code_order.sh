#!/usr/bin/env bash
# Lists the functions the commands run, for the linker to lay them together at the start of the
# program's code (cmake/code_order.cmake): each report of a full season (the benchmarks'
# season), a check and an export, run under callgrind, their functions' linker names, each once,
# sorted so that the list changes only where the functions do.
#   bench/code_order.sh BUILD_DIR [LIST]   (LIST: cmake/command_functions.txt)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
list=${2:-$root/cmake/command_functions.txt}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_make_season" "$work/season" >/dev/null
program=$build/src/app/courtbook
run=0
profile() {
  run=$((run + 1))
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/run$run.out" \
    "$program" "$@" >/dev/null 2>&1
}
profile report tsp --dir "$work/season" --out "$work/report.txt"
profile report tsg --dir "$work/season" --out "$work/report.txt"
profile report ps --player "Player10, Pat" --dir "$work/season" --out "$work/report.txt"
profile report tg --game 1 --dir "$work/season" --out "$work/report.txt"
profile report tsp --dir "$work/season"
profile check "$work/season"
profile export "$work/season" --out "$work/export.csv"
# A function's name comes with its first "fn=(id) name" or "cfn=(id) name" line; addresses,
# callgrind's own "(below main)" and its recursion marks ('2) are no names.
for n in $(seq 1 "$run"); do
  sed -nE "s/^c?fn=\([0-9]+\) (.*)$/\1/p" "$work/run$n.out"
done | sed -E "s/'[0-9]+$//" | grep -vE '^(0x[0-9a-f]+|\(below main\))$' | LC_ALL=C sort -u >"$list"
echo "$(wc -l <"$list") functions in $list"
