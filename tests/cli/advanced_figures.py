#!/usr/bin/env python3
"""Holds `courtbook report adv --format csv` and the figures of `courtbook export` against the
figures computed here, with Python's exact fractions, from the counts that `courtbook report
tsp --format csv` and the export itself print: a full season's totals, player by player, the
team and the opponent, and every game line of the export.

Usage: advanced_figures.py COURTBOOK SOURCE_DIR
"""
import csv
import io
import math
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

FIGURES = ["eFG%", "TS%", "AST/TO", "GmSc", "TOV%", "ORB%", "FT/FGA"]
DECIMALS = {"eFG%": 1, "TS%": 1, "AST/TO": 2, "GmSc": 1, "TOV%": 1, "ORB%": 1, "FT/FGA": 3}
failures = []


def text(value, decimals):
    """The figure rounded once, halves away from zero; empty without a denominator."""
    if value is None:
        return ""
    scaled = abs(value) * 10 ** decimals
    whole = math.floor(scaled + Fraction(1, 2))
    sign = "-" if value < 0 and whole != 0 else ""
    digits = str(whole).rjust(decimals + 1, "0")
    return sign + (digits[:-decimals] + "." + digits[-decimals:] if decimals else digits)


def ratio(numerator, denominator):
    return None if denominator == 0 else Fraction(numerator) / Fraction(denominator)


class Line:
    """The counts of a line, from the cells named as the tsp CSV or the export names them."""

    def __init__(self, **counts):
        self.__dict__.update({k: int(v or 0) for k, v in counts.items()})
        self.fgm = self.m3 + self.m2
        self.fga = self.a3 + self.a2
        self.pts = 3 * self.m3 + 2 * self.m2 + self.ftm

    def efg(self):
        return ratio(100 * (self.fgm + Fraction(1, 2) * self.m3), self.fga)

    def ts(self):
        return ratio(100 * self.pts, 2 * (self.fga + Fraction(44, 100) * self.fta))

    def ast_to(self):
        return ratio(self.ast, self.tov)

    def game_score(self, games):
        score = (self.pts + Fraction(4, 10) * self.fgm - Fraction(7, 10) * self.fga
                 - Fraction(4, 10) * (self.fta - self.ftm) + Fraction(7, 10) * self.orb
                 + Fraction(3, 10) * self.drb + self.stl + Fraction(7, 10) * self.ast
                 + Fraction(7, 10) * self.blk - Fraction(4, 10) * self.pf - self.tov)
        return ratio(score, games)

    def tov_pct(self):
        return ratio(100 * self.tov, self.fga + Fraction(44, 100) * self.fta + self.tov)

    def orb_pct(self, other):
        return ratio(100 * self.orb, self.orb + other.drb)

    def ft_rate(self):
        return ratio(self.ftm, self.fga)


def tsp_line(row):
    return Line(a3=row["3pt Att"], m3=row["3pt Md"], a2=row["2pt Att"], m2=row["2pt Md"],
                fta=row["FT Att"], ftm=row["FT Md"], orb=row["Off Reb"], drb=row["Def Reb"],
                pf=row["Foul"], ast=row["Ast"], stl=row["Stl"], tov=row["Trn ovr"],
                blk=row["Blk Sht"])


def export_line(row):
    return Line(a3=row["threePtAtt"], m3=row["threePtMade"], a2=row["twoPtAtt"],
                m2=row["twoPtMade"], fta=row["freeThrowAtt"], ftm=row["freeThrowMade"],
                orb=row["offRebounds"], drb=row["defRebounds"], pf=row["fouls"],
                ast=row["assists"], stl=row["steals"], tov=row["turnovers"],
                blk=row["blockedShots"])


def run(courtbook, folder, *args):
    done = subprocess.run([courtbook, *args], cwd=folder, capture_output=True)
    if done.returncode != 0:
        failures.append(f"{' '.join(args)}: status {done.returncode}: {done.stderr!r}")
    return list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8"), newline="")))


def expect(where, got, wanted):
    if got != wanted:
        failures.append(f"{where}: {got!r}, not {wanted!r}")


def check_season(courtbook, folder, games):
    """The adv table against the tsp table of the same games and players."""
    tsp = run(courtbook, folder, "report", "tsp", "--format", "csv", "--settings",
              str(folder / "no-settings"), "--games", games)
    adv = run(courtbook, folder, "report", "adv", "--format", "csv", "--games", games)
    players = [r for r in tsp if r["Line"] == "player"]
    team = tsp_line(next(r for r in tsp if r["Line"] == "team totals"))
    opponent_row = next(r for r in tsp if r["Line"] == "opponent totals")
    opponent = tsp_line({**opponent_row, "Ast": 0, "Stl": 0})
    wanted = []
    for row in players:
        line = tsp_line(row)
        g = int(row["Games"])
        wanted.append(["player", row["Name"], row["Games"], row["Tot Pts"], line.efg(),
                       line.ts(), line.ast_to(), line.game_score(g), None, None, None])
    for name, side, other, row in (("team", team, opponent, None),
                                   ("opponent", opponent, team, opponent_row)):
        totals = next(r for r in tsp if r["Line"] == name + " totals")
        wanted.append([name, totals["Name"], totals["Games"], totals["Tot Pts"], side.efg(),
                       side.ts(), None, None, side.tov_pct(), side.orb_pct(other),
                       side.ft_rate()])
    expect(f"{folder.name} {games}: rows", len(adv), len(wanted))
    for got, want in zip(adv, wanted):
        where = f"{folder.name} {games}: {want[0]} {want[1]}"
        expect(where + " Line", got["Line"], want[0])
        if want[0] == "player":
            expect(where + " Name", got["Name"], want[1])
        expect(where + " G", got["G"], want[2])
        expect(where + " PTS", got["PTS"], want[3])
        for name, value in zip(FIGURES, want[4:]):
            expect(where + " " + name, got[name], text(value, DECIMALS[name]))
    return len(adv)


def check_export(courtbook, folder):
    """Every game line's figures in the export."""
    rows = run(courtbook, folder, "export", "--out", "-")
    for row in rows:
        line = export_line(row)
        where = f"{folder.name} export game {row['game']} {row['line']} {row['lastName']}"
        expect(where + " eFG%", row["eFG%"], text(line.efg(), 1))
        expect(where + " TS%", row["TS%"], text(line.ts(), 1))
        if row["line"] == "player":
            played = 1 if int(row["quartersPlayed"]) else 0
            expect(where + " AST/TO", row["AST/TO"], text(line.ast_to(), 2))
            expect(where + " GmSc", row["GmSc"], text(line.game_score(played), 1))
        else:
            expect(where + " AST/TO", row["AST/TO"], "")
            expect(where + " GmSc", row["GmSc"], "")
    return len(rows)


def main():
    courtbook, source = sys.argv[1], Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        checked = 0
        for name, season in (("sample", source / "examples/season"),
                             ("fixture", source / "tests/fixtures/reports/season")):
            folder = Path(work) / name
            shutil.copytree(season, folder)
            for games in ("all", "conference", "tournament"):
                checked += check_season(courtbook, folder, games)
            checked += check_export(courtbook, folder)
    for failure in failures[:40]:
        print("FAILED:", failure, file=sys.stderr)
    if failures:
        return 1
    print(f"advanced figures: {checked} rows agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
