#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the libraries under src/ include only from those below them,
that no headers include each other in a circle, and that only tests set the
test seams (no ScopedSeams in src/, tools/ or bench/ but its own files).

The order is the one src/CMakeLists.txt adds the folders in, from the bottom
up; a folder's own sub-folders (added by its CMakeLists.txt before its own
target) lie between it and the folder before it. A file may include from
its own folder, from any folder earlier in that order, and from its own
sub-folders' parents (engine/kit takes from engine). Prints every include
that runs upwards, every circle of includes and every seam set outside the
tests, and exits 1 if there is one.
"""
import pathlib
import re
import sys

ADD = re.compile(r'^\s*add_subdirectory\(([\w/]+)\)', re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def order(src: pathlib.Path, folder: str = "") -> list[str]:
    """The folders below src/folder in build order, each after its own sub-folders
    when its CMakeLists.txt adds them first, and before those it adds later."""
    text = (src / folder / "CMakeLists.txt").read_text(encoding="utf-8")
    own_target = re.search(r'^\s*(gravok_add_library|add_library|gravok_add_module_library)\(', text, re.M)
    result: list[str] = []
    placed_self = folder == ""
    for match in ADD.finditer(text):
        child = f"{folder}/{match.group(1)}" if folder else match.group(1)
        if not placed_self and own_target and own_target.start() < match.start():
            result.append(folder)
            placed_self = True
        result.extend(order(src, child))
    if not placed_self:
        result.append(folder)
    return result


def circles(src: pathlib.Path) -> list[str]:
    """Every circle of headers including each other (found once each)."""
    graph: dict[str, list[str]] = {}
    for path in src.rglob("*.h"):
        name = path.relative_to(src).as_posix()
        graph[name] = [t for t in INCLUDE.findall(path.read_text(encoding="utf-8")) if (src / t).is_file()]
    found, state = [], {}

    def visit(node: str, trail: list[str]) -> None:
        state[node] = "open"
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                found.append("circle of includes: " + " -> ".join(trail[trail.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return found


def seams_set(root: pathlib.Path) -> list[str]:
    """Every source outside the tests that puts a test seam in force."""
    found = []
    for folder in ("src", "tools", "bench"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file() or path.stem == "Seams":
                continue
            if "ScopedSeams" in path.read_text(encoding="utf-8"):
                found.append(f"{path.relative_to(root)}: sets a test seam; hand it what it needs instead")
    return found


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    src = root / "src"
    folders = order(src)
    rank = {name: i for i, name in enumerate(folders)}
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        here = path.parent.relative_to(src).as_posix()
        if here not in rank:
            faults.append(f"{path.relative_to(root)}: folder {here} is not added by a CMakeLists.txt")
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            there = pathlib.PurePosixPath(target).parent.as_posix()
            if there == "." or there not in rank or there == here:
                continue  # a file of its own folder, a generated header or another project's
            parent_of_here = here == there or here.startswith(there + "/")
            if rank[there] > rank[here] and not parent_of_here:
                faults.append(f"{path.relative_to(root)}: includes {target}, from {there}, above {here}")
    faults.extend(circles(src))
    faults.extend(seams_set(root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
