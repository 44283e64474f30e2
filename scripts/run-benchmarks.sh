#!/usr/bin/env bash
# Builds the benchmark programs of benchmarks/ in an optimised build of their own and runs
# them all (or the programs named: scripts/run-benchmarks.sh first_steps_benchmark); each
# prints its figures against its targets, and the run ends with a table of every figure
# against its target, program by program, with the machine's load before and after (a shared
# machine's figures wait for other programs too). Each program's figures, with the date, the
# commit, the cores, the threads and the load, replace its section of benchmarks/RESULTS.md.
# JOBS=N sets the build jobs (default: the machine's cores); the programs' own threads follow
# the same setting (platform/solid/threads.h).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build-bench"
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release >&2
programs=()
if [ $# -gt 0 ]; then
  for name in "$@"; do
    [ -f "$root/benchmarks/${name%.cpp}.cpp" ] || { echo "no benchmark $name in benchmarks/" >&2; exit 2; }
    programs+=("${name%.cpp}")
  done
else
  for source in "$root"/benchmarks/*_benchmark.cpp; do
    programs+=("$(basename "$source" .cpp)")
  done
fi
results="$root/benchmarks/RESULTS.md"
[ -f "$results" ] || printf '# Benchmark figures\n\nWritten by scripts/run-benchmarks.sh: a program run again replaces its section.\n' >"$results"
# Replaces (or adds) a program's section of RESULTS.md with the lines of a file.
keep_figures() {
  local program=$1 lines=$2 stamp
  stamp="$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo none), $(nproc) cores, threads ${TARNIS_THREADS:-${JOBS:-$(nproc)}}, load before $3, after $(cut -d' ' -f1-3 /proc/loadavg)"
  awk -v program="$program" '
    /^## / { skip = ($2 == program) }
    !skip { print }' "$results" >"$results.new"
  { printf '\n## %s\n\n%s\n\n' "$program" "$stamp"; sed 's/^/    /' "$lines"; } >>"$results.new"
  # Sections in name order, so that a run of one program moves nothing else.
  awk '/^## / { name = $2 } { print (name == "" ? "" : name) "\t" NR "\t" $0 }' "$results.new" |
    sort -t "$(printf '\t')" -k1,1 -k2,2n | cut -f3- | cat -s >"$results"
  rm -f "$results.new"
}
ninja -C "$build" -j "${JOBS:-$(nproc)}" "${programs[@]}" >&2
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for program in "${programs[@]}"; do
  echo "=== $program ==="
  program_load=$(cut -d' ' -f1-3 /proc/loadavg)
  # Every line that sets a figure against a target (", target ... met" or "MISSED").
  "$build/benchmarks/$program" | tee /dev/stderr | sed 's/\x1b\[[0-9;]*m//g' >"$figures.all" || true
  grep -E 'target .*: (met|MISSED)$' "$figures.all" | sed "s|^ *|$program\t|" >>"$figures" || true
  # All it printed: google benchmark's table and the figures.
  grep -v -E '^-+$' "$figures.all" | sed 's/^ *//' >"$figures.mine" || true
  keep_figures "$program" "$figures.mine" "$program_load"
done 2>&1
rm -f "$figures.all" "$figures.mine"
echo
echo "=== every figure against its target (load before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)) ==="
missed=$(grep -c 'MISSED$' "$figures" || true)
awk -F'\t' '{ printf "%-34s %s\n", $1, $2 }' "$figures"
echo "$(wc -l <"$figures") figures, $missed missed"
