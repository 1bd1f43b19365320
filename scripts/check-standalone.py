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

A file that passed is remembered by its flags and the content of every file
its parse read (paths below the source root made relative), in CACHE_DIR
(default $XDG_CACHE_HOME/quandrel-standalone, else
~/.cache/quandrel-standalone): a clone in any folder of the same machine
parses again only what changed, and preprocesses nothing to find out. Like a
compiler cache's direct mode, it would miss a new header that shadows an old
one of the same name earlier in the search path; the build, which includes
by path from the source root, has none.

A test whose first include is <gtest/gtest.h> is parsed with that header
precompiled (per set of flags, in BUILD_DIR/standalone-pch). The fuzz
targets are left out: each is one source that the build compiles on its
own, with the only compiler that can build it.

Usage: scripts/check-standalone.py [BUILD_DIR] [-j JOBS] [--compiler CXX] [--cache-dir CACHE_DIR]
BUILD_DIR (default build-test) is any configured build, unity or not: the
sources of a unity batch are read back out of its generated batch file.
"""
import argparse
import functools
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.M)
FUZZ = os.path.join(ROOT, "fuzz")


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
        elif path.startswith(FUZZ + os.sep):
            # A fuzz target is one source, built on its own, and only by
            # clang (it needs the fuzzer's runtime): the build has checked it.
            continue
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


class Remembered:
    """Passes remembered the way a compiler cache remembers objects in its
    direct mode: by the compile line, and by the content of every file the
    parse read (from the dependency list the parse itself writes). A later
    check hashes those files and parses again only when one differs, without
    preprocessing anything. Files below the source root are named relative
    to it, so a clone in another folder reuses the passes of this one."""

    def __init__(self, cache_dir, compiler_id):
        self.dir = cache_dir
        self.compiler_id = compiler_id
        self.hashes = {}

    def key(self, cmd, stdin):
        h = hashlib.sha256()
        h.update(self.compiler_id.encode())
        h.update("\0".join(cmd).replace(ROOT, ".").encode())
        h.update((stdin or "").replace(ROOT, ".").encode())
        k = h.hexdigest()
        return os.path.join(self.dir, "m", k[:2], k)

    def content(self, name):
        if name not in self.hashes:
            try:
                with open(os.path.join(ROOT, name), "rb") as f:
                    self.hashes[name] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                self.hashes[name] = None
        return self.hashes[name]

    # Passes kept per compile line: a clone of main, a branch that changed a
    # header and the next landing parse the same line over different files,
    # and each must find its own pass again.
    KEPT = 8

    @staticmethod
    def entries(manifest):
        """The remembered passes of a compile line, newest first: blocks of
        "name<TAB>digest" lines parted by an empty line."""
        try:
            with open(manifest) as f:
                text = f.read()
        except OSError:
            return []
        return [b for b in text.split("\n\n") if b.strip()]

    def matches(self, entry):
        for line in entry.splitlines():
            name, _, digest = line.partition("\t")
            if self.content(name) != digest:
                return False
        return True

    def known(self, manifest):
        return any(self.matches(e) for e in self.entries(manifest))

    def remember(self, manifest, names):
        rows = []
        for name in sorted(set(names)):
            digest = self.content(name)
            if digest is None:
                return
            rows.append("%s\t%s\n" % (name, digest))
        if not rows:
            return
        entry = "".join(rows)
        kept = [entry] + [e for e in self.entries(manifest) if e.strip("\n") != entry.strip("\n")]
        os.makedirs(os.path.dirname(manifest), exist_ok=True)
        tmp = "%s.%d.%d" % (manifest, os.getpid(), threading.get_ident())
        with open(tmp, "w") as f:
            f.write("\n".join(e.rstrip("\n") + "\n" for e in kept[:self.KEPT]))
        os.replace(tmp, manifest)


def dependencies(depfile, directory):
    """Files named by a make-style dependency list, below the source root
    relative to it."""
    try:
        with open(depfile) as f:
            text = f.read().replace("\\\n", " ")
    except OSError:
        return None
    return [tree_name(directory, p) for p in text.partition(":")[2].split()]


@functools.lru_cache(maxsize=None)
def tree_name(directory, p):
    p = os.path.realpath(os.path.join(directory, p))
    return os.path.relpath(p, ROOT) if p.startswith(ROOT + os.sep) else p


# g++ collects its garbage whenever its heap has grown by a share past a
# floor (128 MB at most), a tenth of a test's parse. When it collects changes
# nothing it accepts, so the floor is raised past what the largest parse here
# takes (under 1 GB): no parse collects. Kept out of the remembered compile
# line, so that passes remembered before stay known.
GCC_HEAP_FLOOR = "--param=ggc-min-heapsize=1048576"


def with_heap_floor(cmd, gcc):
    return cmd[:1] + [GCC_HEAP_FLOOR] + cmd[1:] if gcc else cmd


GTEST_FIRST = re.compile(r"\A(?:\s|//[^\n]*\n|/\*.*?\*/)*#\s*include\s*<gtest/gtest\.h>", re.S)


class GtestHeader:
    """A precompiled <gtest/gtest.h> for the tests that include it before
    anything else: the parse of gtest is most of what such a test costs.
    g++ takes the precompiled form only where the header is the first thing
    a file includes, so no other file sees more than it includes itself; a
    stale or mismatched one is passed over and the real header read."""

    def __init__(self, build_dir, compiler, gcc):
        self.base = os.path.join(build_dir, "standalone-pch")
        self.compiler = compiler
        self.gcc = gcc
        self.made = {}
        self.lock = threading.Lock()

    @staticmethod
    def group(flags):
        return hashlib.sha256("\0".join(a for a in flags[1:] if not a.startswith("-I")).encode()).hexdigest()[:16]

    def owns(self, name):
        """Whether a file named as in a dependency list is one of the
        wrappers or precompiled headers made here."""
        return name.startswith(tree_name(ROOT, self.base) + os.sep)

    def folder(self, flags):
        return os.path.join(self.base, self.group(flags))

    def make(self, flags, directory):
        """The precompiled header's folder and what it read, or None."""
        g = self.group(flags)
        with self.lock:
            if g not in self.made:
                d = os.path.join(self.base, g)
                os.makedirs(os.path.join(d, "gtest"), exist_ok=True)
                wrapper = os.path.join(d, "gtest", "gtest.h")
                with open(wrapper, "w") as f:
                    f.write("#include_next <gtest/gtest.h>\n")
                depfile = wrapper + ".d"
                cmd = [a for a in flags if a != "-fsyntax-only"] + [
                    "-x", "c++-header", wrapper, "-o", wrapper + ".gch", "-MD", "-MF", depfile]
                p = subprocess.run(with_heap_floor(cmd, self.gcc), cwd=directory, capture_output=True, text=True)
                deps = dependencies(depfile, directory) if p.returncode == 0 else None
                self.made[g] = (d, [n for n in deps if not n.startswith(os.path.relpath(d, ROOT))]) if deps else None
            return self.made[g]


def run(job):
    kind, path, directory, flags, remembered, pch, gcc = job
    stdin = None
    if kind == "source":
        cmd = flags + [path]
    else:
        # Included from a one-line source, so a header guard does not warn.
        cmd = flags + ["-x", "c++", "-"]
        stdin = '#include "%s"\n' % path
    if pch:
        cmd = cmd[:1] + ["-I" + pch.folder(flags)] + cmd[1:]
    manifest = remembered.key(cmd, stdin) if remembered else None
    if manifest and remembered.known(manifest):
        return path, 0, "", True
    made = pch.make(flags, directory) if pch else None
    if pch and not made:
        cmd = flags + [path]
    with tempfile.TemporaryDirectory() as tmp:
        depfile = os.path.join(tmp, "d")
        p = subprocess.run(with_heap_floor(cmd, gcc) + ["-MD", "-MF", depfile], cwd=directory, input=stdin,
                           capture_output=True, text=True)
        if p.returncode == 0 and manifest:
            deps = dependencies(depfile, directory)
            if deps is not None:
                if made:
                    # The wrapper is this script's own, made afresh in every
                    # build folder: what it stands for is the real header's
                    # files, listed with the precompiled header.
                    deps = [n for n in deps if not pch.owns(n)] + made[1]
                remembered.remember(manifest, deps)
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
    gcc = "Free Software Foundation" in compiler_id
    build_dir = os.path.realpath(a.build_dir)
    sources = collect(build_dir, a.compiler)
    remembered = Remembered(a.cache_dir, compiler_id) if a.cache_dir else None
    gtest = GtestHeader(build_dir, a.compiler, gcc)
    jobs = []
    for p, (d, f) in sorted(sources.items()):
        with open(p, errors="replace") as src:
            first = GTEST_FIRST.match(src.read())
        jobs.append(("source", p, d, f, remembered, gtest if first else None, gcc))
    all_headers = headers(build_dir, sources)
    covered = first_included(sources)
    for h in all_headers:
        if h not in covered:
            d, f = header_flags(h, sources)
            jobs.append(("header", h, d, f, remembered, None, gcc))
    failed = []
    known_before = 0
    with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        for path, rc, err, known in pool.map(run, jobs):
            known_before += known
            if rc != 0:
                failed.append(path)
                sys.stdout.write("--- %s does not compile on its own:\n%s" % (os.path.relpath(path, ROOT), err))
                sys.stdout.flush()
    print("standalone check: %d sources, %d headers (%d of them with the source that includes them first), "
          "%d passed before, %d failed" % (len(sources), len(all_headers), len(all_headers) - (len(jobs) - len(sources)),
                                  known_before, len(failed)))
    for path in failed:
        print("  not standalone: " + os.path.relpath(path, ROOT))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
