#!/usr/bin/env bash
# Builds the benchmark programs of benchmarks/ in an optimised build of their own (build-bench/)
# and runs them all (or the programs named); each prints its figures against its targets, and
# the run ends with a table of every figure against its target, program by program, with the
# machine's load before and after (a shared machine's figures wait for other programs too).
# Each program's figures, with the date, the commit, the cores, the threads and the load,
# replace its section of benchmarks/RESULTS.md, leaving the other programs' sections as they
# stand. The regeneration's growth is counted in instructions by callgrind at 100, 1,000 and
# 10,000 components (target: each tenfold of components within 12 times the instructions) and
# kept in regeneration_benchmark's section; the instructions of one regeneration of the built
# mold base, of this tree and of REV's where its program counts them (--instructions), in
# moldbase_build_benchmark's.
#
# Where a program counts its steps' or builds' instructions (benchmarks/instruction_count.h:
# the processor's counter, else callgrind), they are figures beside the times.
#
#   scripts/run-benchmarks.sh [--against REV] [--threads N,M...] [--rounds N] [--args WORDS] [--callgrind] [PROGRAM...]
#
# PROGRAM...: only these programs (first_steps_benchmark ...; default: every one).
# --against REV: the same programs of the tree at REV too (exported with git archive, built in
#   build-bench-against/), run by turns with this tree's, N rounds each (default 2); each
#   program's section then also shows its figures side by side, each the median of its rounds,
#   this tree's against REV's.
# --threads N,M...: each program runs on each of these numbers of threads (TARNIS_THREADS), by
#   turns, N rounds each (default 2); its section (PROGRAM_threads, beside the program's own)
#   shows the figures side by side, each the median of its rounds, with the machine's load
#   beside each run. With --against, each tree runs on each number.
# --args WORDS: words given to every program run (as "--pins 0,200" to first_steps_benchmark).
# --callgrind: every program run under callgrind (valgrind --tool=callgrind, some fifty times
#   slower), so that those that count instructions count them on a machine without the
#   processor's counter (`perf stat -e instructions true` says whether it has one): the
#   instructions hold on a loaded machine, where the times do not.
# JOBS=N sets the build jobs (default: the machine's cores); the programs' own threads follow
# the same setting (platform/solid/threads.h) unless --threads or TARNIS_THREADS sets them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
against=""
rounds=2
threads=()
words=()
programs=()
callgrind=()
while [ $# -gt 0 ]; do
  case "$1" in
    --against) against=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --args) read -r -a words <<<"$2"; shift 2 ;;
    --callgrind) callgrind=(valgrind --tool=callgrind --log-file=/dev/null); shift ;;
    --threads)
      IFS=, read -r -a threads <<<"$2"
      for n in "${threads[@]}"; do
        [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "--threads takes whole numbers, as 1,8" >&2; exit 2; }
      done
      shift 2 ;;
    *)
      [ -f "$root/benchmarks/${1%.cpp}.cpp" ] || { echo "no benchmark $1 in benchmarks/" >&2; exit 2; }
      programs+=("${1%.cpp}"); shift ;;
  esac
done
if [ ${#programs[@]} -eq 0 ]; then
  for source in "$root"/benchmarks/*_benchmark.cpp; do programs+=("$(basename "$source" .cpp)"); done
fi
[ -n "$against" ] || [ ${#threads[@]} -gt 1 ] || rounds=1
"$root/scripts/install-deps.sh"

build="$root/build-bench"
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release >&2
ninja -C "$build" -j "${JOBS:-$(nproc)}" "${programs[@]}" >&2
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

results="$root/benchmarks/RESULTS.md"
[ -f "$results" ] || printf '# Benchmark figures\n\nWritten by scripts/run-benchmarks.sh: a program run again replaces its section.\n' >"$results"
# Replaces (or adds) a section of RESULTS.md (a program's name) with the lines of a file.
keep_figures() {
  local program=$1 lines=$2 stamp
  local threads_run=${TARNIS_THREADS:-${JOBS:-$(nproc)}}
  [ ${#threads[@]} -eq 0 ] || threads_run="$(IFS=,; echo "${threads[*]}") by turns"
  stamp="$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo none), $(nproc) cores, threads $threads_run, load before $3, after $(cut -d' ' -f1-3 /proc/loadavg)"
  awk -v program="$program" '
    /^## / { skip = ($2 == program) }
    !skip { print }' "$results" >"$results.new"
  { printf '\n## %s\n\n%s\n\n' "$program" "$stamp"; sed 's/^/    /' "$lines"; } >>"$results.new"
  # Sections in name order, so that a run of one program moves nothing else.
  awk '/^## / { name = $2 } { print (name == "" ? "" : name) "\t" NR "\t" $0 }' "$results.new" |
    sort -t "$(printf '\t')" -k1,1 -k2,2n | cut -f3- | cat -s >"$results"
  rm -f "$results.new"
}

outputs=$(mktemp -d)
trap 'rm -rf "$outputs"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for program in "${programs[@]}"; do
  program_load=$(cut -d' ' -f1-3 /proc/loadavg)
  # The runs of a round: each tree (this one, REV's) on each number of threads.
  variants=()
  for tree in here ${against:+against}; do
    if [ ${#threads[@]} -eq 0 ]; then variants+=("$tree"); else for n in "${threads[@]}"; do variants+=("$tree-$n"); done; fi
  done
  for round in $(seq 1 "$rounds"); do
    # By turns, the run first changing from round to round.
    order=("${variants[@]}")
    if [ $((round % 2)) -eq 0 ]; then
      order=()
      for ((i = ${#variants[@]} - 1; i >= 0; i--)); do order+=("${variants[$i]}"); done
    fi
    for variant in "${order[@]}"; do
      tree=${variant%%-*}
      folder="$build"
      [ "$tree" = against ] && folder="$other/build"
      settings=()
      [ "$variant" = "$tree" ] || settings=("TARNIS_THREADS=${variant#*-}")
      echo "=== $program ($variant, round $round) ==="
      before=$(cut -d' ' -f1 /proc/loadavg)
      # Under callgrind in a folder of its own, where the program reads back its dumps.
      mkdir -p "$outputs/dumps"
      (cd "$outputs/dumps" && env "${settings[@]}" "${callgrind[@]}" "$folder/benchmarks/$program" "${words[@]}") |
        tee /dev/stderr | sed 's/\x1b\[[0-9;]*m//g' >"$outputs/$variant.$program.$round" || true
      rm -rf "$outputs/dumps"
      echo "$round $variant $before $(cut -d' ' -f1 /proc/loadavg)" >>"$outputs/loads.$program"
    done
  done
  # All this tree's last round printed (google benchmark's table and the figures) ...
  grep -v -E '^-+$' "$outputs/${variants[0]}.$program.$rounds" | sed 's/^ *//' >"$outputs/mine" || true
  # ... every line that sets a figure against a target for the summary ...
  for variant in "${variants[@]}"; do
    case "$variant" in here) label=$program ;; here-*) label="$program (${variant#here-} threads)" ;; *) continue ;; esac
    grep -E 'target .*: (met|MISSED)$' "$outputs/$variant.$program.$rounds" | sed "s|^ *|$label\t|" >>"$outputs/targets" || true
  done
  # ... the regeneration's instructions, counted by callgrind in RegenerateTimes alone ...
  if [ "$program" = regeneration_benchmark ] && command -v valgrind >/dev/null; then
    for n in 100 1000 10000; do
      valgrind --tool=callgrind --callgrind-out-file="$outputs/callgrind.$n" --collect-atstart=no \
        --toggle-collect='*RegenerateTimes*' "$build/benchmarks/regeneration_benchmark" --instructions "$n" \
        >"$outputs/instructions.$n" 2>/dev/null
      echo "$n $(awk '/^(summary|totals):/ { print $2; exit }' "$outputs/callgrind.$n") $(awk '{ print $3; exit }' "$outputs/instructions.$n")"
    done >"$outputs/growth"
  fi
  # ... the instructions of a regeneration of the built mold base, of each tree whose program
  # counts them (callgrind in RegenerateTimes alone) ...
  if [ "$program" = moldbase_build_benchmark ] && command -v valgrind >/dev/null; then
    for tree in here against; do
      folder="$build"
      [ "$tree" = against ] && { [ -n "$against" ] || continue; folder="$other/build"; }
      valgrind --tool=callgrind --callgrind-out-file="$outputs/callgrind.$tree" --collect-atstart=no \
        --toggle-collect='*RegenerateTimes*' "$folder/benchmarks/$program" --instructions 10 >/dev/null 2>&1 || continue
      calls=$(callgrind_annotate --inclusive=yes "$outputs/callgrind.$tree" 2>/dev/null |
        awk '/PROGRAM TOTALS/ { gsub(",", "", $1); if ($1 ~ /^[0-9]+$/) print $1; exit }')
      echo "$tree $calls"
    done >"$outputs/regeneration"
  fi
  # ... and the figures side by side, with the growth, in the program's section.
  python3 - "$outputs" "$program" "$rounds" "$against" "${variants[@]}" >>"$outputs/mine" <<'PYTHON'
import os, re, statistics, sys
outputs, program, rounds, against = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
variants = sys.argv[5:]
figure = re.compile(r"^\s*(?P<name>[^:]+): (?P<value>[0-9.]+) (?P<unit>ms|s|MB)\b")
processor = re.compile(r"\((?:CPU|median of [0-9]+, processor) (?P<value>[0-9.]+) (?P<unit>s|ms)[,)]")
peak = re.compile(r"\(CPU [0-9.]+ s, peak memory (?P<value>[0-9.]+) MB[,)]")
counted = re.compile(r"[(,] (?P<value>[0-9.]+) M instructions[,)]")

def figures(variant):
    """Each figure's name -> (its values, one a round; its unit); a figure printed with its
    processor time (and its peak memory, its instructions) gives that too, as a figure of its
    own."""
    found = {}
    for r in range(1, rounds + 1):
        path = os.path.join(outputs, f"{variant}.{program}.{r}")
        for line in open(path, errors="replace") if os.path.exists(path) else []:
            m = figure.match(line)
            if m:
                found.setdefault(m["name"], ([], m["unit"]))[0].append(float(m["value"]))
                cpu = processor.search(line)
                if cpu:
                    found.setdefault(m["name"] + ", CPU", ([], cpu["unit"]))[0].append(float(cpu["value"]))
                instructions = counted.search(line)
                if instructions:
                    found.setdefault(m["name"] + ", instructions", ([], "M"))[0].append(float(instructions["value"]))
                most = peak.search(line)
                if most:
                    found.setdefault(m["name"] + ", peak", ([], "MB"))[0].append(float(most["value"]))
    return found

def label(variant):
    tree, _, threads = variant.partition("-")
    name = [] if not against else [against if tree == "against" else "this tree"]
    if threads:
        name.append(f"{threads} thread" + ("" if threads == "1" else "s"))
    return " ".join(name)

growth = os.path.join(outputs, "growth")
if os.path.exists(growth):
    per = {}
    for row in open(growth):
        n, total, count = row.split()
        per[int(n)] = int(total) / max(1, int(count))
    print("\nThe regeneration's growth in instructions (callgrind):")
    for n in sorted(per):
        smaller = per.get(n // 10)
        ratio = per[n] / smaller if smaller else None
        judged = f", {ratio:.2f} times {n // 10:,} components, target at most 12: " \
                 f"{'met' if ratio <= 12 else 'MISSED'}" if ratio else ""
        print(f"{n:,} components: {per[n]:,.0f} instructions a regeneration{judged}")
regeneration = os.path.join(outputs, "regeneration")
if os.path.exists(regeneration):
    counted = dict(row.split() for row in open(regeneration) if len(row.split()) == 2)
    # Ten regenerations counted, the relations' plan made before them.
    for tree, label in (("here", "this tree"), ("against", against)):
        if tree in counted:
            print(f"\nInstructions of the built mold base's regeneration ({label}, callgrind): "
                  f"{int(counted[tree]) / 10:,.0f} a regeneration")
if len(variants) > 1:
    # REV's runs first, then this tree's.
    columns = [v for v in variants if v.startswith("against")] + [v for v in variants if v.startswith("here")]
    found = {v: figures(v) for v in columns}
    what = " and ".join(filter(None, [f"with {against}" if against else "",
                                      "on each number of threads" if "-" in columns[0] else ""]))
    print(f"\nSide by side {what}, each figure the median of {rounds} runs, run by turns:")
    widths = [max(12, len(label(v))) for v in columns]
    print(f"{'figure':<60}" + "".join(f" {label(v):>{w}}" for v, w in zip(columns, widths)) + "".join(
        f"  ratio {i + 1}:1" for i in range(1, len(columns))))
    for name, (values, unit) in found[columns[0]].items():
        medians = [statistics.median(found[v][name][0]) if found[v].get(name, ([], ""))[0] else None for v in columns]
        if None in medians:
            continue
        row = f"{name[:60]:<60}" + "".join(f" {m:>{w - 3}.4g} {unit:<2}" for m, w in zip(medians, widths))
        row += "".join(f"  {m / medians[0]:>9.2f}" if medians[0] > 0 else f"  {'':>9}" for m in medians[1:])
        print(row)
    loads = os.path.join(outputs, f"loads.{program}")
    if os.path.exists(loads):
        print("\nThe runs, each with the machine's load (1 minute) before and after it:")
        by_round = {}
        for row in open(loads):
            r, variant, before, after = row.split()
            by_round.setdefault(r, []).append(f"{label(variant)} {before} to {after}")
        for r, runs in by_round.items():
            print(f"round {r}: " + ", ".join(runs))
PYTHON
  section=$program
  [ ${#threads[@]} -eq 0 ] || section=${program}_threads
  keep_figures "$section" "$outputs/mine" "$program_load"
done 2>&1
echo
echo "=== every figure against its target (load before $load_before, after $(cut -d' ' -f1-3 /proc/loadavg)) ==="
touch "$outputs/targets"
awk -F'\t' '{ printf "%-34s %s\n", $1, $2 }' "$outputs/targets"
echo "$(wc -l <"$outputs/targets") figures, $(grep -c 'MISSED$' "$outputs/targets" || true) missed"
echo "The figures are in benchmarks/RESULTS.md."
