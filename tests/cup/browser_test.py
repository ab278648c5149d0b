#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A person's visit to the cup in a real browser (headless Chromium, with
JavaScript switched off): the home page, joining through the form, a
published result's address, the standings and a refused address. Saves a
screenshot of each page in the output folder.

Exit code 77 (skipped) when Chromium, its driver or Selenium is missing."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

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


def start_server(server, data_dir):
    process = subprocess.Popen([server, "--listen", "127.0.0.1:0", "--data-dir", data_dir],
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
                 "--disable-dev-shm-usage", "--user-data-dir=" + profile_dir, "--window-size=1280,1000"):
        options.add_argument(flag)
    # What a person sees must not need a script.
    options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def check(condition, what):
    if not condition:
        raise AssertionError(what)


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
            driver = browser(profile_dir)

            def shot(name):
                driver.save_screenshot(os.path.join(args.out, name + ".png"))

            def text():
                return driver.find_element(By.TAG_NAME, "body").text

            def follow(element):
                # A click that loads another page returns before that page is
                # there: wait until the old page is gone, so what is read next
                # is the new one.
                old = driver.find_element(By.TAG_NAME, "html")
                element.click()
                WebDriverWait(driver, 30).until(expected_conditions.staleness_of(old))

            # Elements of a page still loading are waited for, not missed.
            driver.implicitly_wait(10)

            driver.get(base)
            check("Hex gravok" in text() and "Classic quinzo" in text(), "the four game types")
            check("How to take part" in text(), "how to take part")
            shot("1-home")

            follow(driver.find_element(By.LINK_TEXT, "Join the cup"))
            field = driver.find_element(By.NAME, "name")
            field.send_keys(NAME)
            shot("2-join")
            follow(driver.find_element(By.CSS_SELECTOR, "button[type=submit]"))
            check("Welcome to the cup, " + NAME in text(), "welcome with the name as typed: " + text())
            number = driver.find_element(By.ID, "number").text
            check(number.isdigit(), "a player number")
            shot("3-joined")

            address = subprocess.run([args.address_tool, base, number, "1", "2468"], check=True,
                                     capture_output=True, text=True).stdout.strip()
            driver.get(address)
            check("Result recorded" in text(), "the result is recorded: " + text())
            check(driver.find_element(By.ID, "score").text == "2468", "the score")
            check("Your rank in Hex quinzo: 1" in text(), "the rank")
            shot("4-result")

            driver.get(address)
            check("already recorded" in text(), "a repeated address is not stored twice")

            follow(driver.find_element(By.LINK_TEXT, "See the standings"))
            standings = driver.find_element(By.ID, "type1").text
            check(NAME in standings and "2468" in standings, "the standings: " + standings)
            shot("5-standings")

            follow(driver.find_element(By.LINK_TEXT, NAME))
            check("2468" in text() and NAME in text(), "the player's page")
            shot("6-player")

            damaged = address[:-1] + ("1" if address[-1] != "1" else "2")
            driver.get(damaged)
            check("the check sum does not match" in text(), "a damaged address is refused: " + text())
            shot("7-refused")

            driver.set_window_size(390, 844)  # a phone
            driver.get(base)
            check(NAME in text(), "the phone sees the standings")
            shot("8-home-phone")
            print("screenshots in", args.out)
        finally:
            if driver:
                driver.quit()
            server.terminate()
            server.wait(timeout=20)
    return 0


if __name__ == "__main__":
    sys.exit(main())
