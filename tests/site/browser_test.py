#!/usr/bin/env python3
"""The season web site in a real headless Chromium, driven through ChromeDriver's WebDriver API
(Python's standard library only): the site of the sample season and of a hostile season (odd
names, 40 games, 25 players, a game without data) opened from file://

- loads with no console error and no request outside the site's folder,
- holds in its tables the numbers of `courtbook report tsp/adv --format csv`,
- has every link resolve to a page of the site, and every page linked,
- does not scroll sideways at 375 pixels,
- passes tidy (HTML5) without an error,

and leaves screenshots at 1280 and 375 pixels (and one in the dark scheme) in ARTEFACTS.

Usage: browser_test.py COURTBOOK SOURCE_DIR ARTEFACTS
Exit status 77 (skipped) only when chromium, chromedriver or tidy is not installed.
"""
import base64
import csv
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request
from pathlib import Path

failures = []


def fail(what):
    failures.append(what)
    print("FAILED:", what, file=sys.stderr)


def tool(setting, *names):
    """A program named by the environment setting, else the first of `names` on PATH."""
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


# --- the hostile season, written in the data files' own format (code page 437, CR LF) ---

ODD_PLAYERS = [
    (b"<b>x</b>", b"Bo"),
    (b"O'Neil & \"Co\"", b"Al"),
    (b"M\x81ller", b"J\x94rg"),  # Muller, Jorg with umlauts in code page 437
    (b"</td></tr>", b"x"),
    (b"&amp;", b"&lt;"),
    (b"<script>", b"alert(1)"),
    (b"Smith", b"Al"),
    (b"Smith Jr", b"Bo"),
    (b"Wolfeschlegelsteinha", b"Hubert Bla"),  # both fields full
    (b"Tab\x09Bell\x07", b"\x01\x7f"),  # control bytes: symbols in code page 437
]
ODD_OPPONENTS = [b"Tigers & \"Lions\"", b"<i>Owls</i>", b"O'Brien's Five", b"Z\x81rich",
                 b"</table><p>"]


def hostile_season(folder):
    players = ODD_PLAYERS + [(b"Player%d" % n, b"Pat") for n in range(11, 26)]
    assert len(players) == 25
    crlf = b"\r\n"
    team = [b"<Eagles> & \"Friends\""]
    for last, first in players:
        team += [last, first, b"1 1"]
    (folder / "TEAM001.CBT").write_bytes(crlf.join(team) + crlf)
    for g in range(40):
        month, day = [(11, 1), (12, 1), (1, 1), (2, 1)][g // 10]
        day += (g % 10) * 3
        year = 25 if month >= 11 else 26
        opponent = ODD_OPPONENTS[g % len(ODD_OPPONENTS)] if g < 10 else b"Opponent %d" % g
        lines = [b"%d %d %d" % (month, day, year), opponent, b"%d %d" % (g % 2, g % 3)]
        played = g != 39  # the last game has no data yet
        records = []
        points = 0
        for p, (last, first) in enumerate(players):
            v = (p * 7 + g * 3) % 9
            sits = (p + g) % 6 == 0
            if not played or sits:
                counters = [0] * 16
            else:
                a3, a2, fa = 1 + v % 4, 2 + v, v % 5
                m3, m2, fm = v % 2, (2 + v) // 3, fa // 2
                counters = [1 + v % 4, a3, m3, a2, m2, fa, fm, v % 3, 1 + v % 4, v % 5,
                            v % 4, v % 3, (p + g) % 4, v % 2, 0, 3 + v]
                points += 3 * m3 + 2 * m2 + fm
            records += [last, first, b"1 1", b" ".join(b"%d" % c for c in counters)]
        if played:
            o = [10, 3 + g % 4, 30, 14 + g % 5, 12, 8, 6, 20, 15, 12 + g % 7, 3, 0, 0]
            theirs = 3 * o[1] + 2 * o[3] + o[5]
            q = [points // 4, theirs // 4]
            scores = [q[0], q[1], q[0], q[1], q[0], q[1], points - 3 * q[0], theirs - 3 * q[1],
                      0, 0, points, theirs]
        else:
            o, scores = [0] * 13, [0] * 12
        lines += [b" ".join(b"%d" % s for s in scores), b" ".join(b"%d" % c for c in o)]
        (folder / ("T001G%03d.CBG" % (g + 1))).write_bytes(crlf.join(lines + records) + crlf)
    # The first game was kept live: its play log beside it (tab-separated, as the live view
    # writes it), with odd names in the plays.
    plays = [b"1\tus\t<b>x</b>\tBo\t3", b"2\tthem\t2", b"3\tus\tO'Neil & \"Co\"\tAl\t2 f",
             b"4\tend"]
    (folder / "T001G001.CBP").write_bytes(crlf.join(plays) + crlf)


PLAYS = [["play", "1st", "3-0", "<b>x</b>, Bo", "3-pt made"],
         ["play", "1st", "3-2", "Opponent", "2-pt made"],
         ["play", "1st", "5-2", "O'Neil & \"Co\", Al", "2-pt made, foul"],
         ["play", "1st", "5-2", "", "End of 1st"]]


def check_plays(browser, name, site):
    """The play by play of the game kept live, as typed."""
    browser.open((site / "game-t001g001.html").as_uri())
    got = browser.script(ROWS, "#plays")
    if got != PLAYS:
        fail("%s: the plays of the live game: %s, not %s" % (name, got, PLAYS))


# --- ChromeDriver ---

class Browser:
    def __init__(self, chromium, chromedriver, work):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        self.driver = subprocess.Popen([chromedriver, "--port=%d" % self.port],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = "http://127.0.0.1:%d" % self.port
        for _ in range(100):
            try:
                self.call("GET", "/status")
                break
            except (urllib.error.URLError, ConnectionError):
                time.sleep(0.1)
        args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--user-data-dir=" + str(work / "profile")]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium will not start as root without it
        caps = {"browserName": "chrome",
                "goog:chromeOptions": {"binary": chromium, "args": args},
                "goog:loggingPrefs": {"browser": "ALL", "performance": "ALL"}}
        reply = self.call("POST", "/session", {"capabilities": {"alwaysMatch": caps}})
        self.session = "/session/" + reply["sessionId"]

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as reply:
                return json.loads(reply.read())["value"]
        except urllib.error.HTTPError as error:
            raise RuntimeError("%s %s: %s" % (method, path, error.read()[:500]))

    def do(self, method, path, body=None):
        return self.call(method, self.session + path, body)

    def script(self, source, *args):
        return self.do("POST", "/execute/sync", {"script": source, "args": list(args)})

    def cdp(self, command, params):
        return self.do("POST", "/goog/cdp/execute", {"cmd": command, "params": params})

    def open(self, url):
        self.do("POST", "/url", {"url": url})

    def logs(self, kind):
        return self.do("POST", "/se/log", {"type": kind})

    def width(self, pixels, height=900):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": pixels, "height": height, "deviceScaleFactor": 1,
                  "mobile": pixels < 600})

    def screenshot(self, path, pixels, height=None):
        """The whole page (up to 6000 pixels), or its top `height` pixels."""
        self.width(pixels)
        if height is None:
            height = min(int(self.script("return document.documentElement.scrollHeight;")), 6000)
        self.width(pixels, height)
        path.write_bytes(base64.b64decode(self.do("GET", "/screenshot")))

    def close(self):
        try:
            self.do("DELETE", "")
        finally:
            self.driver.terminate()
            self.driver.wait(timeout=30)


# --- the checks ---

ROWS = """
return Array.from(document.querySelectorAll(arguments[0] + ' tr[data-line]')).map(
  tr => [tr.dataset.line].concat(Array.from(tr.cells).map(c => c.textContent.trim())));
"""
HEADER = """
return Array.from(document.querySelectorAll(arguments[0] + ' thead th')).map(
  th => th.textContent.trim());
"""


# The control bytes of the hostile names as the screen (and so the site) shows them; a CSV
# file keeps them as they are.
SYMBOLS = str.maketrans({"\t": "\u25cb", "\x07": "\u2022", "\x01": "\u263a", "\x7f": "\u2302"})


def csv_rows(courtbook, folder, *args):
    done = subprocess.run([courtbook, *args], cwd=folder, capture_output=True)
    if done.returncode != 0:
        fail("%s: status %d: %s" % (" ".join(args), done.returncode, done.stderr))
    text = done.stdout.decode("utf-8").translate(SYMBOLS)
    return list(csv.reader(io.StringIO(text, newline="")))


def check_tables(browser, name, courtbook, folder):
    """The index's season and advanced tables against the reports' CSV forms."""
    tsp = csv_rows(courtbook, folder, "report", "tsp", "--format", "csv", "--settings",
                   str(folder / "none.rpt"))
    adv = csv_rows(courtbook, folder, "report", "adv", "--format", "csv")
    for table, rows, dash in (("#season", tsp, False), ("#advanced", adv, True)):
        header = browser.script(HEADER, table)
        if header[1:] != rows[0][2:]:
            fail("%s %s: header %s, not %s" % (name, table, header, rows[0]))
        dom = browser.script(ROWS, table)
        wanted = [[r[0], r[1].strip()] + r[2:] for r in rows[1:]]
        got = [[c if not (dash and i > 3 and c == "-") else "" for i, c in enumerate(r)]
               for r in dom]
        if got != wanted:
            for g, w in zip(got, wanted):
                if g != w:
                    fail("%s %s: row %s, not %s" % (name, table, g, w))
                    break
            if len(got) != len(wanted):
                fail("%s %s: %d rows, not %d" % (name, table, len(got), len(wanted)))


def check_player_pages(browser, name, site):
    """Each player's page: his season line as the index has it, and his game log's totals and
    points per game as that line has them."""
    browser.open((site / "index.html").as_uri())
    header = browser.script(HEADER, "#season")
    rows = browser.script(ROWS, "#season")
    links = browser.script("return Array.from(document.querySelectorAll("
                           "'#season tbody th a')).map(a => a.href);")
    players = [r for r in rows if r[0] == "player"]
    if len(links) != len(players):
        fail("%s: %d player links for %d players" % (name, len(links), len(players)))
    for row, link in zip(players, links):
        browser.open(link)
        own = browser.script(ROWS, "#season")
        if own != [row]:
            fail("%s %s: season line %s, not %s" % (name, row[1], own, [row]))
        if int(row[header.index("Games") + 1]) == 0:
            continue
        log_header = browser.script(HEADER, "#log")
        lines = {r[0]: r for r in browser.script(ROWS, "#log")}
        points = log_header.index("Pts") + 1
        for line, column in (("totals", "Tot Pts"), ("per game", "Pts/Game")):
            got = lines.get(line, [])[points:points + 1]
            if got != [row[header.index(column) + 1]]:
                fail("%s %s: game log %s %s, not the season's %s" % (name, row[1], line, got,
                                                                     column))


def check_page(browser, name, site, page, linked):
    url = (site / page).as_uri()
    browser.logs("performance")  # drop what came before
    browser.logs("browser")
    browser.open(url)
    for entry in browser.logs("browser"):
        if entry.get("level") in ("SEVERE", "WARNING"):
            fail("%s %s: console %s: %s" % (name, page, entry["level"], entry["message"]))
    requests = 0
    for entry in browser.logs("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] != "Network.requestWillBeSent":
            continue
        requests += 1
        request = message["params"]["request"]["url"]
        parsed = urllib.parse.urlparse(request)
        inside = parsed.scheme == "file" and Path(urllib.parse.unquote(parsed.path)).is_relative_to(site)
        # chrome: URLs are the browser's own built-in resources (its pages and icons), which it
        # may load for itself at any moment; they never leave the machine.
        if not inside and parsed.scheme not in ("data", "chrome"):
            fail("%s %s: a request outside the site: %s" % (name, page, request))
    if requests < 3:  # the page, its stylesheet and its script: else the log sees nothing
        fail("%s %s: only %d requests seen" % (name, page, requests))
    for href in browser.script("return Array.from(document.querySelectorAll('a[href]'))"
                               ".map(a => a.href);"):
        target = urllib.parse.urlparse(href)
        path = Path(urllib.parse.unquote(target.path))
        if target.scheme != "file" or not path.is_file() or not path.is_relative_to(site):
            fail("%s %s: a link that does not resolve: %s" % (name, page, href))
        else:
            linked.add(path.name)
        if target.fragment and not browser.script(
                "return !!document.getElementById(arguments[0]);", target.fragment):
            fail("%s %s: no anchor for %s" % (name, page, href))
    title = browser.script("return document.title;")
    if not title:
        fail("%s %s: no title" % (name, page))


def check_narrow(browser, name, site, pages):
    browser.width(375)
    for page in pages:
        browser.open((site / page).as_uri())
        wide = browser.script("var e = document.documentElement;"
                              "return [e.scrollWidth, e.clientWidth];")
        if wide[0] > wide[1]:
            fail("%s %s: scrolls sideways at 375 px (%d > %d)" % (name, page, *wide))
    browser.width(1280)


def check_sorting(browser, name, site):
    """The optional script: a click on a header sorts the players by it."""
    browser.open((site / "index.html").as_uri())
    column = browser.script(HEADER, "#season").index("Tot Pts")
    browser.script("document.querySelectorAll('#season thead th')[arguments[0]].click();"
                   "document.querySelectorAll('#season thead th')[arguments[0]].click();",
                   column)
    points = [int(r[column + 1]) for r in browser.script(ROWS, "#season") if r[0] == "player"]
    if points != sorted(points, reverse=True):
        fail("%s: two clicks on Tot Pts do not sort it downwards: %s" % (name, points))


def check_tidy(tidy, name, site):
    for page in sorted(site.glob("*.html")):
        done = subprocess.run([tidy, "-q", "-e", "--doctype", "html5", str(page)],
                              capture_output=True, text=True)
        if done.returncode >= 2:
            fail("%s %s: tidy finds errors:\n%s" % (name, page.name, done.stderr))
        elif done.stderr.strip():
            fail("%s %s: tidy warns:\n%s" % (name, page.name, done.stderr))


def main():
    courtbook, source, artefacts = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    chromium = tool("COURTBOOK_CHROMIUM", "chromium", "chromium-browser", "google-chrome")
    chromedriver = tool("COURTBOOK_CHROMEDRIVER", "chromedriver")
    tidy = tool("COURTBOOK_TIDY", "tidy")
    if not (chromium and chromedriver and tidy):
        print("browser test skipped: chromium, chromedriver or tidy is not installed "
              "(scripts/setup installs them)")
        return 77
    artefacts.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temp:
        work = Path(temp).resolve()
        seasons = {"sample": work / "sample", "hostile": work / "hostile"}
        shutil.copytree(source / "examples/season", seasons["sample"])
        seasons["hostile"].mkdir()
        hostile_season(seasons["hostile"])
        browser = Browser(chromium, chromedriver, work)
        try:
            for name, folder in seasons.items():
                site = work / (name + "-site")
                done = subprocess.run([courtbook, "site", "--out", str(site)], cwd=folder,
                                      capture_output=True, text=True)
                if done.returncode != 0:
                    fail("%s: courtbook site: %d %s" % (name, done.returncode, done.stderr))
                    continue
                pages = sorted(p.name for p in site.glob("*.html"))
                check_tidy(tidy, name, site)
                linked = {"index.html"}
                for page in pages:
                    check_page(browser, name, site, page, linked)
                if linked != set(pages):
                    fail("%s: pages no link leads to: %s" % (name, set(pages) - linked))
                browser.open((site / "index.html").as_uri())
                check_tables(browser, name, courtbook, folder)
                check_sorting(browser, name, site)
                check_player_pages(browser, name, site)
                if name == "hostile":
                    check_plays(browser, name, site)
                check_narrow(browser, name, site, pages)
                browser.open((site / "index.html").as_uri())
                browser.screenshot(artefacts / ("%s-site-top.png" % name), 1024, 640)
                for pixels in (1280, 375):
                    browser.open((site / "index.html").as_uri())
                    browser.screenshot(artefacts / ("%s-site-%d.png" % (name, pixels)), pixels)
                    game = next(p for p in pages if p.startswith("game-"))
                    browser.open((site / game).as_uri())
                    browser.screenshot(artefacts / ("%s-game-%d.png" % (name, pixels)), pixels)
                # The dark scheme, as a reader's setting chooses it.
                browser.cdp("Emulation.setEmulatedMedia",
                            {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
                browser.open((site / "index.html").as_uri())
                browser.screenshot(artefacts / ("%s-site-dark-375.png" % name), 375, 1200)
                browser.cdp("Emulation.setEmulatedMedia", {"features": []})
                print("%s: %d pages checked" % (name, len(pages)))
        finally:
            browser.close()
    if failures:
        return 1
    print("browser test: screenshots in", artefacts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
