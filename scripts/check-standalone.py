#!/usr/bin/env python3
"""Checks that every source and header of the tree compiles on its own.

A unity build compiles several sources as one, so a source that leans on a
declaration another source of its batch included still builds there, and
breaks the plain build. This parses each source alone (-fsyntax-only, no code
is made) with the flags of its own entry in the build's compile database.
A header that some source includes first is checked with that source; every
other header is parsed alone, as a one-line source that includes it, with the
flags of a source beside it.

The parser is g++ by default whatever compiler the build uses: the plain
build uses it, and it wants some standard headers (<cstddef> for size_t,
<initializer_list> for a loop over a braced list) that clang lets pass.

A file that passed is remembered by a hash of its preprocessed text (paths
below the source root made relative) and its flags, in CACHE_DIR (default
$XDG_CACHE_HOME/quandrel-standalone, else ~/.cache/quandrel-standalone): a
clone in any folder of the same machine parses again only what changed, at
the cost of preprocessing it (about a fifth of a parse).

Usage: scripts/check-standalone.py [BUILD_DIR] [-j JOBS] [--compiler CXX] [--cache-dir CACHE_DIR]
BUILD_DIR (default build-test) is any configured build, unity or not: the
sources of a unity batch are read back out of its generated batch file.
"""
import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.M)


def entry_args(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


# Code generation flags: no use to a parse, and some are clang's alone.
CODEGEN = re.compile(r"^-(g.*|O.|f(no-)?sanitize.*|fno-omit-frame-pointer|fuse-ld=.*|fcolor-diagnostics)$")


def syntax_only(args, source, compiler):
    """The entry's compile line, made to parse one file and write nothing."""
    out = []
    skip = 0
    for a in args:
        if skip:
            skip -= 1
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
            continue
        if a in ("-c", "-MD", "-MMD") or a == source or CODEGEN.match(a):
            continue
        out.append(a)
    if os.path.basename(out[0]) == "ccache":
        out = out[1:]
    return [compiler] + out[1:] + ["-fsyntax-only"]


def in_tree(path, build_dir):
    path = os.path.realpath(path)
    return path.startswith(ROOT + os.sep) and not path.startswith(build_dir + os.sep)


def collect(build_dir, compiler):
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        db = json.load(f)
    sources = {}  # path -> (directory, flags)
    for entry in db:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        flags = syntax_only(entry_args(entry), entry["file"], compiler)
        members = [path]
        if path.startswith(os.path.join(build_dir, "unity") + os.sep) or re.search(r"unity_\d+_cxx\.cxx$", path):
            with open(path) as f:
                members = [os.path.realpath(os.path.join(ROOT, p)) for p in UNITY_INCLUDE.findall(f.read())]
        for m in members:
            if in_tree(m, build_dir):
                sources.setdefault(m, (entry["directory"], flags))
    return sources


def header_flags(header, sources):
    """Flags of a source in the header's folder, else of one below the
    nearest folder up that holds any (the tests have include folders of
    their own)."""
    d = os.path.dirname(header)
    while d != ROOT:
        below = [p for p in sorted(sources) if p.startswith(d + os.sep)]
        same = [p for p in below if os.path.dirname(p) == d]
        if same or below:
            return sources[(same or below)[0]]
        d = os.path.dirname(d)
    return next(v for p, v in sorted(sources.items()) if "/tests/" not in p)


def first_included(sources):
    """Headers that a source includes before anything else."""
    covered = set()
    for path in sources:
        with open(path, errors="replace") as f:
            m = re.search(r'^\s*#\s*include\s*([<"])([^">]+)', f.read(), re.M)
        if m and m.group(1) == '"':
            for base in (os.path.dirname(path), ROOT, os.path.join(ROOT, "tests")):
                h = os.path.realpath(os.path.join(base, m.group(2)))
                if os.path.isfile(h):
                    covered.add(h)
                    break
    return covered


def headers(build_dir, sources):
    dirs = {os.path.dirname(p) for p in sources}
    found = []
    for d in sorted(dirs):
        for name in sorted(os.listdir(d)):
            if name.endswith(".h"):
                found.append(os.path.join(d, name))
    # Headers in folders without a source of their own.
    for top in sorted({os.path.relpath(d, ROOT).split(os.sep)[0] for d in dirs}):
        for base, subdirs, files in os.walk(os.path.join(ROOT, top)):
            subdirs[:] = [s for s in subdirs if os.path.join(base, s) != build_dir]
            if base in dirs:
                continue
            found += [os.path.join(base, n) for n in sorted(files) if n.endswith(".h")]
    return found


def passed_key(cmd, directory, stdin, compiler_id):
    """Hash of what decides the parse: compiler, flags and preprocessed text."""
    pre = [a for a in cmd if a != "-fsyntax-only"] + ["-E", "-P", "-fmacro-prefix-map=%s=." % ROOT]
    p = subprocess.run(pre, cwd=directory, input=stdin, capture_output=True, text=True)
    if p.returncode != 0:
        return None
    h = hashlib.sha256()
    h.update(compiler_id.encode())
    h.update("\0".join(cmd).replace(ROOT, ".").encode())
    h.update(p.stdout.encode())
    return h.hexdigest()


def run(job):
    kind, path, directory, flags, cache_dir, compiler_id = job
    if kind == "source":
        cmd = flags + [path]
        stdin = None
    else:
        # Included from a one-line source, so a header guard does not warn.
        cmd = flags + ["-x", "c++", "-"]
        stdin = '#include "%s"\n' % path
    key = passed_key(cmd, directory, stdin, compiler_id) if cache_dir else None
    mark = os.path.join(cache_dir, key[:2], key) if key else None
    if mark and os.path.exists(mark):
        return path, 0, "", True
    p = subprocess.run(cmd, cwd=directory, input=stdin, capture_output=True, text=True)
    if p.returncode == 0 and mark:
        os.makedirs(os.path.dirname(mark), exist_ok=True)
        open(mark, "w").close()
    return path, p.returncode, p.stderr, False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build_dir", nargs="?", default="build-test")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--compiler", default="g++")
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    ap.add_argument("--cache-dir", default=os.path.join(cache, "quandrel-standalone"),
                    help="where passes are remembered; empty to remember nothing")
    a = ap.parse_args()
    compiler_id = subprocess.run([a.compiler, "--version"], capture_output=True, text=True).stdout
    build_dir = os.path.realpath(a.build_dir)
    sources = collect(build_dir, a.compiler)
    jobs = [("source", p, d, f, a.cache_dir, compiler_id) for p, (d, f) in sorted(sources.items())]
    all_headers = headers(build_dir, sources)
    covered = first_included(sources)
    for h in all_headers:
        if h not in covered:
            d, f = header_flags(h, sources)
            jobs.append(("header", h, d, f, a.cache_dir, compiler_id))
    failed = []
    remembered = 0
    with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        for path, rc, err, known in pool.map(run, jobs):
            remembered += known
            if rc != 0:
                failed.append(path)
                sys.stdout.write("--- %s does not compile on its own:\n%s" % (os.path.relpath(path, ROOT), err))
                sys.stdout.flush()
    print("standalone check: %d sources, %d headers (%d of them with the source that includes them first), "
          "%d passed before, %d failed" % (len(sources), len(all_headers), len(all_headers) - (len(jobs) - len(sources)),
                                  remembered, len(failed)))
    for path in failed:
        print("  not standalone: " + os.path.relpath(path, ROOT))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
