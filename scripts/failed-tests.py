#!/usr/bin/env python3
"""Lists the failed tests of ctest logs, a few lines each.

A CI page shows the head and the tail of a long output; a failed test's own
output sits in the middle, where it is cut. This reads logs written by
`ctest --output-on-failure` and prints, for each failed test: its name and
ctest's verdict, the GoogleTest tests that failed in it (or the one that ran
when the program ended), its first assertion failure, and its first fatal
line (a sanitizer's report, a terminate, a failed assert, a Qt fatal).

Usage: scripts/failed-tests.py NAME=LOG...   (NAME labels the log's lines)
"""
import re
import sys

# ctest's line for a finished test, e.g.
#  12/173 Test  #77: host/7of8 ........Subprocess aborted***Exception: 134.98 sec
RESULT = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.*\s*(.*?)\s+[\d.]+ sec\s*$")
BLOCK_END = re.compile(r"^\s*(Start\s+\d+:|\d+/\d+ Test\s+#\d+:|\d+% tests passed)")
# The most telling line first.
FATAL = [re.compile(p) for p in (
    r"SUMMARY: \w+Sanitizer",
    r"ERROR: \w+Sanitizer",
    r"runtime error:",
    r"terminate called",
    r"Assertion .* failed",
    r"ASSERT failure|QFATAL|^FATAL",
)]
GTEST_RUN = re.compile(r"^\[ RUN      \] (\S+)")
GTEST_END = re.compile(r"^\[  (?:     OK|FAILED ) \] (\S+?),? .*\(\d+ ms\)$")
GTEST_FAILURE = re.compile(r":\d+: Failure$")
MAX_TESTS = 20
MAX_NAMES = 3
MAX_MESSAGE = 12


def failed_blocks(lines):
    """(test, verdict, output lines) for each failed test of one log."""
    i = 0
    while i < len(lines):
        m = RESULT.match(lines[i])
        i += 1
        if not m or m.group(2).startswith("Passed") or "Skipped" in m.group(2):
            continue
        start = i
        while i < len(lines) and not BLOCK_END.match(lines[i]):
            i += 1
        verdict = " ".join(m.group(2).replace("***Exception:", " ").replace("***", " ").split())
        yield m.group(1), verdict, lines[start:i]


def summary(output):
    """The lines that say what went wrong in one test's output."""
    failed, running = [], None
    for line in output:
        if m := GTEST_RUN.match(line):
            running = m.group(1)
        elif m := GTEST_END.match(line):
            running = None
            if "FAILED" in line and m.group(1) not in failed:
                failed.append(m.group(1))
    said = []
    if failed:
        more = len(failed) - MAX_NAMES
        said.append("failed: " + ", ".join(failed[:MAX_NAMES]) + (f" and {more} more" if more > 0 else ""))
    if running:
        said.append("ended in: " + running)
    at = next((k for k, line in enumerate(output) if GTEST_FAILURE.search(line)), None)
    if at is not None:
        said.append(output[at].strip())
        # The assertion's own words: what was expected and what came, up to
        # the next line the test program or Qt prints on its own.
        for line in output[at + 1:at + 1 + MAX_MESSAGE]:
            if not line.strip() or line.startswith("[") or line.startswith("This plugin"):
                break
            said.append("  " + line.rstrip()[:300])
    for pattern in FATAL:
        line = next((line.strip() for line in output if pattern.search(line)), None)
        if line:
            said.append(line[:300])
            break
    return said


def main(args):
    shown = 0
    for arg in args:
        name, _, path = arg.partition("=")
        try:
            with open(path, errors="replace") as f:
                lines = f.read().splitlines()
        except OSError:
            continue
        for test, verdict, output in failed_blocks(lines):
            shown += 1
            if shown > MAX_TESTS:
                continue
            print(f"{name}: {test} ({verdict})")
            for line in summary(output):
                print("    " + line)
    if shown > MAX_TESTS:
        print(f"... {shown - MAX_TESTS} more failed tests in the logs above")


if __name__ == "__main__":
    main(sys.argv[1:])
