#!/usr/bin/env bash
# Builds the benchmark programs of benchmarks/ in an optimised build of their own and runs
# them all; each prints its figures against its targets, and the run ends with a table of
# every figure against its target, program by program, with the machine's load before and
# after (a shared machine's figures wait for other programs too). JOBS=N sets the build jobs
# (default: the machine's cores); the programs' own threads follow the same setting
# (platform/solid/threads.h).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build-bench"
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release >&2
programs=()
for source in "$root"/benchmarks/*_benchmark.cpp; do
  programs+=("$(basename "$source" .cpp)")
done
ninja -C "$build" -j "${JOBS:-$(nproc)}" "${programs[@]}" >&2
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for program in "${programs[@]}"; do
  echo "=== $program ==="
  # Every line that sets a figure against a target (", target ... met" or "MISSED").
  "$build/benchmarks/$program" | tee /dev/stderr | sed 's/\x1b\[[0-9;]*m//g' |
    grep -E 'target .*: (met|MISSED)$' | sed "s|^ *|$program\t|" >>"$figures" || true
done 2>&1
echo
echo "=== every figure against its target (load before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)) ==="
missed=$(grep -c 'MISSED$' "$figures" || true)
awk -F'\t' '{ printf "%-34s %s\n", $1, $2 }' "$figures"
echo "$(wc -l <"$figures") figures, $missed missed"
