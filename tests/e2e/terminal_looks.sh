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
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
season=${2:-$(dirname "$0")/../../examples/season}  # the sample season's folder

# The look of the cell where text first appears on its screen line: "FG BG STYLES", colours as
# terminal colour numbers (0-255, "-" for the terminal's default), styles a comma list of bold,
# dim, underline, reverse (or "-").
look() {
    perl -CS -e '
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
        print "absent\n";' "$1" <<<"$(frame)"
}
# Waits until the cell of text looks as expected.
expect_look() {
    local text=$1 want=$2 got deadline=$((SECONDS + E2E_TIMEOUT))
    until got=$(look "$text") && [[ $got == "$want" ]]; do
        ((SECONDS < deadline)) || fail "\"$text\" looks \"$got\", not \"$want\""
        sleep 0.1
    done
}

# Starts courtbook on a fresh copy of the sample season in a session (named $1) whose pane has
# TERM=$2 as the server's default-terminal; the rest are settings for the program's environment.
# Returns 1 (after a note) when the system has no description of that terminal.
start() {
    local kind=$1 term=$2
    shift 2
    if ! infocmp "$term" >/dev/null 2>&1; then
        echo "no terminfo entry for $term: not checked"
        return 1
    fi
    mkdir "$work/$kind"
    cp "$season"/* "$work/$kind/"
    # A second team, so that no team opens at start (none was used in the folder yet).
    printf 'Visitors\r\n' >"$work/$kind/TEAM002.CBT"
    app_start -d "$term" -s "$kind" "$work/$kind" "$term" "$@"
}

# The screens every terminal is checked on; the functions named by the arguments check them.
tour() {
    local menu=$1 dialog=$2 picker=$3
    keys M-t  # no team open yet: Edit Name... is disabled
    wait_for "Change Dir..."
    $menu
    escape_from "Change Dir..."
    menu M-t "Change Dir..." Enter
    wait_for "Select Team"
    $dialog
    keys Enter
    wait_for "Team: Central Eagles"
    menu M-r "Team Season Players..." Down Down Enter
    wait_for "Team Season Players Report Options"
    click_at 6 13  # Games: Select...
    click_at 13 21 # OK
    wait_for "Select Games for Report"
    click_at 15 7  # marks Nov 22
    click_at 15 9  # marks Dec 2
    keys Down   # the focus goes on to Dec 9
    $picker
}

check_no_colours() {
    grep -qE $'\e\\[([0-9]+;)*(3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]' <<<"$(frame)" &&
        fail "colours on a monochrome screen"
    return 0
}

# Colour terminals: the expected looks are "FG BG STYLES" of the menu's selected, normal and
# disabled items; the dialog title and the focused list item; the normal, marked and focused items
# of the picker.
colour_case() {
    local m_selected=$1 m_normal=$2 m_disabled=$3 title=$4 focused=$5 normal=$6 marked=$7
    menu_looks() {
        expect_look "elect..." "$m_selected"
        expect_look "dd..." "$m_normal"
        expect_look "dit Name..." "$m_disabled"
    }
    dialog_looks() {
        expect_look "Select Team" "$title"
        expect_look "Central Eagles" "$focused"
    }
    picker_looks() {
        expect_look "Select Games for Report" "$title"
        expect_look "Nov 18" "$normal"
        expect_look "Nov 22" "$marked"
        expect_look "Dec  9" "$focused"
    }
    tour menu_looks dialog_looks picker_looks
}

# Monochrome terminals: no colour at all; menus bold with the disabled item plain (or faint) and
# the selection reversed; the list's focus and marks in marker characters.
mono_case() {
    local disabled=$1
    menu_looks() {
        check_no_colours
        expect_look "elect..." "- - reverse"
        expect_look "dd..." "- - bold"
        expect_look "Add..." "- - bold,underline"
        expect_look "dit Name..." "$disabled"
    }
    dialog_looks() {
        wait_for "»Central Eagles"  # the focus marker of the list
        wait_for "»Select team:"    # and of its label
        check_no_colours
    }
    picker_looks() {
        wait_for -E "»Dec  9 .*«"  # focused
        wait_for -E "→Nov 22 .*←"  # marked
        wait_for -E "→Dec  2 .*←"
        wait_for -E "║ +Nov 18 "  # neither
    }
    tour menu_looks dialog_looks picker_looks
}

if start xterm xterm LANG=C.UTF-8; then
    colour_case "0 2 -" "0 7 -" "0 7 bold" "4 7 bold" "7 2 bold" "0 6 -" "3 6 bold"
fi

if start xterm-16color xterm-16color LANG=C.UTF-8; then
    colour_case "0 2 -" "0 7 -" "8 7 -" "4 7 bold" "15 2 -" "0 6 -" "11 6 -"
fi

if start xterm-256color xterm-256color LANG=C.UTF-8; then
    colour_case "16 34 -" "16 248 -" "240 248 -" "231 248 -" "231 34 -" "16 37 -" "227 37 -"
    shows "╔═[■]" || fail "no box characters in UTF-8"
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
    LC_ALL=C grep -q $'[\x80-\xff]' <<<"$(screen)" && fail "bytes outside ASCII on the console"
    shows -E "lq\[0\]q+ Select Games for Report q+k" || fail "no line-drawing frame"
    grep -q $'\x0e' <<<"$(frame)" || fail "the line-drawing set is not used"
fi
echo "passed"
