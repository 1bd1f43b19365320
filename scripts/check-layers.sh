#!/usr/bin/env bash
# Fails on an include that runs upward between the top folders.
#
# The folders form layers, lowest first; a file may include its own folder
# and any lower one. A higher layer is reached at run time only through a
# seam: a table of hooks declared in the lower layer (so including it runs
# downward) and filled by its owner when the program loads. tests/, fuzz/,
# benchmarks/ and tools/ sit above everything and may include anything.
#
# Usage: scripts/check-layers.sh [--counts]   (--counts lists every pair)
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first.
layers="numbers core system toolkit runtime mathedit cas kernel apps mathml host"

# Includes allowed to run upward, as "file:included/header.h" separated by
# blanks. None: every seam header lives in the lower layer.
exceptions=""

# shellcheck disable=SC2086
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inc' $layers |
LC_ALL=C sort |
awk -v layers="$layers" -v exceptions="$exceptions" -v counts="${1:-}" '
BEGIN {
    n = split(layers, names, " ")
    for (i = 1; i <= n; i++) rank[names[i]] = i
    m = split(exceptions, ex, " ")
    for (i = 1; i <= m; i++) allowed[ex[i]] = 1
}
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    low = file; sub(/\/.*/, "", low)
    high = target; sub(/\/.*/, "", high)
    if (!(high in rank) || rank[high] <= rank[low]) next
    if ((file ":" target) in allowed) next
    printf "%s:%s: %s includes %s from the higher layer %s\n", file, line, low, target, high > "/dev/stderr"
    found++
    key = low " -> " high
    if (!((key SUBSEP file) in seen)) { seen[key SUBSEP file] = 1; files[key]++ }
}
END {
    if (counts == "--counts")
        for (i = 1; i <= n; i++)
            for (j = i + 1; j <= n; j++)
                if ((names[i] " -> " names[j]) in files)
                    printf "%s -> %s: %d files\n", names[i], names[j], files[names[i] " -> " names[j]]
    if (found) { printf "check-layers: %d upward includes\n", found > "/dev/stderr"; exit 1 }
    print "check-layers: no upward includes"
}'
