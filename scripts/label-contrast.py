#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Contrast of the maroon label text (its colour #800000) against the
# background right beside it on a screenshot.
#   usage: label-contrast.py SHOT.png X Y W H   (an area holding the label's text
#   and honeycomb only, e.g. 770 430 95 45 for the Standard window centred on
#   a 1280 x 1024 screen)
# The text with its antialiased edge is every pixel darker than the honeycomb
# far from the text (6 to 12 px away, beyond any glow) ever is; the
# background is the pixels 1 to 2 px from the text that are no darker than
# that honeycomb. Printed: the contrast on their mean and on their darkest
# tenth, and the honeycomb's own darkest, for comparison.
import subprocess, sys
shot, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
out = subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
                     capture_output=True, text=True, check=True).stdout.splitlines()[1:]
px = {}
for line in out:
    pos, rest = line.split(":", 1)
    cx, cy = map(int, pos.split(","))
    px[(cx, cy)] = tuple(int(float(v)) for v in rest.split("(")[1].split(")")[0].split(",")[:3])
def lin(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
def L(rgb):
    return 0.2126 * lin(rgb[0]) + 0.7152 * lin(rgb[1]) + 0.0722 * lin(rgb[2])
lum = {p: L(c) for p, c in px.items()}
strokes = {p for p, l in lum.items() if l < 0.2}  # well inside the letters
if not strokes:
    sys.exit("no text in that area")
def dist(p):
    return min(max(abs(p[0] - q[0]), abs(p[1] - q[1])) for q in strokes)
d = {p: dist(p) for p in px}
far = [lum[p] for p in px if 6 <= d[p] <= 12]
floor = min(far)
ring = sorted(lum[p] for p in px if 1 <= d[p] <= 2 and lum[p] >= floor)
text = L((128, 0, 0))
ratio = lambda l: (l + 0.05) / (text + 0.05)
ringp1 = ring[len(ring) // 100]
print(f"{shot}: beside the text {ratio(sum(ring) / len(ring)):.2f}:1 on the mean, "
      f"{ratio(ring[len(ring) // 10]):.2f}:1 on the darkest tenth, {ratio(ringp1):.2f}:1 on the darkest hundredth ({len(ring)} px); "
      f"the honeycomb 6 to 12 px away: {ratio(sum(far) / len(far)):.2f}:1 mean, {ratio(floor):.2f}:1 darkest")
