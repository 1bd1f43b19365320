#!/usr/bin/env python3
"""Fails on a link that runs upward between the top folders.

The include check (check-layers.sh) sees only includes: a lower layer can
still declare a function itself and leave its definition to a higher one,
or give a weak placeholder that a higher layer replaces. This reads the
symbols of the object files the build already made, one object library per
folder (BUILD_DIR/CMakeFiles/area_<folder>.dir), and checks that every
symbol a folder needs is defined in its own or a lower layer:

- a symbol a folder uses but does not define (nm "U") must have its strong
  definition in the folder's layer or below (or, when only inline copies
  exist, one of them there);
- a weak definition (nm "W"/"V") must not be replaced by a strong one from a
  higher layer.

Symbols no folder defines (the C++ library, Qt, the sanitizers) are left
alone. Run after the build: the objects must be there.

Usage: scripts/check-links.py [BUILD_DIR]   (default build-test)
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# Lowest first, as in check-layers.sh.
LAYERS = "numbers core system toolkit runtime mathedit cas kernel apps mathml host".split()
RANK = {name: i for i, name in enumerate(LAYERS)}

# Symbols allowed to run upward, as "layer:symbol" (mangled). None.
EXCEPTIONS = set()


def area_layers(root):
    """Object-library name -> layer, for every folder that holds sources."""
    areas = {}
    for layer in LAYERS:
        for path, _dirs, files in os.walk(os.path.join(root, layer)):
            if any(f.endswith(".cpp") for f in files):
                rel = os.path.relpath(path, root)
                areas["area_" + rel.replace("/", "_").replace("-", "_")] = layer
    return areas


def read_symbols(obj):
    out = subprocess.run(["nm", "--no-sort", "--extern-only", obj], capture_output=True, text=True, check=True).stdout
    symbols = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 2:
            symbols.append((parts[0], parts[1]))
        elif len(parts) >= 3:
            symbols.append((parts[1], parts[2]))
    return symbols


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-test"))
    objdir = os.path.join(build, "CMakeFiles")
    areas = area_layers(root)
    objects = []
    for area, layer in areas.items():
        d = os.path.join(objdir, area + ".dir")
        if not os.path.isdir(d):
            continue
        for path, _dirs, files in os.walk(d):
            objects += [(os.path.join(path, f), layer) for f in files if f.endswith(".o")]
    if not objects:
        print(f"check-links: no object files under {objdir}: build first", file=sys.stderr)
        return 2

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        tables = list(pool.map(lambda o: read_symbols(o[0]), objects))

    strong = {}   # symbol -> lowest layer rank of a strong definition
    inline = {}   # symbol -> lowest layer rank of a weak (inline) copy
    uses = []     # (rank, symbol, object) of undefined references
    weaks = []    # (rank, symbol, object) of weak definitions
    for (obj, layer), table in zip(objects, tables):
        rank = RANK[layer]
        for kind, symbol in table:
            if kind == "U":
                uses.append((rank, symbol, obj))
            elif kind in "WV":
                inline[symbol] = min(inline.get(symbol, rank), rank)
                weaks.append((rank, symbol, obj))
            elif kind.isupper() or kind in "ui":
                strong[symbol] = min(strong.get(symbol, rank), rank)

    found = set()
    for rank, symbol, obj in uses:
        home = strong.get(symbol, inline.get(symbol))
        if home is not None and home > rank:
            found.add((LAYERS[rank], symbol, LAYERS[home], os.path.relpath(obj, build)))
    for rank, symbol, obj in weaks:
        home = strong.get(symbol)
        if home is not None and home > rank:
            found.add((LAYERS[rank], symbol, LAYERS[home], os.path.relpath(obj, build)))

    found = sorted(f for f in found if f"{f[0]}:{f[1]}" not in EXCEPTIONS)
    if found:
        demangled = subprocess.run(["c++filt"], input="\n".join(f[1] for f in found), capture_output=True,
                                   text=True).stdout.splitlines()
        for (low, _symbol, high, obj), name in zip(found, demangled):
            print(f"{obj}: {low} needs {name} from the higher layer {high}", file=sys.stderr)
        print(f"check-links: {len(found)} upward links", file=sys.stderr)
        return 1
    print("check-links: no upward links")
    return 0


if __name__ == "__main__":
    sys.exit(main())
