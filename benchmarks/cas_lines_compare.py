#!/usr/bin/env python3
"""Every entry line the tests and benchmarks feed to the CAS, run through two
builds of cas-eval in the four modes, and what moved between them.

The lines are the string literals of the C++ sources below tests/cas,
tests/apps/main, tests/tools and benchmarks (adjacent literals and string
macros joined, so INT "(x^2,x,0,1)" is one line); expected results and other
texts come along and are run too, which costs time and no more. Each line runs
in a fresh cas-eval (a line's stored variables and answer never reach the
next) with a timeout; the time includes the start (about 20 ms).

    benchmarks/cas_lines_compare.py OLD_CAS_EVAL NEW_CAS_EVAL [--jobs 5]
        [--timeout 30] [--sources DIR_OR_FILE ...] [--save FILE.json]
    benchmarks/cas_lines_compare.py --list [--sources ...]

prints each line whose output changed in a mode (old and new in the four
modes: exact real, exact complex, decimal real, decimal complex), then the
lines that became slow (below 1 s before, above 3 s after) or fast. Lines of
random numbers (rand, randList, iFunc) move every run. A build's cas-eval
finds its library by its run path: copy the library beside a copied program
and run it with LD_LIBRARY_PATH to keep a build while its tree is rebuilt.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODES = [("--exact", "--real"), ("--exact", "--complex"), ("--decimal", "--real"), ("--decimal", "--complex")]
ESCAPES = {'n': 10, 't': 9, 'r': 13, '0': 0, '\\': 92, '"': 34, "'": 39, 'a': 7, 'b': 8, 'f': 12, 'v': 11, '?': 63}
TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>R"(?P<delim>[^(\s]*)\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<str>(?:u8|L|u|U)?"(?P<body>(?:[^"\\\n]|\\.)*)")
  | (?P<chr>'(?:[^'\\\n]|\\.)*')
  | (?P<pp>^[ \t]*\#[^\n]*(?:\\\n[^\n]*)*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<num>\d[\w.']*)
  | (?P<ws>\s+)
  | (?P<op>.)
''', re.S | re.M | re.X)
DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)\s+(.*)$', re.S)


def literal_bytes(body):
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != '\\':
            out.extend(c.encode('utf-8'))
            i += 1
            continue
        n = body[i + 1]
        if n == 'x':
            j = i + 2
            while j < len(body) and body[j] in '0123456789abcdefABCDEF':
                j += 1
            out.append(int(body[i + 2:j], 16) & 0xFF)
            i = j
        elif n in '01234567':
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in '01234567':
                j += 1
            out.append(int(body[i + 1:j], 8) & 0xFF)
            i = j
        else:
            out.append(ESCAPES.get(n, ord(n)))
            i += 2
    return bytes(out)


def macro_value(text, macros):
    """The bytes of a macro made of string literals and string macros only."""
    parts = []
    for m in TOKEN.finditer(text):
        if m.lastgroup in ('ws', 'comment'):
            continue
        if m.group('str') is not None:
            parts.append(literal_bytes(m.group('body')))
        elif m.group('id') is not None and m.group('id') in macros:
            parts.append(macros[m.group('id')])
        else:
            return None
    return b''.join(parts) if parts else None


def literals(path, macros):
    """The macros after the file, and its string literals, adjacent ones joined."""
    text = open(path, encoding='utf-8', errors='surrogateescape').read()
    local = dict(macros)
    tokens = []
    for m in TOKEN.finditer(text):
        if m.lastgroup in ('ws', 'comment'):
            continue
        if m.group('pp') is not None:
            d = DEFINE.match(m.group('pp').replace('\\\n', ' '))
            if d:
                v = macro_value(d.group(2), local)
                if v is not None:
                    local[d.group(1)] = v
        elif m.group('str') is not None:
            tokens.append(literal_bytes(m.group('body')))
        elif m.group('raw') is not None:
            tokens.append(m.group('rawbody').encode('utf-8'))
        elif m.group('id') is not None and m.group('id') in local:
            tokens.append(local[m.group('id')])
        else:
            tokens.append(None)
    found = []
    for t in tokens:
        if t is not None and found and found[-1] is not None:
            found[-1] += t
        else:
            found.append(t)
    return local, [f for f in found if f and f.strip()]


def corpus(dirs):
    headers, sources = [], []
    for d in dirs:
        path = os.path.join(ROOT, d)
        walk = [(os.path.dirname(path), [], [os.path.basename(path)])] if os.path.isfile(path) else os.walk(path)
        for base, _, files in walk:
            for f in sorted(files):
                (headers if f.endswith('.h') else sources if f.endswith('.cpp') else []).append(os.path.join(base, f))
    macros = {}
    for h in headers:
        macros, _ = literals(h, macros)
    seen, lines = set(), []
    for p in headers + sources:
        for b in literals(p, macros)[1]:
            if b not in seen:
                seen.add(b)
                lines.append(''.join('\\x%02X' % c if c >= 0x80 or c < 0x20 else chr(c) for c in b))
    return lines


def run(program, lines, jobs, timeout):
    def one(task):
        line, mode = task
        start = time.monotonic()
        try:
            done = subprocess.run([program, *mode], input=(line + '\n').encode('latin-1'), capture_output=True,
                                  timeout=timeout)
            out = done.stdout.decode('latin-1').rstrip('\n') + (' [rc %d]' % done.returncode if done.returncode else '')
        except subprocess.TimeoutExpired:
            out = 'TIMEOUT'
        return out, time.monotonic() - start
    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(one, [(l, m) for l in lines for m in MODES], chunksize=8))
    return [results[4 * i:4 * i + 4] for i in range(len(lines))]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('old', nargs='?')
    parser.add_argument('new', nargs='?')
    parser.add_argument('--list', action='store_true', help='print the lines and stop')
    parser.add_argument('--jobs', type=int, default=5)
    parser.add_argument('--timeout', type=float, default=30)
    parser.add_argument('--sources', nargs='*', default=['tests/cas', 'tests/apps/main', 'tests/tools', 'benchmarks'])
    parser.add_argument('--save')
    args = parser.parse_args()
    lines = corpus(args.sources)
    if args.list or not args.new:
        print('\n'.join(lines))
        return
    print('%d lines' % len(lines), file=sys.stderr)
    old = run(args.old, lines, args.jobs, args.timeout)
    new = run(args.new, lines, args.jobs, args.timeout)
    if args.save:
        json.dump({'lines': lines, 'old': old, 'new': new}, open(args.save, 'w'))
    moved = 0
    names = ['exact real', 'exact complex', 'decimal real', 'decimal complex']
    for line, o, n in zip(lines, old, new):
        if all(a[0] == b[0] for a, b in zip(o, n)):
            continue
        moved += 1
        print(line)
        for name, a, b in zip(names, o, n):
            print('  %-16s %s' % (name, a[0]) + ('' if a[0] == b[0] else '\n  %-16s -> %s' % ('', b[0])))
    print('%d of %d lines moved' % (moved, len(lines)))
    for line, o, n in zip(lines, old, new):
        for name, a, b in zip(names, o, n):
            if a[1] < 1 < 3 < b[1]:
                print('slower: %s (%s) %.2f s -> %.2f s' % (line, name, a[1], b[1]))
            elif b[1] < 1 < 3 < a[1]:
                print('faster: %s (%s) %.2f s -> %.2f s' % (line, name, a[1], b[1]))


main()
