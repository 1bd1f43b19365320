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

With --entry-line, each line also goes through the whole entry line as
cas-eval runs it (the text's conversion, the parse, the evaluation and the
printed answer), timed inside cas-eval by its --repeat option, so that no
process start-up is in it: the line runs as many times as take about
--copies-budget milliseconds (400) by the benchmark's time, at least 3 and
at most --copies (200000), and cas-eval gives the quickest of 200 batches'
mean per run (a batch of about 2 ms); each round runs every line once more
and keeps its quickest.
The table gains the columns entry_us and entry_ratio (beside the same
reference time) and the runs per round; a line whose answer is an error, or
moved between runs, says so. The eight lines of the goal get their
whole-line ratio (goal within 2.5), and the whole entry line of `1` is
printed below the table (the least any line costs).

With --callgrind, the instructions of one line on both sides, counted by
callgrind: cas-eval with --callgrind-copies copies of the line (50) less as
many of `1`, and the reference's console with the same copies less as many
of `1`, divided by the copies (columns ours_ki, reference_ki in thousands
and ki_ratio). Slow lines run fewer copies (--callgrind-budget
milliseconds of ours, natively), at least 1.

    QD_REFERENCE_CAS=<command> benchmarks/cas_lines_reference.py \\
        [--bench build-release/bin/bench_cas_lines] [--rounds 3] \\
        [--entry-line [--cas-eval build-release/bin/cas-eval] [--copies-budget 400]] \\
        [--callgrind [--callgrind-copies 50] [--jobs 4]] [--only NAME,NAME]
"""

import argparse
import json
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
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
LINE = re.compile(r'\{"(\w+)",\s*"((?:[^"\\]|\\.)*)",\s*"((?:[^"\\]|\\.)*)"\}')
# The console prints "Name",[processor,real] for each line it is given.
ANSWER = re.compile(r'^"(\w+)",\[([^,\]]+),([^\]]+)\]\s*$')


# The eight lines whose whole entry line the goal names (within 2.5).
WHOLE_LINE_GOAL = ["DiffLogOfQuadratic", "IntegralPartialFractions", "DiffCubeTimesSine", "DiffExpTimesCosine",
                   "MatrixProduct", "SimplifyCubeQuotient", "DiffXPowerX", "FactorCubeDifference"]
# callgrind's total at the end of a run.
COLLECTED = re.compile(r"==\d+== Collected : (\d+)")


def read_lines():
    """(name, our text as cas-eval reads it, the reference's text) per line."""
    with open(SOURCE, encoding="utf-8") as f:
        return [(name, cas_eval_text(ours), theirs) for name, ours, theirs in LINE.findall(f.read())]


def cas_eval_text(literal):
    """A C string literal's bytes as cas-eval's input: bytes outside
    printable ASCII as \\xHH."""
    out = bytearray()
    i = 0
    while i < len(literal):
        c = literal[i]
        if c == "\\" and literal[i + 1] == "x":
            j = i + 2
            while j < len(literal) and literal[j] in "0123456789abcdefABCDEF":
                j += 1
            out.append(int(literal[i + 2:j], 16) & 0xFF)
            i = j
        elif c == "\\":
            out.extend(literal[i + 1].encode())
            i += 2
        else:
            out.extend(c.encode())
            i += 1
    return "".join(chr(b) if 0x20 <= b < 0x7F else "\\x%02X" % b for b in out)


def run_reference(command, lines, timeout):
    script = "".join('"%s",time(%s)\n' % (name, text) for name, _, text in lines)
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


def copies_for(name, most, budget_ms, fewest, ours):
    """How many copies of the line a run takes: `most`, or fewer when the
    line (by the benchmark's time) would take past the budget."""
    ms = ours.get(name)
    if not ms or ms * most <= budget_ms:
        return most
    return max(fewest, min(most, int(budget_ms / ms)))


# The name under which the whole entry line of `1` is kept.
BASE_LINE = "(1)"


def copies_for_ms(ms, most, budget_ms):
    """Runs of a line that take about the budget, by the benchmark's time
    `ms` of one run: at least 3, at most `most`."""
    if not ms or ms <= 0:
        return max(3, min(most, 1000))
    return max(3, min(most, int(budget_ms / ms)))


def entry_run_us(cas_eval, text, runs, timeout):
    """Microseconds of the line's whole entry line, by cas-eval's own clock
    over `runs` runs, its answer, and whether the answer moved between
    runs."""
    done = subprocess.run([cas_eval, "--repeat=%d" % runs], input=(text + "\n").encode("latin-1"),
                          capture_output=True, timeout=timeout)
    answers = done.stdout.decode("latin-1").splitlines()
    m = re.search(r"^time ([0-9.]+)( varies)?$", done.stderr.decode("latin-1"), re.M)
    if done.returncode != 0 or len(answers) != 1 or not m:
        return None, "cas-eval failed", False
    return float(m.group(1)), answers[0], bool(m.group(2))


def callgrind_count(command, script, timeout):
    with tempfile.TemporaryDirectory() as tmp:
        done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.path.join(tmp, "out")]
                              + command, input=script.encode("latin-1"), capture_output=True, timeout=timeout)
    m = COLLECTED.findall(done.stderr.decode("latin-1"))
    return int(m[-1]) if m else None


def instructions_per_line(command, text, copies, timeout):
    """Instructions of `copies` copies of the line less as many of `1`, per
    copy (one program run each)."""
    line = callgrind_count(command, (text + "\n") * copies, timeout)
    base = callgrind_count(command, "1\n" * copies, timeout)
    if line is None or base is None:
        return None
    return (line - base) / copies


def median_or_none(values):
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--reference", default=os.environ.get("QD_REFERENCE_CAS", ""),
                        help="the reference CAS's console command (default: $QD_REFERENCE_CAS)")
    parser.add_argument("--bench", default="build-release/bin/bench_cas_lines")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--min-time", default="0.2", help="the benchmark's --benchmark_min_time per round")
    parser.add_argument("--timeout", type=float, default=600, help="seconds for one side of one round")
    parser.add_argument("--entry-line", action="store_true", help="also each line through cas-eval's whole entry line")
    parser.add_argument("--cas-eval", default="build-release/bin/cas-eval")
    parser.add_argument("--copies", type=int, default=200000, help="most runs of a line in one cas-eval process")
    parser.add_argument("--copies-budget", type=float, default=400,
                        help="milliseconds of ours (by the benchmark) a line's runs in one round take")
    parser.add_argument("--callgrind", action="store_true", help="also instructions per line on both sides")
    parser.add_argument("--callgrind-copies", type=int, default=50)
    parser.add_argument("--callgrind-budget", type=float, default=300,
                        help="native milliseconds of ours a line's callgrind copies may take")
    parser.add_argument("--jobs", type=int, default=4, help="callgrind runs at once")
    parser.add_argument("--only", default="", help="comma-separated line names (default: all)")
    args = parser.parse_args()

    command = shlex.split(args.reference)
    if not command or shutil.which(command[0]) is None:
        print("cas_lines_reference: no reference CAS (set QD_REFERENCE_CAS); nothing measured", file=sys.stderr)
        return 0
    if not os.access(args.bench, os.X_OK):
        print("cas_lines_reference: %s is not built" % args.bench, file=sys.stderr)
        return 1
    if (args.entry_line or args.callgrind) and not os.access(args.cas_eval, os.X_OK):
        print("cas_lines_reference: %s is not built" % args.cas_eval, file=sys.stderr)
        return 1
    if args.callgrind and shutil.which("valgrind") is None:
        print("cas_lines_reference: --callgrind needs valgrind", file=sys.stderr)
        return 1

    lines = read_lines()
    if args.only:
        wanted = set(args.only.split(","))
        lines = [line for line in lines if line[0] in wanted]
    texts = {name: text for name, text, _ in lines}
    ours, theirs = {}, {}
    entry, answers, entry_copies, moved = {}, {}, {}, set()
    for _ in range(max(1, args.rounds)):
        for name, t in run_reference(command, lines, args.timeout).items():
            theirs[name] = min(t, theirs.get(name, t))
        for name, t in run_ours(args.bench, args.min_time, args.timeout).items():
            ours[name] = min(t, ours.get(name, t))
        if args.entry_line:
            # The lines take turns in each round, so that a moment the
            # machine spends elsewhere falls on one line's round only; each
            # keeps its quickest.
            for name, text in [(name, text) for name, text, _ in lines] + [(BASE_LINE, "1")]:
                # `1` takes about a microsecond.
                ms = 1e-3 if name == BASE_LINE else ours.get(name)
                runs = entry_copies.setdefault(name, copies_for_ms(ms, args.copies, args.copies_budget))
                us, answer, varies = entry_run_us(args.cas_eval, text, runs, args.timeout)
                answers[name] = answer
                if varies:
                    moved.add(name)
                if us is not None:
                    entry[name] = min(us, entry.get(name, us))

    # Instructions do not move between rounds: one count each.
    counts = {}
    if args.callgrind:
        def count(name, reference_text):
            copies = copies_for(name, args.callgrind_copies, args.callgrind_budget, 1, ours)
            mine = instructions_per_line([args.cas_eval], texts[name], copies, args.timeout * copies)
            ref = instructions_per_line(command, reference_text, args.callgrind_copies, args.timeout)
            return name, (mine, ref)
        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            counts = dict(pool.map(lambda line: count(line[0], line[2]), lines))

    def field(value, form):
        return "-" if value is None else form % value

    def ratio(a, b):
        return a / b if a is not None and b is not None and b > 0 else None

    header = "%-28s %12s %12s %8s" % ("line", "ours_us", "reference_us", "ratio")
    if args.entry_line:
        header += " %10s %11s %6s" % ("entry_us", "entry_ratio", "copies")
    if args.callgrind:
        header += " %10s %12s %8s" % ("ours_ki", "reference_ki", "ki_ratio")
    print(header)
    ratios, entry_ratios, ki_ratios = [], {}, {}
    for name, _, _ in lines:
        mine, ref = ours.get(name), theirs.get(name)
        r = ratio(mine, ref)
        if r is not None:
            ratios.append(r)
        row = "%-28s %12s %12s %8s" % (name, field(mine and mine * 1e3, "%.1f"), field(ref and ref * 1e3, "%.1f"),
                                       field(r, "%.2f"))
        if args.entry_line:
            us = entry.get(name)
            er = ratio(us, ref * 1e3 if ref else None)
            if er is not None:
                entry_ratios[name] = er
            row += " %10s %11s %6s" % (field(us, "%.1f"), field(er, "%.2f"), entry_copies.get(name, "-"))
            if answers.get(name, "").startswith("error") or answers.get(name) == "cas-eval failed":
                row += "  (" + answers[name] + ")"
            elif name in moved:
                row += "  (the answer moved between runs)"
        if args.callgrind:
            mine_i, ref_i = counts.get(name, (None, None))
            kr = ratio(mine_i, ref_i)
            if kr is not None:
                ki_ratios[name] = kr
            row += " %10s %12s %8s" % (field(mine_i and mine_i / 1e3, "%.1f"), field(ref_i and ref_i / 1e3, "%.1f"),
                                       field(kr, "%.2f"))
        print(row)
    if BASE_LINE in entry:
        print("the whole entry line of `1`: %.2f us (%d runs a round)" % (entry[BASE_LINE], entry_copies[BASE_LINE]))
    if len(ratios) < len(lines):
        print("%d of %d lines measured on both sides" % (len(ratios), len(lines)))
    if ratios:
        print("median ratio %.2f over %d lines (goal at most 0.8)" % (statistics.median(ratios), len(ratios)))
        print("worst ratio %.2f (goal at most 2)" % max(ratios))
    if entry_ratios:
        print("median whole-line ratio %.2f over %d lines" % (median_or_none(list(entry_ratios.values())),
                                                             len(entry_ratios)))
    if ki_ratios:
        print("median instruction ratio %.2f over %d lines, worst %.2f (goal at most 2)" % (
            median_or_none(list(ki_ratios.values())), len(ki_ratios), max(ki_ratios.values())))
    goal_lines = [name for name in WHOLE_LINE_GOAL if name in texts]
    if (args.entry_line or args.callgrind) and goal_lines:
        print("the whole entry line of the goal's lines (goal within 2.5):")
        print("%-28s %11s %8s %8s" % ("line", "entry_ratio", "ratio", "ki_ratio"))
        for name in goal_lines:
            print("%-28s %11s %8s %8s" % (name, field(entry_ratios.get(name), "%.2f"),
                                          field(ratio(ours.get(name), theirs.get(name)), "%.2f"),
                                          field(ki_ratios.get(name), "%.2f")))
    # The growth of factor(x^n-1) in the degree on both sides (goal: the
    # ratio within 1.5 at every n).
    growth = sorted((int(m.group(1)), name) for name, _, _ in lines
                    for m in [re.match(r"FactorXPower(\d+)Minus1$", name)]
                    if m and name in ours and name in theirs)
    if growth:
        print("%6s %12s %12s %8s" % ("n", "ours_us", "reference_us", "ratio"))
        for n, name in growth:
            print("%6d %12.1f %12.1f %8.2f" % (n, ours[name] * 1e3, theirs[name] * 1e3, ours[name] / theirs[name]))
    return 0 if len(ratios) == len(lines) else 1


if __name__ == "__main__":
    sys.exit(main())
