#!/usr/bin/env bash
# Builds the benchmark programs of benchmarks/ in an optimised build of their own and runs
# them all; each prints its figures against its targets. JOBS=N sets the build jobs (default:
# the machine's cores).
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
for program in "${programs[@]}"; do
  echo "=== $program ==="
  "$build/benchmarks/$program"
done
