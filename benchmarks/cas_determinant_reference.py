#!/usr/bin/env python3
"""The decimal-mode determinant of the 40 x 40 two-decimal matrix beside the
reference CAS's float determinant of the same entries, measured in one run.

Ours is bench_cas_numeric_determinant's BM_TwoDecimalDeterminant40 (typed_ms:
det of the matrix typed into the line; stored_ms: det of the matrix stored
first; each its quickest run, parse, evaluation and printing). The
reference's is its own time() of det of the same entries stored as floats
(its processor time), and of the matrix typed into det (the parse comes
before time(), so that is the evaluation of the entries and det). The
entries are made here by the benchmark's own sequence. Rounds interleave
and each side keeps its quickest; both determinants are printed, ours by
cas-eval in the decimal mode, as a check that the same matrix was measured.

    QD_REFERENCE_CAS=<command> benchmarks/cas_determinant_reference.py \\
        [--bench build-release/bin/bench_cas_numeric_determinant] \\
        [--cas-eval build-release/bin/cas-eval] [--rounds 3]
"""

import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

ANSWER = re.compile(r'^"(\w+)",\[([^,\]]+),([^\]]+)\]\s*$')
VALUE = re.compile(r'^"V",(.*)$')


def two_decimal_matrix(n):
    """The benchmark's largeMatrix(n, Kind::TwoDecimal) as rows of entry texts."""
    seed = 2024 + n

    def next_value(bound):
        nonlocal seed
        seed = (seed * 1103515245 + 12345) & 0xFFFFFFFF
        return (seed >> 8) % bound

    rows = []
    for _ in range(n):
        row = []
        for _ in range(n):
            hundredths = 100 + next_value(900)
            row.append("%d.%02d" % (hundredths // 100, hundredths % 100))
        rows.append(row)
    return rows


def run_reference(command, rows, timeout):
    matrix = "[" + ",".join("[" + ",".join(row) + "]" for row in rows) + "]"
    script = "M:=%s:;\n\"S\",time(det(M))\n\"T\",time(det(%s))\n\"V\",det(M)\n" % (matrix, matrix)
    done = subprocess.run(command, input=script, capture_output=True, text=True, timeout=timeout)
    times, value = {}, None
    for row in done.stdout.splitlines():
        m = ANSWER.match(row.strip())
        if m:
            times[m.group(1)] = float(m.group(2)) * 1e3
        m = VALUE.match(row.strip())
        if m:
            value = m.group(1)
    return times, value


def run_ours(bench, timeout):
    done = subprocess.run([bench, "--benchmark_format=json", "--benchmark_filter=^BM_TwoDecimalDeterminant40/"],
                          capture_output=True, text=True, timeout=timeout, check=True)
    for b in json.loads(done.stdout)["benchmarks"]:
        if "stored_ms" in b:
            return b
    return None


def our_value(cas_eval, rows, timeout):
    matrix = "[" + "".join("[" + ",".join(row) + "]" for row in rows) + "]"
    done = subprocess.run([cas_eval, "--decimal"], input="det(%s)\n" % matrix, capture_output=True, text=True,
                          timeout=timeout)
    return done.stdout.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--reference", default=os.environ.get("QD_REFERENCE_CAS", ""),
                        help="the reference CAS's console command (default: $QD_REFERENCE_CAS)")
    parser.add_argument("--bench", default="build-release/bin/bench_cas_numeric_determinant")
    parser.add_argument("--cas-eval", default="build-release/bin/cas-eval")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=600)
    args = parser.parse_args()

    command = shlex.split(args.reference)
    if not command or shutil.which(command[0]) is None:
        print("cas_determinant_reference: no reference CAS (set QD_REFERENCE_CAS); nothing measured", file=sys.stderr)
        return 0
    if not os.access(args.bench, os.X_OK):
        print("cas_determinant_reference: %s is not built" % args.bench, file=sys.stderr)
        return 1

    rows = two_decimal_matrix(40)
    ours, theirs, value = {}, {}, None
    for _ in range(max(1, args.rounds)):
        times, value = run_reference(command, rows, args.timeout)
        for key, t in times.items():
            theirs[key] = min(t, theirs.get(key, t))
        b = run_ours(args.bench, args.timeout)
        if b is None:
            print("cas_determinant_reference: the benchmark gave no figure (the line was refused?)", file=sys.stderr)
            return 1
        for key in ("typed_ms", "stored_ms", "double_ms"):
            ours[key] = min(b[key], ours.get(key, b[key]))
    if "S" not in theirs or "T" not in theirs:
        print("cas_determinant_reference: the reference gave no time", file=sys.stderr)
        return 1

    print("%-34s %10s" % ("40 x 40 two-decimal determinant", "ms"))
    print("%-34s %10.3f" % ("ours, stored (stored_ms)", ours["stored_ms"]))
    print("%-34s %10.3f" % ("ours, typed (typed_ms)", ours["typed_ms"]))
    print("%-34s %10.3f" % ("doubles in the benchmark", ours["double_ms"]))
    print("%-34s %10.3f" % ("reference, stored floats", theirs["S"]))
    print("%-34s %10.3f" % ("reference, typed floats", theirs["T"]))
    print("stored ratio %.2f (ours stored / reference stored)" % (ours["stored_ms"] / theirs["S"]))
    print("typed ratio %.2f (ours typed / reference typed)" % (ours["typed_ms"] / theirs["T"]))
    if os.access(args.cas_eval, os.X_OK):
        print("ours: %s" % our_value(args.cas_eval, rows, args.timeout))
    print("reference: %s" % value)
    return 0


if __name__ == "__main__":
    sys.exit(main())
