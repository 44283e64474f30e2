#!/usr/bin/env bash
# Builds the benchmark programs of benchmarks/ in an optimised build of their own
# (build-bench/) and runs them; each prints its figures against its targets. The regeneration's
# growth is counted in instructions by callgrind at 100, 1,000 and 10,000 components (target:
# each tenfold of components within 12 times the instructions). Every figure, with the
# machine's load before and after the run, goes into benchmarks/RESULTS.md, the one place the
# project keeps its figures, which the run prints at its end.
#
#   scripts/run-benchmarks.sh [--against REV] [--rounds N] [PROGRAM...]
#
# PROGRAM...: only these programs (moldbase_build_benchmark ...; default: every one).
# --against REV: the same programs of the tree at REV too (exported with git archive, built in
#   build-bench-against/), run by turns with this tree's, N rounds each (default 2); the figures
#   side by side, each the median of its rounds, with this tree's against REV's.
# JOBS=N sets the build jobs (default: the machine's cores); the programs' own threads follow
# the same setting (platform/solid/threads.h).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
against=""
rounds=2
programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --against) against=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
if [ ${#programs[@]} -eq 0 ]; then
  for source in "$root"/benchmarks/*_benchmark.cpp; do programs+=("$(basename "$source" .cpp)"); done
fi
[ -n "$against" ] || rounds=1
"$root/scripts/install-deps.sh"

# build FOLDER SOURCE: the programs, optimised.
build() {
  "$root/scripts/configure.sh" "$1" -DCMAKE_BUILD_TYPE=Release >&2
  ninja -C "$1" -j "${JOBS:-$(nproc)}" "${programs[@]}" >&2
}
build "$root/build-bench"
if [ -n "$against" ]; then
  other="$root/build-bench-against"
  commit=$(git -C "$root" rev-parse "$against^{commit}")
  if [ "$(cat "$other/commit" 2>/dev/null)" != "$commit" ]; then
    rm -rf "$other" && mkdir -p "$other/src"
    git -C "$root" archive "$commit" | tar -x -C "$other/src"
    echo "$commit" >"$other/commit"
  fi
  # The exported tree's own configuration: configure.sh configures the tree it stands in.
  "$other/src/scripts/configure.sh" "$other/build" -DCMAKE_BUILD_TYPE=Release >&2
  ninja -C "$other/build" -j "${JOBS:-$(nproc)}" "${programs[@]}" >&2
fi

outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for round in $(seq 1 "$rounds"); do
  for program in "${programs[@]}"; do
    # By turns, the tree run first changing from round to round.
    trees=(here)
    if [ -n "$against" ]; then
      if [ $((round % 2)) -eq 1 ]; then trees=(here against); else trees=(against here); fi
    fi
    for tree in "${trees[@]}"; do
      folder="$root/build-bench"
      [ "$tree" = against ] && folder="$other/build"
      echo "=== $program ($tree, round $round) ==="
      "$folder/benchmarks/$program" | tee "$outputs/$tree.$program.$round" | sed 's/\x1b\[[0-9;]*m//g'
    done
  done
done 2>&1
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# The regeneration's instructions, counted by callgrind in RegenerateTimes alone.
growth=""
if [[ " ${programs[*]} " == *" regeneration_benchmark "* ]] && command -v valgrind >/dev/null; then
  for n in 100 1000 10000; do
    valgrind --tool=callgrind --callgrind-out-file="$outputs/callgrind.$n" --collect-atstart=no \
      --toggle-collect='*RegenerateTimes*' "$root/build-bench/benchmarks/regeneration_benchmark" --instructions "$n" \
      >"$outputs/instructions.$n" 2>/dev/null
    growth+="$n $(awk '/^(summary|totals):/ { print $2; exit }' "$outputs/callgrind.$n") "
    growth+="$(awk '{ print $3; exit }' "$outputs/instructions.$n")"$'\n'
  done
fi

python3 - "$outputs" "$root/benchmarks/RESULTS.md" "$against" "$rounds" "$load_before" "$load_after" \
  "$(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet HEAD -- || echo ' with changes')" \
  "$growth" "${programs[@]}" <<'EOF'
import os, re, statistics, sys, time
outputs, results, against, rounds, before, after, commit, growth = sys.argv[1:9]
programs = sys.argv[9:]
rounds = int(rounds)
figure = re.compile(r"^  (?P<name>[^:]+): (?P<value>[0-9.]+) (?P<unit>ms|MB)\b(?P<rest>.*)$")

def figures(tree, program):
    """Each figure line's name -> (values of the rounds, unit, the line of the last round)."""
    found = {}
    for r in range(1, rounds + 1):
        path = os.path.join(outputs, f"{tree}.{program}.{r}")
        if not os.path.exists(path):
            continue
        for line in open(path, errors="replace"):
            line = re.sub(r"\x1b\[[0-9;]*m", "", line.rstrip("\n"))
            m = figure.match(line)
            if m:
                entry = found.setdefault(m["name"], ([], m["unit"], ""))
                entry[0].append(float(m["value"]))
                found[m["name"]] = (entry[0], m["unit"], line.strip())
    return found

lines = ["# Benchmark figures", "",
         f"Written by scripts/run-benchmarks.sh on {time.strftime('%Y-%m-%d %H:%M')}, tree {commit}: the optimised "
         f"build (build-bench/), {os.cpu_count()} cores, load {before} before the run and {after} after it. Wall "
         "time unless a line says otherwise; a shared machine's other programs only ever add to a figure.", ""]
lines += ["## Every figure against its target", "", "| program | figure |", "|---|---|"]
missed = 0
for program in programs:
    for name, (values, unit, line) in figures("here", program).items():
        if "target" in line:
            missed += line.endswith("MISSED")
            lines.append(f"| {program} | {line} |")
lines += ["", f"{missed} missed.", ""]
rows = [l.split() for l in growth.strip().splitlines() if l.strip()]
if rows:
    lines += ["## The regeneration's growth in instructions (callgrind)", "",
              "| components | instructions a regeneration | against the size a tenth as large, target at most 12 |",
              "|---|---|---|"]
    per = {}
    for n, total, count in rows:
        per[int(n)] = int(total) / max(1, int(count))
    for n in sorted(per):
        smaller = per.get(n // 10)
        ratio = f"{per[n] / smaller:.2f}: {'met' if per[n] / smaller <= 12 else 'MISSED'}" if smaller else ""
        lines.append(f"| {n:,} | {per[n]:,.0f} | {ratio} |")
    lines.append("")
if against:
    lines += [f"## Side by side with {against}", "",
              f"Each figure the median of {rounds} runs of each tree, the two trees' programs run by turns.", "",
              f"| program | figure | {against} | this tree | this tree against {against} |", "|---|---|---|---|---|"]
    for program in programs:
        theirs = figures("against", program)
        for name, (values, unit, line) in figures("here", program).items():
            if name not in theirs or not theirs[name][0]:
                continue
            a, b = statistics.median(theirs[name][0]), statistics.median(values)
            ratio = f"{b / a:.2f}" if a > 0 else ""
            lines.append(f"| {program} | {name} | {a:.4g} {unit} | {b:.4g} {unit} | {ratio} |")
    lines.append("")
open(results, "w").write("\n".join(lines))
print("\n".join(lines))
EOF
