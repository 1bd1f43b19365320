#!/usr/bin/env python3
"""The entry-line benchmark beside the reference CAS, measured in one run.

Runs bench_cas_lines and the reference CAS's console on the same lines (the
translations in the third column of benchmarks/cas_lines.cpp), in
interleaved rounds, and prints each line's time on both sides, the ratio
(ours / reference), the median and the worst ratio, and the table of
factor(x^n-1) by its degree n.

The reference command comes from --reference or QD_REFERENCE_CAS; it must
be a console that reads lines on its standard input and has time(expr),
giving [processor seconds, real seconds] for one evaluation. Without it, or
when it is not installed, the script says so and does nothing.

Ours is the benchmark's best_ms (its quickest run); the reference's is its
processor time. Each side keeps its quickest round.

    QD_REFERENCE_CAS=<command> benchmarks/cas_lines_reference.py \\
        [--bench build-release/bin/bench_cas_lines] [--rounds 3]
"""

import argparse
import json
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "cas_lines.cpp")

# {"Name", "our text", "reference text"}
LINE = re.compile(r'\{"(\w+)",\s*"(?:[^"\\]|\\.)*",\s*"((?:[^"\\]|\\.)*)"\}')
# The console prints "Name",[processor,real] for each line it is given.
ANSWER = re.compile(r'^"(\w+)",\[([^,\]]+),([^\]]+)\]\s*$')


def read_lines():
    with open(SOURCE, encoding="utf-8") as f:
        return LINE.findall(f.read())


def run_reference(command, lines, timeout):
    script = "".join('"%s",time(%s)\n' % (name, text) for name, text in lines)
    done = subprocess.run(command, input=script, capture_output=True, text=True, timeout=timeout)
    times = {}
    for row in done.stdout.splitlines():
        m = ANSWER.match(row.strip())
        if m:
            times[m.group(1)] = float(m.group(2)) * 1e3
    return times


def run_ours(bench, min_time, timeout):
    done = subprocess.run(
        [bench, "--benchmark_format=json", "--benchmark_min_time=%s" % min_time],
        capture_output=True, text=True, timeout=timeout, check=True)
    return {b["name"]: b["best_ms"] for b in json.loads(done.stdout)["benchmarks"] if "best_ms" in b}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--reference", default=os.environ.get("QD_REFERENCE_CAS", ""),
                        help="the reference CAS's console command (default: $QD_REFERENCE_CAS)")
    parser.add_argument("--bench", default="build-release/bin/bench_cas_lines")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--min-time", default="0.2", help="the benchmark's --benchmark_min_time per round")
    parser.add_argument("--timeout", type=float, default=600, help="seconds for one side of one round")
    args = parser.parse_args()

    command = shlex.split(args.reference)
    if not command or shutil.which(command[0]) is None:
        print("cas_lines_reference: no reference CAS (set QD_REFERENCE_CAS); nothing measured", file=sys.stderr)
        return 0
    if not os.access(args.bench, os.X_OK):
        print("cas_lines_reference: %s is not built" % args.bench, file=sys.stderr)
        return 1

    lines = read_lines()
    ours, theirs = {}, {}
    for _ in range(max(1, args.rounds)):
        for name, t in run_reference(command, lines, args.timeout).items():
            theirs[name] = min(t, theirs.get(name, t))
        for name, t in run_ours(args.bench, args.min_time, args.timeout).items():
            ours[name] = min(t, ours.get(name, t))

    ratios = []
    print("%-28s %12s %12s %8s" % ("line", "ours_us", "reference_us", "ratio"))
    for name, _ in lines:
        mine, ref = ours.get(name), theirs.get(name)
        if mine is None or ref is None or ref <= 0:
            print("%-28s %12s %12s %8s" % (name, "-" if mine is None else "%.1f" % (mine * 1e3),
                                           "-" if ref is None else "%.1f" % (ref * 1e3), "-"))
            continue
        ratios.append(mine / ref)
        print("%-28s %12.1f %12.1f %8.2f" % (name, mine * 1e3, ref * 1e3, mine / ref))
    if len(ratios) < len(lines):
        print("%d of %d lines measured on both sides" % (len(ratios), len(lines)))
    if ratios:
        print("median ratio %.2f over %d lines (goal at most 1.5)" % (statistics.median(ratios), len(ratios)))
        print("worst ratio %.2f (goal at most 3)" % max(ratios))
    # The growth of factor(x^n-1) in the degree on both sides (goal: the
    # ratio within 1.5 at every n).
    growth = sorted((int(m.group(1)), name) for name, _ in lines for m in [re.match(r"FactorXPower(\d+)Minus1$", name)]
                    if m and name in ours and name in theirs)
    if growth:
        print("%6s %12s %12s %8s" % ("n", "ours_us", "reference_us", "ratio"))
        for n, name in growth:
            print("%6d %12.1f %12.1f %8.2f" % (n, ours[name] * 1e3, theirs[name] * 1e3, ours[name] / theirs[name]))
    return 0 if len(ratios) == len(lines) else 1


if __name__ == "__main__":
    sys.exit(main())
