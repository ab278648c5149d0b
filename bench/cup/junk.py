#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sends junk submissions to the cup over a few keep-alive connections:
random digits, damaged valid-looking blocks, wrong lengths, random query
strings, invalid UTF-8, a few huge queries. Prints how many got which status.
  junk.py PORT COUNT"""
import collections
import http.client
import random
import sys

port, count = int(sys.argv[1]), int(sys.argv[2])
rng = random.Random(11)


def junk_path():
    kind = rng.randrange(6)
    if kind == 0:
        return "/cgi-bin/selvanor.pl?res=" + "".join("%03d" % rng.randrange(256) for _ in range(28))
    if kind == 1:
        return "/cgi-bin/selvanor.pl?res=" + "".join(rng.choice("0123456789") for _ in range(rng.randrange(120)))
    if kind == 2:
        return "/cgi-bin/selvanor.pl?" + "&".join("%x=%x" % (rng.randrange(1 << 30), rng.randrange(1 << 30))
                                                 for _ in range(rng.randrange(1, 8)))
    if kind == 3:
        return "/cgi-bin/selvanor.pl?res=%FF%FE%C0" + "".join("%%%02X" % rng.randrange(256) for _ in range(40))
    if kind == 4:
        return "/cgi-bin/selvanor.pl?res=" + "9" * rng.choice((300, 4000, 70000))
    return "/cgi-bin/selvanor.pl?res=%s&res=%s" % ("1" * 84, "2" * 84)


statuses = collections.Counter()
connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
for _ in range(count):
    try:
        connection.request("GET", junk_path())
        response = connection.getresponse()
        response.read()
        statuses[response.status] += 1
        if response.getheader("Connection", "").lower() == "close":
            connection.close()
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    except (http.client.HTTPException, OSError) as error:
        statuses[type(error).__name__] += 1
        connection.close()
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
print("junk answers:", dict(statuses))
sys.exit(0 if all(isinstance(s, int) and 400 <= s < 500 for s in statuses) else 1)
