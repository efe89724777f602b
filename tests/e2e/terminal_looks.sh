#!/usr/bin/env bash
# courtbook on the sample season in six kinds of real terminal (tmux panes with their own
# default-terminal): 8 colours (xterm), 16 (xterm-16color), 256 (xterm-256color), monochrome
# (vt100, and xterm-256color with NO_COLOR) and the Linux console without UTF-8 (linux, LC_ALL=C).
# In each: the Team menu with a disabled item, the Select Team dialog with its list focused, and
# the game picker with two marked games. The colours (or, in monochrome, the styles and marker
# characters) of chosen cells are read from the pane's escapes and compared with what each
# terminal must show: the VGA colours, readable titles, focus and marks, disabled items that look
# disabled; ACS line drawing and no byte outside ASCII on the console.
# Exits 77 (skipped) when tmux is not installed.
set -euo pipefail
program=$(realpath -- "$1")
season=${2:-$(dirname "$0")/../../examples/season}  # the sample season's folder
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
cleanup() {
    for s in "$work"/*.sock; do
        [[ -e $s ]] && tmux -S "$s" kill-server 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

kind=""  # the terminal under test; its server's socket is $work/$kind.sock
tm() { tmux -S "$work/$kind.sock" "$@"; }
screen() { tm capture-pane -p -t app; }
fail() {
    echo "FAILED ($kind): $1"
    echo "--- screen:"
    screen || true
    exit 1
}
# Waits up to 20 s until the screen shows (or, with "not", stops showing) a text (with
# "matches": a line matches an extended regular expression).
wait_for() {
    local want=$1 text=$2 how=-qF
    [[ $want == matches ]] && how=-qE
    for _ in $(seq 200); do
        if screen | grep $how -- "$text"; then
            [[ $want == matches ]] && return 0
            [[ $want == shows ]] && return 0
        else
            [[ $want == not ]] && return 0
        fi
        sleep 0.1
    done
    fail "the screen $want \"$text\""
}
keys() { tm send-keys -t app "$@"; }
# A left click at a cell (0-based column and row) as the terminal reports it (SGR mouse).
click() {
    tm send-keys -t app -l $'\e'"[<0;$(($1 + 1));$(($2 + 1))M"
    tm send-keys -t app -l $'\e'"[<0;$(($1 + 1));$(($2 + 1))m"
}

# The look of the cell where text first appears on its screen line: "FG BG STYLES", colours as
# terminal colour numbers (0-255, "-" for the terminal's default), styles a comma list of bold,
# dim, underline, reverse (or "-").
look() {
    tm capture-pane -e -p -t app | perl -CS -e '
        my $want = shift;
        my ($fg, $bg, %st) = ("-", "-");
        sub colour { my ($p, $i) = @_; $p->[$i + 1] == 5 ? $p->[$i + 2] : "rgb" }
        while (my $line = <STDIN>) {
            chomp $line;
            my ($text, @looks) = ("");
            while (length $line) {
                if ($line =~ s/^\e\[([0-9;]*)m//) {
                    my @p = map { $_ eq "" ? 0 : $_ } split /;/, $1;
                    @p = (0) unless @p;
                    for (my $i = 0; $i < @p; $i++) {
                        my $n = $p[$i];
                        if ($n == 0) { ($fg, $bg, %st) = ("-", "-") }
                        elsif ($n == 1) { $st{bold} = 1 } elsif ($n == 2) { $st{dim} = 1 }
                        elsif ($n == 4) { $st{underline} = 1 } elsif ($n == 7) { $st{reverse} = 1 }
                        elsif ($n == 22) { delete @st{qw(bold dim)} } elsif ($n == 24) { delete $st{underline} }
                        elsif ($n == 27) { delete $st{reverse} }
                        elsif ($n >= 30 && $n <= 37) { $fg = $n - 30 } elsif ($n == 39) { $fg = "-" }
                        elsif ($n >= 40 && $n <= 47) { $bg = $n - 40 } elsif ($n == 49) { $bg = "-" }
                        elsif ($n >= 90 && $n <= 97) { $fg = $n - 82 } elsif ($n >= 100 && $n <= 107) { $bg = $n - 92 }
                        elsif ($n == 38 || $n == 48) {
                            my $c = colour(\@p, $i);
                            $n == 38 ? ($fg = $c) : ($bg = $c);
                            $i += $p[$i + 1] == 5 ? 2 : 4;
                        }
                    }
                    next;
                }
                next if $line =~ s/^(\e[()][0-9A-Za-z]|[\x0e\x0f])//;
                $line =~ s/^(.)//s;
                $text .= $1;
                my @s = grep { $st{$_} } qw(bold dim underline reverse);
                push @looks, "$fg $bg " . (@s ? join(",", @s) : "-");
            }
            my $at = index($text, $want);
            if ($at >= 0) { print $looks[$at], "\n"; exit 0 }
        }
        print "absent\n";' "$1"
}
# Waits up to 20 s until the cell of text looks as expected.
expect_look() {
    local text=$1 want=$2 got
    for _ in $(seq 200); do
        got=$(look "$text")
        [[ $got == "$want" ]] && return 0
        sleep 0.1
    done
    fail "\"$text\" looks \"$got\", not \"$want\""
}

# Starts courtbook on a fresh copy of the sample season in a server (named $1) whose panes have
# TERM=$2; the rest are settings for the program's environment. Returns 1 (after a note) when
# the system has no description of that terminal.
start() {
    kind=$1
    local term=$2
    shift 2
    if ! infocmp "$term" >/dev/null 2>&1; then
        echo "no terminfo entry for $term: not checked"
        return 1
    fi
    mkdir "$work/$kind"
    cp "$season"/* "$work/$kind/"
    echo "set -g default-terminal $term" >"$work/$kind.conf"
    tm -f "$work/$kind.conf" new-session -d -s app -x 80 -y 25 \
        "cd '$work/$kind' && env $* '$program'; sleep 600"
    wait_for shows "Alt-X Exit"
}

# The screens every terminal is checked on; the functions named by the arguments check them.
tour() {
    local menu=$1 dialog=$2 picker=$3
    keys M-t  # no team open yet: Edit Name... is disabled
    wait_for shows "Change Dir..."
    $menu
    keys Escape
    wait_for not "Change Dir..."
    keys M-t
    wait_for shows "Change Dir..."
    keys Enter
    wait_for shows "Select Team"
    keys Tab Tab  # from OK to Cancel and on to the list
    $dialog
    keys Enter
    wait_for shows "Team: Central Eagles"
    keys M-r
    wait_for shows "Team Season Players..."
    keys Down Down Enter
    wait_for shows "Team Season Players Report Options"
    click 6 13  # Games: Select...
    click 13 21 # OK
    wait_for shows "Select Games for Report"
    click 15 7  # marks Nov 22
    click 15 9  # marks Dec 2
    keys Down   # the focus goes on to Dec 9
    $picker
}

check_no_colours() {
    tm capture-pane -e -p -t app | grep -qE $'\e\\[([0-9]+;)*(3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]' &&
        fail "colours on a monochrome screen"
    return 0
}

# Colour terminals: the expected looks are "FG BG STYLES" of the menu's selected, normal and
# disabled items; the dialog title and the focused list item; the normal, marked and focused items
# of the picker.
colour_case() {
    local m_selected=$1 m_normal=$2 m_disabled=$3 title=$4 focused=$5 normal=$6 marked=$7
    menu() {
        expect_look "elect..." "$m_selected"
        expect_look "dd..." "$m_normal"
        expect_look "dit Name..." "$m_disabled"
    }
    dialog() {
        expect_look "Select Team" "$title"
        expect_look "Central Eagles" "$focused"
    }
    picker() {
        expect_look "Select Games for Report" "$title"
        expect_look "Nov 18" "$normal"
        expect_look "Nov 22" "$marked"
        expect_look "Dec  9" "$focused"
    }
    tour menu dialog picker
}

# Monochrome terminals: no colour at all; menus bold with the disabled item plain (or faint) and
# the selection reversed; the list's focus and marks in marker characters.
mono_case() {
    local disabled=$1
    menu() {
        check_no_colours
        expect_look "elect..." "- - reverse"
        expect_look "dd..." "- - bold"
        expect_look "Add..." "- - bold,underline"
        expect_look "dit Name..." "$disabled"
    }
    dialog() {
        wait_for shows "»Central Eagles"  # the focus marker of the list
        wait_for shows "»Select team:"    # and of its label
        check_no_colours
    }
    picker() {
        wait_for matches "»Dec  9 .*«"  # focused
        wait_for matches "→Nov 22 .*←"  # marked
        wait_for matches "→Dec  2 .*←"
        wait_for matches "║ +Nov 18 "  # neither
    }
    tour menu dialog picker
}

if start xterm xterm LANG=C.UTF-8; then
    colour_case "0 2 -" "0 7 -" "0 7 bold" "4 7 bold" "7 2 bold" "0 6 -" "3 6 bold"
fi

if start xterm-16color xterm-16color LANG=C.UTF-8; then
    colour_case "0 2 -" "0 7 -" "8 7 -" "4 7 bold" "15 2 -" "0 6 -" "11 6 -"
fi

if start xterm-256color xterm-256color LANG=C.UTF-8; then
    colour_case "16 34 -" "16 248 -" "240 248 -" "231 248 -" "231 34 -" "16 37 -" "227 37 -"
    screen | grep -qF "╔═[■]" || fail "no box characters in UTF-8"
fi

if start vt100 vt100 LANG=C.UTF-8; then
    mono_case "- - -"  # no faint text on a VT100: the disabled item is plain
fi

if start no-color xterm-256color LANG=C.UTF-8 NO_COLOR=1; then
    mono_case "- - dim"
fi

# The Linux console in the C locale: 8 colours, lines from the terminal's line-drawing set.
if start linux linux LC_ALL=C; then
    colour_case "0 2 -" "0 7 -" "0 7 bold" "4 7 bold" "7 2 bold" "0 6 -" "3 6 bold"
    screen | LC_ALL=C grep -q $'[\x80-\xff]' && fail "bytes outside ASCII on the console"
    screen | grep -qE "lq\[0\]q+ Select Games for Report q+k" || fail "no line-drawing frame"
    tm capture-pane -e -p -t app | grep -q $'\x0e' || fail "the line-drawing set is not used"
fi
echo "passed"
