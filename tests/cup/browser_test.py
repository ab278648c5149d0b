#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A person's visit to the cup in a real browser (headless Chromium, with
JavaScript switched off): the home page of a cup with players, joining
through the form and reloading the welcome page, a published result's
address, the standings, the player's page and a refused address; then a
name of 32 emoji, and another site's page that posts the join form and
shows a result's address as a picture. Each page is saved whole as a
screenshot at 1280, 1920 and 390 pixels wide in the output folder, and its
layout is checked at each width.

Exit code 77 (skipped) when Chromium, its driver or Selenium is missing."""
import argparse
import base64
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support import expected_conditions
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("python3-selenium is not installed", file=sys.stderr)
    sys.exit(77)

NAME = "Maja <Bee> Ärger"
# Width, height and whether the browser behaves as a phone's.
WIDTHS = [(1280, 900, False), (1920, 1080, False), (390, 844, True)]
# The cup's other players: long names, names in other scripts, an emoji.
OTHERS = ["Wilhelmina Honeysuckle-Fairwood", "蜜蜂の女王", "Ζωή", "Bumble 🐝", "Ada", "Grace Hopper",
          "Queen Bee of the Northern Dales", "Пчёлка", "x", "Drone 42", "Honeycomb Harry", "Nectar"]


def start_server(server, data_dir):
    # No rate limit: the cup is filled from one address first.
    process = subprocess.Popen([server, "--listen", "127.0.0.1:0", "--data-dir", data_dir, "--rate-limit", "0"],
                               stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        line = process.stderr.readline()
        if not line:
            break
        match = re.search(r"listening on (http://127\.0\.0\.1:\d+/)", line)
        if match:
            return process, match.group(1)
    process.kill()
    raise RuntimeError("gravok-cupd did not start")


def browser(profile_dir):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--user-data-dir=" + profile_dir, "--window-size=1280,900",
                 "--hide-scrollbars", "--force-color-profile=srgb"):
        options.add_argument(flag)
    # What a person sees must not need a script.
    options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def address_of(tool, base, number, game_type, score):
    return subprocess.run([tool, base, str(number), str(game_type), str(score)], check=True,
                          capture_output=True, text=True).stdout.strip()


def seed(base, tool):
    """Players and results enough to fill the standings, sent as a client
    that is no browser."""
    for i, name in enumerate(OTHERS):
        body = urllib.parse.urlencode({"name": name}).encode()
        with urllib.request.urlopen(base + "join", body) as reply:  # follows to the welcome page
            number = int(reply.url.rsplit("/", 1)[1])
        for game_type in range(4):
            if (i + game_type) % 5 == 4:
                continue  # not everyone plays every game
            score = 300 + ((i * 7919 + game_type * 104729) % 9000)
            with urllib.request.urlopen(address_of(tool, base, number, game_type, score)) as reply:
                check(b"Result recorded" in reply.read(), "a seeded result is stored")


class AnotherSite(http.server.BaseHTTPRequestHandler):
    """A page of another site (localhost is another site than 127.0.0.1)
    that carries the cup's join form and shows a result's address as a
    picture."""
    page = b""

    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.end_headers()
        self.wfile.write(self.page)

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--address-tool", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    if not shutil.which("chromium") or not shutil.which("chromedriver"):
        print("chromium or chromedriver is not installed", file=sys.stderr)
        return 77
    os.makedirs(args.out, exist_ok=True)

    with tempfile.TemporaryDirectory() as data_dir, tempfile.TemporaryDirectory() as profile_dir:
        server, base = start_server(args.server, data_dir)
        driver = None
        try:
            seed(base, args.address_tool)
            driver = browser(profile_dir)

            def text():
                return driver.find_element(By.TAG_NAME, "body").text

            def follow(element):
                # A click that loads another page returns before that page is
                # there: wait until the old page is gone, so what is read next
                # is the new one.
                old = driver.find_element(By.TAG_NAME, "html")
                element.click()
                WebDriverWait(driver, 30).until(expected_conditions.staleness_of(old))

            def at_width(width, height, phone):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": phone})

            def check_layout(width, phone):
                """What must hold at every width: nothing wider than the
                window, a played time broken only between its date and its
                hour (and that only on a phone), the four standings in rows
                of equal count."""
                page_width = driver.execute_cdp_cmd("Page.getLayoutMetrics", {})["cssContentSize"]["width"]
                check(page_width <= width, "the page is %d wide in a window of %d" % (page_width, width))
                # Measured by the test's own script, in one call (the pages
                # themselves run none): the lines each played time takes, and
                # those its date and its hour take.
                cells = driver.execute_script(
                    "const lines = (node, from, to) => { const range = document.createRange();"
                    "  range.setStart(node, from); range.setEnd(node, to); return range.getClientRects().length; };"
                    "return Array.from(document.querySelectorAll('table.played tbody td:last-child'), cell => {"
                    "  const text = cell.firstChild;"
                    "  return {text: cell.textContent, whole: lines(text, 0, text.length),"
                    "          date: lines(text, 0, 10), hour: lines(text, 11, text.length)}; });")
                for cell in cells:
                    check(re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d", cell["text"]), "a played time: %r" % cell["text"])
                    check(cell["whole"] == 1 or (phone and cell["whole"] == 2),
                          "a time on %d lines at %d: %r" % (cell["whole"], width, cell["text"]))
                    check(cell["date"] == 1 and cell["hour"] == 1, "a date or hour broken at %d: %r" % (width, cell["text"]))
                tops = driver.execute_script(
                    "return Array.from(document.querySelectorAll('.standings > section'),"
                    "                  table => Math.round(table.getBoundingClientRect().top));")
                counts = {tops.count(top) for top in tops}
                check(len(counts) <= 1, "the standings at %d sit in rows of %s" % (width, sorted(counts)))

            def shot(name):
                """Saves the whole page at each width, then checks its layout."""
                for width, height, phone in WIDTHS:
                    at_width(width, height, phone)
                    size = driver.execute_cdp_cmd("Page.getLayoutMetrics", {})["cssContentSize"]
                    at_width(width, max(height, int(size["height"])), phone)
                    png = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
                    with open(os.path.join(args.out, "%s-%d.png" % (name, width)), "wb") as f:
                        f.write(base64.b64decode(png))
                    check_layout(width, phone)
                at_width(1280, 900, False)

            # Elements of a page still loading are waited for, not missed.
            driver.implicitly_wait(10)

            driver.get(base)
            check("Hex gravok" in text() and "Classic quinzo" in text(), "the four game types")
            check("How to take part" in text(), "how to take part")
            check("tournament number" in text() and "player number" not in text(), "the game's words")
            check(len(driver.find_elements(By.CSS_SELECTOR, "table.played td:last-child")) > 40, "played times")
            shot("1-home")

            follow(driver.find_element(By.LINK_TEXT, "Join the cup"))
            field = driver.find_element(By.NAME, "name")
            field.send_keys(NAME)
            shot("2-join")
            follow(driver.find_element(By.CSS_SELECTOR, "button[type=submit]"))
            check("Welcome to the cup, " + NAME in text(), "welcome with the name as typed: " + text())
            number = driver.find_element(By.ID, "number").text
            check(number.isdigit(), "a tournament number")
            shot("3-joined")
            driver.refresh()
            check("Welcome to the cup, " + NAME in text() and driver.find_element(By.ID, "number").text == number,
                  "the welcome page reloaded: " + text())

            address = address_of(args.address_tool, base, number, 1, 2468)
            driver.get(address)
            check("Result recorded" in text(), "the result is recorded: " + text())
            check(driver.find_element(By.ID, "score").text == "2468", "the score")
            check(re.search(r"Your rank in Hex quinzo: \d+", text()), "the rank")
            shot("4-result")

            driver.get(address)
            check("already recorded" in text(), "a repeated address is not stored twice")

            follow(driver.find_element(By.LINK_TEXT, "See the standings"))
            standings = driver.find_element(By.ID, "type1").text
            check(NAME in standings and "2468" in standings, "the standings: " + standings)
            shot("5-standings")

            follow(driver.find_element(By.LINK_TEXT, NAME))
            check("2468" in text() and NAME in text(), "the player's page")
            check("UTC" in text(), "the join time's zone")
            shot("6-player")

            damaged = address[:-1] + ("1" if address[-1] != "1" else "2")
            driver.get(damaged)
            check("the check sum does not match" in text(), "a damaged address is refused: " + text())
            shot("7-refused")

            # The form takes what the server takes: 32 emoji are 64 UTF-16
            # units, which the field's length must not cut to 16.
            driver.get(base + "join")
            field = driver.find_element(By.NAME, "name")
            field.click()
            bees = "\U0001F41D" * 32
            driver.execute_cdp_cmd("Input.insertText", {"text": bees})
            typed = field.get_attribute("value")
            check(typed == bees, "32 emoji typed whole, not %d UTF-16 units" % (len(typed.encode("utf-16-le")) // 2))
            follow(driver.find_element(By.CSS_SELECTOR, "button[type=submit]"))
            check("Welcome to the cup, " + bees in text(), "a name of 32 emoji joins: " + text())
            # And it stops where the server does: a 33rd character is
            # refused by the field, which the browser will not send.
            driver.get(base + "join")
            field = driver.find_element(By.NAME, "name")
            field.click()
            driver.execute_cdp_cmd("Input.insertText", {"text": "\U0001F41D" * 33})
            check(field.get_attribute("value") == bees, "the 33rd emoji is not typed")
            field.clear()
            field.send_keys("x" * 33)
            check(driver.execute_script("return arguments[0].validity.patternMismatch;", field),
                  "33 characters are refused")
            field.clear()
            field.send_keys("x" * 32)
            check(driver.execute_script("return arguments[0].validity.valid;", field), "32 characters are taken")

            # Another site's page: its join form and its picture of a
            # result's address store nothing.
            forged = address_of(args.address_tool, base, number, 2, 1357)
            AnotherSite.page = ("<!DOCTYPE html><html><body><form method=post action=\"%sjoin\">"
                                "<input type=hidden name=name value=Forged><button>Win a prize</button></form>"
                                "<img src=\"%s\" alt=\"\"></body></html>" % (base, forged)).encode()
            elsewhere = http.server.ThreadingHTTPServer(("127.0.0.1", 0), AnotherSite)
            threading.Thread(target=elsewhere.serve_forever, daemon=True).start()
            try:
                driver.get("http://localhost:%d/" % elsewhere.server_address[1])
                follow(driver.find_element(By.TAG_NAME, "button"))
                check("came from another site" in text(), "a join from another site refused: " + text())
                shot("8-from-another-site")
            finally:
                elsewhere.shutdown()
            with urllib.request.urlopen(base + "api/player/" + number) as reply:
                results = json.load(reply)["results"]
            check(all(r["score"] != 1357 for r in results), "the picture stored no result")
            with urllib.request.urlopen(base) as reply:
                check(b"Forged" not in reply.read(), "the forged join stored no player")
            print("screenshots in", args.out)
        finally:
            if driver:
                driver.quit()
            server.terminate()
            server.wait(timeout=20)
    return 0


if __name__ == "__main__":
    sys.exit(main())
