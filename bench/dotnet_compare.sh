#!/usr/bin/env bash
# Times .NET's BinaryFormatter (Mono) and our codec on the same graphs on this machine and
# prints the ratio. Usage: bench/dotnet_compare.sh [path to nrbf_bench]
# (default build/bench/bench/nrbf_bench, from `cmake --preset bench && cmake --build --preset bench`).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ours="${1:-$root/build/bench/bench/nrbf_bench}"
for tool in mcs mono; do
  command -v "$tool" >/dev/null || { echo "dotnet_compare: $tool not found (Debian: mono-mcs, mono-runtime)" >&2; exit 1; }
done
[ -x "$ours" ] || { echo "dotnet_compare: $ours not built" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The file name makes the assembly "Mudwhisker", the library name our files carry.
mcs -nologo -optimize+ -main:BinaryFormatterBench -out:"$work/Mudwhisker.exe" \
  "$root/tests/state/nrbf/interop/Interop.cs" "$root/bench/dotnet/BinaryFormatterBench.cs"
mono --optimize=all "$work/Mudwhisker.exe" >"$work/dotnet.txt"
"$ours" --benchmark_format=csv --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  2>/dev/null | awk -F, '$1 ~ /_median"?$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3, $5 }' \
  >"$work/ours.txt"

echo "machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -1)"
printf '%-18s %14s %14s %8s\n' case "ours (ns)" ".NET (ns)" ratio
while read -r name time unit; do
  case "$unit" in ns) ns="$time" ;; us) ns=$(awk "BEGIN{print $time*1000}") ;; ms) ns=$(awk "BEGIN{print $time*1000000}") ;; *) ns="$time" ;; esac
  dotnet=$(awk -v n="$name" '$1 == n { print $2 }' "$work/dotnet.txt")
  awk -v n="$name" -v a="$ns" -v b="$dotnet" 'BEGIN { printf "%-18s %14.1f %14.1f %7.1fx\n", n, a, b, b / a }'
done <"$work/ours.txt"
