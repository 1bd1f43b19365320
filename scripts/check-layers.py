#!/usr/bin/env python3
"""Fails on an include that runs upward between the top folders.

The folders form layers, lowest first; a file may include its own folder and
any lower one. A higher layer is reached at run time only through a seam: a
table of hooks declared in the lower layer and filled by the owner at start.
tests/, fuzz/, benchmarks/ and tools/ sit above everything and may include
anything.

Usage: scripts/check-layers.py [--counts]   (--counts lists every pair)
"""
import os
import re
import sys

# Lowest first. Folders on one line share a rank.
LAYERS = [
    ["numbers"],
    ["core"],
    ["system"],
    ["toolkit"],
    ["runtime"],
    ["mathedit"],
    ["cas"],
    ["kernel"],
    ["apps"],
    ["mathml"],
    ["host"],
]

# Headers a lower layer may include from a higher one. Seams live in the
# lower layer, so none is needed; an entry here is "includer: included".
SEAMS = set()

RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inc")


def upward_includes(root):
    found = []
    for top in sorted(RANK):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        other = target.split("/")[0]
                        if other not in RANK or RANK[other] <= RANK[top]:
                            continue
                        if f"{rel}: {target}" in SEAMS:
                            continue
                        found.append((top, other, rel, number, target))
    return found


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    found = upward_includes(root)
    if "--counts" in sys.argv[1:]:
        pairs = {}
        for low, high, rel, _, _ in found:
            pairs.setdefault((low, high), set()).add(rel)
        for (low, high), files in sorted(pairs.items(), key=lambda p: (RANK[p[0][0]], RANK[p[0][1]])):
            print(f"{low} -> {high}: {len(files)} files")
    for low, high, rel, number, target in found:
        print(f"{rel}:{number}: {low} includes {target} from the higher layer {high}", file=sys.stderr)
    if found:
        print(f"check-layers: {len(found)} upward includes", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
