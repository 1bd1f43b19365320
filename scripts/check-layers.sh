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

# The application folders have an order of their own, kept in the
# "tiers" block of apps/README.md (one tier per line, lowest first, after
# its name and a colon): "a < b" puts a below b, folders separated by
# commas stand side by side. Turned here into groups separated by "|".
app_tiers=$(awk '/^```tiers/ { on = 1; next } /^```/ { on = 0 } on { sub(/^[^:]*:/, ""); print }' apps/README.md |
  sed 's/</|/g; s/,/ /g' | paste -sd '|')
if [ -z "$app_tiers" ]; then
  echo "check-layers: apps/README.md has no tiers block" >&2
  exit 1
fi
# Every folder of apps/ has its place in the order.
for dir in apps/*/; do
  name=$(basename "$dir")
  if ! tr '|' ' ' <<<"$app_tiers" | tr -s ' ' '\n' | grep -qx "$name"; then
    echo "check-layers: apps/$name has no place in the tiers of apps/README.md" >&2
    status=1
  fi
done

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
