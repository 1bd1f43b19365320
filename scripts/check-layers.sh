#!/usr/bin/env bash
# Fails on an include that runs upward between the top folders, or out of
# the order of the application folders inside apps/.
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

status=0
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
}' || status=1

# The application folders have an order of their own: the shared layers
# lowest first, then the applications side by side (one may not include
# another; the spreadsheet sits below them, as its charts read its sheet,
# and the tables, as the derivative application's tables are number
# tables; the sheet's charts sit below them too, as the picture plot draws
# its sheet with them), then the launcher, which starts them all. Tiers
# are separated by "|".
app_tiers="shared | storage | graphics | geometry-engine | geometry-objects | graph | stat-engine |
  graph-app | main | spreadsheet | table | charts |
  addins conics3d diffcalc diffeq ezettel financial geometry
  pictureplot program statistics statwizard system |
  launcher"

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"apps/' \
    --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inc' apps |
LC_ALL=C sort |
awk -v tiers="$app_tiers" '
BEGIN {
    n = split(tiers, tier, "|")
    for (i = 1; i <= n; i++) {
        m = split(tier[i], names, " ")
        for (j = 1; j <= m; j++) rank[names[j]] = i
    }
}
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    target = rest; sub(/^[^"]*"apps\//, "", target); sub(/".*/, "", target)
    from = file; sub(/^apps\//, "", from); sub(/\/.*/, "", from)
    to = target; sub(/\/.*/, "", to)
    if (from == to) next
    if (!(from in rank)) { printf "%s: apps/%s has no place in the order of the application folders\n", file, from > "/dev/stderr"; found++; next }
    if (!(to in rank)) { printf "%s:%s: apps/%s has no place in the order of the application folders\n", file, line, to > "/dev/stderr"; found++; next }
    if (rank[to] < rank[from]) next
    printf "%s:%s: apps/%s includes apps/%s, which is not below it\n", file, line, from, target > "/dev/stderr"
    found++
}
END {
    if (found) { printf "check-layers: %d includes out of the application folders order\n", found > "/dev/stderr"; exit 1 }
    print "check-layers: application folders in order"
}' || status=1
exit "$status"
