#!/usr/bin/env python3
"""Reads `courtbook report --format csv` back with Python's csv module and compares it, row by
row and cell by cell, with the table cells of the same report's text.

Usage: csv_readback.py COURTBOOK SOURCE_DIR
"""
import csv
import io
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GM_WORDS, PS_WORDS, TSG_WORDS, TS_WORDS = 42, 36, 40, 51
WEIGHTS = [0, -1, 0, -1, 0, -1, 1, 0, 0, 1, -1, 1, 1, -1, 1, 1, -1]
CARRIED = [0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0]
LABEL_WIDTH = {"tg": 16, "ps": 17, "tsg": 17, "tsp": 17}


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
    upper, lower = upper.strip(), lower.strip()
    if upper and lower and not upper.endswith("/"):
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
    assert header[:2] == ["Line", "Name"], f"{name}: header {header}"
    groups = text_tables(text.decode("utf-8"), LABEL_WIDTH[kind])
    assert groups, f"{name}: no table in the text"
    names = [column for columns, _ in groups for column, _, _ in columns]
    assert names == header[2:], f"{name}: columns {names} against {header[2:]}"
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
        print(f"{len(CASES)} reports, {total_rows} rows, {total_cells} cells read back")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
