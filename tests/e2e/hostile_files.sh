#!/usr/bin/env bash
# Files nobody should trust, on the real program: a note of a change planted in a team folder
# (naming files outside it, a link, a FIFO, a folder, junk) is set aside, told and never acted
# on; no report or export file replaces the program's own files; NUL bytes in a team file are
# damage; check and a repeated option say what is wrong by their exit status. Exits 77
# (skipped) when tmux is not installed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
season=$(realpath -- "$2")

# fresh: a new copy of the season in $work/data beside a victim file and another folder's team.
fresh() {
    rm -rf "$work/data" "$work/other" "$work/victim.txt" "$work/planted"
    mkdir "$work/data" "$work/other"
    cp "$season"/* "$work/data/"
    cp "$season/TEAM001.CBT" "$work/other/"
    echo "keep me" >"$work/victim.txt"
}

# The planted notes: how each is made in $work/data, and what the warning says of it.
plant() {
    local jnl="$work/data/COURTBOOK.JNL"
    case $1 in
        dotdot) printf 'remove team\r\n../victim.txt\r\n' >"$jnl" ;;
        absolute) printf 'remove team\r\n%s\r\n' "$work/victim.txt" >"$jnl" ;;
        other) printf 'add player\r\n../other/TEAM001.CBT\r\nCole\r\nCy\r\n' >"$jnl" ;;
        link)
            printf 'remove team\r\nTEAM001.CBT\r\n' >"$work/planted"
            ln -s "$work/planted" "$jnl"
            ;;
        fifo) mkfifo "$jnl" ;;
        folder) mkdir "$jnl" ;;
        junk) printf 'format disk\r\n' >"$jnl" ;;
    esac
}

for kind in dotdot absolute other link fifo folder junk; do
    fresh
    plant $kind
    team_before=$(cat "$work/data/TEAM001.CBT")
    other_before=$(cat "$work/other/TEAM001.CBT")
    games_before=$(ls "$work/data" | grep -c CBG)
    # The folder's one team opens at start: the note is met then.
    app_start -n -s "note-$kind" "$work/data"
    answer "COURTBOOK.JNL.damaged."
    wait_for "Team: Central Eagles"
    app_quit
    [[ -f $work/victim.txt ]] || fail "$kind: the victim file was deleted"
    [[ $(cat "$work/other/TEAM001.CBT") == "$other_before" ]] || fail "$kind: the other team changed"
    [[ $(cat "$work/data/TEAM001.CBT") == "$team_before" ]] || fail "$kind: the team changed"
    [[ $(ls "$work/data" | grep -c CBG) == "$games_before" ]] || fail "$kind: games were removed"
    [[ ! -e $work/data/COURTBOOK.JNL && ! -L $work/data/COURTBOOK.JNL ]] ||
        fail "$kind: the note was left in place"
    [[ -e $work/data/COURTBOOK.JNL.damaged || -L $work/data/COURTBOOK.JNL.damaged ]] ||
        fail "$kind: the note was not kept aside"
    [[ $kind != link || -f $work/planted ]] || fail "the note a link led to was touched"
done

# run STATUS COMMAND...: runs the program without a terminal in $work, expects the status.
run() {
    local status=$1
    shift
    set +e
    (cd "$work" && "$program" "$@") >"$work/out" 2>"$work/err"
    local got=$?
    set -e
    [[ $got == "$status" ]] || fail "'$*' ended with status $got, not $status: $(cat "$work/err")"
}

# No report or export file is one of the program's own, however it is named.
fresh
ln -s data/TEAM001.CBT "$work/report.txt"
ln -s data "$work/linked"
echo "help" >"$work/data/HELP.HLP"
before=$(cd "$work/data" && cksum ./*)
for out in data/TEAM001.CBT data/team001.cbt ./data/../data/T001G001.CBG data/CBOPTS.RPT \
    data/HELP.HLP data/COURTBOOK.JNL data/LASTTEAM.CBL linked/T001G002.CBG report.txt; do
    run 1 report tsg --dir data --out "$out"
    grep -qF "\"$out\" is one of the program's own files" "$work/err" || fail "report --out $out"
    run 1 export data --out "$out"
    grep -qF "\"$out\" is one of the program's own files" "$work/err" || fail "export --out $out"
done
[[ $(cd "$work/data" && cksum ./*) == "$before" ]] || fail "a refused --out changed the folder"
[[ -L $work/report.txt ]] || fail "the link report.txt was replaced"

# A repeated option is refused: which value was meant is unknown.
run 2 report tsg --dir data --out a.txt --out data/TEAM001.CBT
grep -q "option '--out' is given twice" "$work/err" || fail "a repeated --out"

# NUL bytes in a name are damage: check names the file (and finds no roster mismatch); the
# next change keeps the original and writes the name without them.
fresh
printf 'Central Eagles\r\nAnderson\r\nMarcus\r\n1 1\r\nBr\0\0\0ooks\r\nTyler\r\n1 1\r\n' >"$work/nul"
tail -n +8 "$season/TEAM001.CBT" >>"$work/nul"
cp "$work/nul" "$work/data/TEAM001.CBT"
run 1 check data
grep -qx "TEAM001.CBT: The file TEAM001.CBT is damaged: line 5 holds NUL bytes, which were left out.  What was read is used; before the file is next changed, its original is kept as TEAM001.CBT.damaged." \
    "$work/out" || fail "check does not name the NUL bytes: $(cat "$work/out")"
[[ $(wc -l <"$work/out") == 1 ]] || fail "check found more than the NUL bytes: $(cat "$work/out")"
app_start -n -s nul "$work/data"
answer "TEAM001.CBT.damaged."
wait_for "Team: Central Eagles"
menu M-p "Edit Name..." a
wait_for "Add Player to Roster"
type_text "Zed"
keys Enter
escape_from "Add Player to Roster"
app_quit
cmp -s "$work/nul" "$work/data/TEAM001.CBT.damaged" || fail "the original was not kept"
grep -q "Brooks" "$work/data/TEAM001.CBT" || fail "the name was not written without its NULs"
[[ $(tr -cd '\0' <"$work/data/TEAM001.CBT" | wc -c) == 0 ]] || fail "NUL bytes were written back"

# check says a pending note and a dead program's temporary file, with status 1.
fresh
printf 'remove team\r\nTEAM001.CBT\r\n' >"$work/data/COURTBOOK.JNL"
run 1 check data
grep -q "^COURTBOOK.JNL: a change cut short is noted here" "$work/out" || fail "check: the note"
echo "hostile files: ok"
