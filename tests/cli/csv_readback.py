#!/usr/bin/env python3
"""Reads `courtbook report --format csv` back with Python's csv module and compares it, row by
row and cell by cell, with the table cells of the same report's text.

Usage: csv_readback.py COURTBOOK SOURCE_DIR
"""
import csv
import io
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GM_WORDS, PS_WORDS, TSG_WORDS, TS_WORDS = 42, 36, 40, 51
WEIGHTS = [0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1]
CARRIED = [0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0]
LABEL_WIDTH = {"tg": 16, "ps": 17, "tsg": 17, "tsp": 17}
# The cells after the label that name a row's game: on every row of the one game of tg, on the
# game rows of ps and tsg (the label is the whole opponent name there).
GAME_CELLS = {"tg": ["Date", "Opponent", "Result"], "ps": ["Date", "Result"],
              "tsg": ["Date", "Result"], "tsp": []}
DATE = re.compile(r"^(19[6-9][0-9]|20[0-6][0-9])-[01][0-9]-[0-3][0-9]$")
RESULT = re.compile(r"^[WLT] [0-9]+-[0-9]+$")


def defaults(count, zeros):
    return [0 if i in zeros else 1 for i in range(count)]


def settings_text(changes):
    """The five lines of a report settings file: the defaults with `changes` ({kind: {word:
    value}}) applied."""
    gm = defaults(GM_WORDS, {0, 2, 3})
    ps = defaults(PS_WORDS, {0, 2, 3})
    tsg = defaults(TSG_WORDS, {0, 2, 3})
    ts = defaults(TS_WORDS, {0, 2, 3, 4})
    for kind, words in (("tg", gm), ("ps", ps), ("tsg", tsg), ("tsp", ts)):
        for word, value in changes.get(kind, {}).items():
            words[word] = value
    unsigned = [w & 0xFFFF for w in WEIGHTS]
    lines = [gm, tsg + ps + unsigned[:6], ts + tsg[:32], ps + unsigned + CARRIED, WEIGHTS]
    return "".join(" ".join(str(n) for n in line) + "\r\n" for line in lines)


def column_name(upper, lower):
    """The CSV name of a text column: one name in every report for one figure."""
    upper, lower = upper.strip(), lower.strip()
    if not upper and lower == "Qtr":
        return "Qtrs"
    if upper and lower and not upper.endswith("/") and not lower.startswith("/"):
        return upper + " " + lower
    return upper + lower


def text_tables(text, label_width):
    """Each column group of the text report: its columns (name, start, width) and its table
    lines (rules left out)."""
    lines = text.split("\n")
    groups = []
    i = 0
    while i < len(lines):
        if (lines[i] and set(lines[i]) == {"="} and i + 3 < len(lines) and lines[i + 3]
                and set(lines[i + 3]) == {"-"}):
            upper, lower = lines[i + 1], lines[i + 2]
            columns = []
            at = label_width
            while at < len(lower):
                width = 6 if lower[at:at + 6] in ("    % ", "  Rtng") else 5
                columns.append((column_name(upper[at:at + width], lower[at:at + width]), at,
                                width))
                at += width
            i += 4
            body = []
            while i < len(lines) and lines[i] and set(lines[i]) != {"="}:
                if set(lines[i]) != {"-"}:
                    body.append(lines[i])
                i += 1
            groups.append((columns, body))
        else:
            i += 1
    return groups


def check_game_cells(name, kind, header, body):
    """Each game row holds a date and a result (a won game its higher score first); the other
    rows of a season table leave them empty."""
    if not GAME_CELLS[kind]:
        return
    date, result = header.index("Date"), header.index("Result")
    for row in body:
        if kind == "tg" or row[0] == "game":
            assert DATE.match(row[date]), f"{name}: {row[1]} date {row[date]!r}"
            assert RESULT.match(row[result]) or row[result] == "", f"{name}: {row[result]!r}"
            if row[result]:
                team, opponent = map(int, row[result][2:].split("-"))
                assert row[result][0] == "WLT"[(team < opponent) + 2 * (team == opponent)], row
        else:
            assert row[date] == row[result] == "", f"{name}: {row}"


def run(command):
    done = subprocess.run(command, capture_output=True)
    if done.returncode != 0:
        raise AssertionError(f"{command}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def compare(name, kind, text, csv_bytes):
    if b"\n" in csv_bytes.replace(b"\r\n", b""):
        raise AssertionError(f"{name}: a CSV row not ended by CR LF")
    rows = list(csv.reader(io.StringIO(csv_bytes.decode("utf-8"), newline=""), strict=True))
    header, body = rows[0], rows[1:]
    game_cells = GAME_CELLS[kind]
    assert header[:2 + len(game_cells)] == ["Line", "Name"] + game_cells, f"{name}: {header}"
    groups = text_tables(text.decode("utf-8"), LABEL_WIDTH[kind])
    assert groups, f"{name}: no table in the text"
    names = [column for columns, _ in groups for column, _, _ in columns]
    figures = header[2 + len(game_cells):]
    assert names == figures, f"{name}: columns {names} against {figures}"
    check_game_cells(name, kind, header, body)
    index = {column: k for k, column in enumerate(header)}
    cells = 0
    for columns, lines in groups:
        assert len(lines) == len(body), f"{name}: {len(lines)} table lines, {len(body)} CSV rows"
        for line, row in zip(lines, body):
            label = line[:LABEL_WIDTH[kind]].strip().rstrip(":")
            assert row[1].startswith(label), f"{name}: label {label!r} against {row[1]!r}"
            for column, at, width in columns:
                cell = line[at:at + width].strip()
                assert row[index[column]] == cell, (
                    f"{name}: {row[1]} {column}: text {cell!r}, CSV {row[index[column]]!r}")
                cells += 1
    return len(body), cells


CASES = [
    # name, season, kind, option words changed, arguments
    ("tg fixture, all", "fixture", "tg", {}, ["--game", "1"]),
    ("tg fixture, played, columns off", "fixture", "tg", {3: 1, 14: 0, 27: 0, 40: 0},
     ["--game", "2"]),
    ("tg sample", "sample", "tg", {}, ["--game", "12"]),
    ("ps fixture, empty first name", "fixture", "ps", {}, ["--player", "Baker,"]),
    ("ps fixture, averages only", "fixture", "ps", {33: 0},
     ["--player", "Castellanos-Rivera, Alexandra"]),
    ("ps sample, conference", "sample", "ps", {3: 1}, ["--player", "Brooks, Tyler"]),
    ("tsg fixture", "fixture", "tsg", {}, []),
    ("tsg sample, totals and opponent averages", "sample", "tsg", {36: 0, 37: 0}, []),
    ("tsg sample, marked games, some columns", "sample", "tsg", {3: 4, 13: 0, 24: 0},
     ["--games", "1,4,9,20"]),
    ("tsp fixture", "fixture", "tsp", {}, []),
    ("tsp sample, per-game columns off", "sample", "tsp", {17: 0, 31: 0, 35: 0, 38: 0}, []),
    ("tsp sample, marked players, tournament", "sample", "tsp", {},
     ["--games", "tournament", "--players", "Diaz, Luis;Anderson, Marcus"]),
]


# A season whose names a spreadsheet would take for formulas or numbers, or that need quoting.
HOSTILE_TEAM = "+Eagles"
HOSTILE_OPPONENT = '-Hawks, "North"'
HOSTILE_PLAYERS = [("=1+1", "Al"), ("Smith", "0012"), ("Núñez", "José"),
                   ('O"Neil, Jr.', "Sam"), ("@SUM(A1)", "-5")]
NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")


def write_hostile_season(folder):
    folder.mkdir()
    cp437 = lambda lines: "".join(line + "\r\n" for line in lines).encode("cp437")
    team = [HOSTILE_TEAM]
    game = ["11 20 94", HOSTILE_OPPONENT, "1 0", "14 16 18 12 12 14 18 16 0 0 62 58 ",
            "12 4 40 19 12 8 9 20 15 14 3 5 4"]
    for n, (last, first) in enumerate(HOSTILE_PLAYERS):
        team += [last, first, "1 1"]
        game += [last, first, "1 1", f"4 5 2 10 6 4 3 2 5 2 4 2 3 1 0 {n}"]
    (folder / "TEAM001.CBT").write_bytes(cp437(team))
    (folder / "T001G001.CBG").write_bytes(cp437(game))


def read_strictly(csv_bytes):
    return list(csv.reader(io.StringIO(csv_bytes.decode("utf-8"), newline=""), strict=True))


def hostile_round_trip(courtbook, work):
    """Every CSV of a hostile season, read back by a strict reader: the names come back as
    text (a guarded one with its leading "'"), the numbers as numbers, no cell a formula."""
    folder = work / "hostile"
    write_hostile_season(folder)
    risky = lambda text: (text != "" and text[0] in "=+-@\t\r") or text.isdigit()
    guarded = lambda text: "'" + text if risky(text) else text
    tables = {
        "tsp": run([courtbook, "report", "tsp", "--dir", str(folder), "--format", "csv"]),
        "tsg": run([courtbook, "report", "tsg", "--dir", str(folder), "--format", "csv"]),
        "tg": run([courtbook, "report", "tg", "--game", "1", "--dir", str(folder), "--format",
                   "csv"]),
        "ps": run([courtbook, "report", "ps", "--player", "=1+1, al", "--dir", str(folder),
                   "--format", "csv"]),
        "export": run([courtbook, "export", str(folder), "--out", "-"]),
        "games": run([courtbook, "export", str(folder), "--games", "--out", "-"]),
    }
    for name, csv_bytes in tables.items():
        for row in read_strictly(csv_bytes)[1:]:
            for cell in row:
                assert NUMBER.match(cell) or not risky(cell), (
                    f"hostile {name}: the cell {cell!r} would be a formula or a number")
    display = [guarded(f"{last}, {first}") for last, first in HOSTILE_PLAYERS]
    tsp = read_strictly(tables["tsp"])
    # The roster lists its players in name order.
    assert sorted(row[1] for row in tsp[1:] if row[0] == "player") == sorted(display), tsp
    tg = read_strictly(tables["tg"])
    assert sorted(row[1] for row in tg[1:-2]) == sorted(display), tg
    assert [row[1] for row in tg[-2:]] == [guarded(HOSTILE_TEAM), guarded(HOSTILE_OPPONENT)], tg
    assert {row[3] for row in tg[1:]} == {guarded(HOSTILE_OPPONENT)}, tg
    assert {row[4] for row in tg[1:]} == {"W 62-58"}, tg
    tsg = read_strictly(tables["tsg"])
    assert tsg[1][:4] == ["game", guarded(HOSTILE_OPPONENT), "1994-11-20", "W 62-58"], tsg
    ps = read_strictly(tables["ps"])
    assert ps[1][:4] == ["game", guarded(HOSTILE_OPPONENT), "1994-11-20", "W 62-58"], ps
    export = read_strictly(tables["export"])
    header = export[0]
    players = [row for row in export[1:] if row[header.index("line")] == "player"]
    assert sorted((row[header.index("lastName")], row[header.index("firstName")])
                  for row in players) == sorted((guarded(last), guarded(first))
                                                for last, first in HOSTILE_PLAYERS), export
    assert {row[header.index("team")] for row in export[1:]} == {guarded(HOSTILE_TEAM)}
    assert sorted(row[header.index("pointsAgainst")] for row in players) == list("01234")
    games = read_strictly(tables["games"])
    assert games[1][3] == guarded(HOSTILE_OPPONENT) and games[1][-4:] == ["W", "4", "1", "0"], (
        games)
    return sum(len(read_strictly(t)) - 1 for t in tables.values())


def main():
    courtbook, source = sys.argv[1], Path(sys.argv[2])
    seasons = {"fixture": source / "tests/fixtures/reports/season",
               "sample": source / "examples/season"}
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        for season, path in seasons.items():
            shutil.copytree(path, work / season)
        total_rows = total_cells = 0
        for name, season, kind, words, args in CASES:
            settings = work / "CBOPTS.RPT"
            settings.write_bytes(settings_text({kind: words}).encode())
            command = [courtbook, "report", kind, "--dir", str(work / season), "--settings",
                       str(settings)] + args
            rows, cells = compare(name, kind, run(command),
                                  run(command + ["--format", "csv"]))
            total_rows += rows
            total_cells += cells
        hostile_rows = hostile_round_trip(courtbook, work)
        print(f"{len(CASES)} reports, {total_rows} rows, {total_cells} cells read back; "
              f"{hostile_rows} rows of hostile names")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
