#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the build folder of a configure preset of CMakePresets.json.
#
#   preset-dir.sh NAME
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
python3 - "$top" "${1:?usage: preset-dir.sh NAME}" <<'PY'
import json, sys
top, name = sys.argv[1], sys.argv[2]
with open(f"{top}/CMakePresets.json") as f:
    presets = {p["name"]: p for p in json.load(f)["configurePresets"]}
if name not in presets:
    sys.exit(f"no configure preset {name!r} (there are: {', '.join(presets)})")
print(presets[name]["binaryDir"].replace("${sourceDir}", top))
PY
