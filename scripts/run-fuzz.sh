#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and the address and
# undefined-behaviour sanitizers (in the sanitizer build, build-sanitize/, which
# scripts/run-tests.sh --sanitize shares), then runs each target (as many at once as JOBS)
# on its seeds and its kept regression cases:
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]   explores for SECONDS seconds (default 60) a
#       target, starting also from the inputs its earlier runs found (build-sanitize/fuzz-corpus/);
#   scripts/run-fuzz.sh --runs N [TARGET...]    tries N inputs a target, from its seeds and
#       regression cases only, with a fixed random seed and no comparison-driven mutations:
#       the same tree gives the same inputs on every machine, so what passes here passes in
#       CI (which runs this form) and a CI failure is reproduced by running it again;
#   scripts/run-fuzz.sh --runs N --slow-runs M [TARGET...]   the same, but the targets that
#       build solids for every input (up to a hundred times dearer an input than the others) try M
#       inputs: CI's form, which keeps their seeds and regression cases whole and leaves the
#       longer search to the run before landing.
# An input that crashes a target is kept as a new regression case in
# tests/fuzz/regressions/TARGET/ (commit it with the mend); the script then exits with
# status 1. With TARGET names, runs only those. JOBS=N sets the build jobs and the targets run
# at once (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/run-fuzz.sh [SECONDS | --runs N [--slow-runs M]] [TARGET...]"
runs=""
slow_runs=""
seconds=60
if [ "${1:-}" = "--runs" ]; then
  runs=${2:-}
  shift 2 || { echo "$usage" >&2; exit 2; }
  case "$runs" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
  if [ "${1:-}" = "--slow-runs" ]; then
    slow_runs=${2:-}
    shift 2 || { echo "$usage" >&2; exit 2; }
    case "$slow_runs" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
  fi
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
  case "$seconds" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
fi
build=$("$root/scripts/build.sh" --sanitize fuzz_targets | tail -n 1)

. "$root/scripts/sanitizer-env.sh"
. "$root/scripts/test-tmpdir.sh"
# The targets run side by side, as many as JOBS: each runs its parallel steps on one thread, as
# the tests do (scripts/run-tests.sh). Left to the machine's cores, a target that builds solids
# started threads for every step: the slowest target took twice the CPU an input, the whole
# fuzz run a tenth more, and the inputs a fixed run tried followed the machine's cores.
export TARNIS_THREADS=1
targets=("$@")
# The targets that build solids for every input take minutes where the others take
# seconds: they start first, so that the run does not end waiting on one of them alone.
slow_first=(plate_regeneration solid_features quilt_outlines component_params slider_spec dialog_template)
if [ ${#targets[@]} -eq 0 ]; then
  for name in "${slow_first[@]}"; do
    [ -e "$build/tests/fuzz/$name.seeds" ] && targets+=("$name")
  done
  for list in "$build"/tests/fuzz/*.seeds; do
    name=$(basename "$list" .seeds)
    [[ " ${slow_first[*]} " == *" $name "* ]] || targets+=("$name")
  done
fi
# One target: its seeds, its run, its report (printed whole when it ends) and, after a crash,
# its kept input. The targets run side by side, as many at once as JOBS.
run_target() {
  local name=$1
  local program="$build/tests/fuzz/fuzz_$name"
  [ -x "$program" ] || { echo "no fuzz target $name" >&2; return 2; }
  # Its seeds, copied before the targets start (below).
  local seeds="$build/fuzz-seeds/$name"
  local corpus
  if [ -n "$runs" ]; then
    # A corpus of this run alone, so that earlier runs' finds change nothing.
    corpus="$build/fuzz-corpus-fixed/$name"
    rm -rf "$corpus"
  else
    corpus="$build/fuzz-corpus/$name"
  fi
  local artifacts="$build/fuzz-artifacts/$name"
  local log="$build/fuzz-logs/$name.log"
  local regressions="$root/tests/fuzz/regressions/$name"
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local dirs=("$corpus" "$seeds")
  [ -d "$regressions" ] && dirs+=("$regressions")
  local limits
  if [ -n "$runs" ]; then
    local count=$runs
    [ -n "$slow_runs" ] && [[ " ${slow_first[*]} " == *" $name "* ]] && count=$slow_runs
    # No names of the functions an input reached first (which start a symbolizer in every
    # target, a second of CPU each): the fixed run looks for crashes only.
    limits=(-runs="$count" -seed=1 -use_cmp=0 -print_funcs=0)
  else
    limits=(-max_total_time="$seconds")
  fi
  # libFuzzer's time limit is the clock's: an input of the targets that build solids takes
  # seconds under the sanitizers, several times that on a machine busy with other builds, so
  # they get room enough that only a hang reaches it.
  local timeout=20
  [[ " ${slow_first[*]} " == *" $name "* ]] && timeout=90
  local report="$build/fuzz-logs/$name.report"
  if "$program" "${limits[@]}" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${dirs[@]}" >"$log" 2>&1; then
    local executed
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz $name: ${executed:-?} inputs, no crash" >"$report"
    cat "$report"
    return 0
  fi
  {
    echo "fuzz $name: CRASHED; the log is $log:"
    tail -n 40 "$log"
    mkdir -p "$regressions"
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      cp "$input" "$regressions/"
      echo "  kept $(basename "$input") as a regression case in tests/fuzz/regressions/$name/"
    done
  } >"$report"
  cat "$report"
  return 1
}

for name in "${targets[@]}"; do
  [ -x "$build/tests/fuzz/fuzz_$name" ] || { echo "no fuzz target $name" >&2; exit 2; }
done
# Each target's seeds as files of one folder, build-sanitize/fuzz-seeds/NAME, named by their
# content, copied by one process for every target: a cp, a sha1sum and a cut for each of some
# 2300 seeds cost CI's fuzz run four CPU-minutes, two thirds of them the system's (a process
# start is dear on a busy virtual machine), two fifths of the run.
python3 - "$build" "${targets[@]}" <<'EOF'
import hashlib, os, shutil, sys
build = sys.argv[1]
for name in sys.argv[2:]:
    seeds = f"{build}/fuzz-seeds/{name}"
    shutil.rmtree(seeds, ignore_errors=True)
    os.makedirs(seeds)
    with open(f"{build}/tests/fuzz/{name}.seeds", encoding="utf-8") as listed:
        for seed in filter(None, (line.rstrip("\n") for line in listed)):
            with open(seed, "rb") as f:
                content = hashlib.sha1(f.read()).hexdigest()
            shutil.copyfile(seed, f"{seeds}/{content}")
EOF

if [ -n "$runs" ]; then span="$runs inputs${slow_runs:+ ($slow_runs for ${slow_first[*]})}"; else span="${seconds} s"; fi
jobs=${JOBS:-$(nproc)}
declare -A running=()
failed=()
finish_one() {
  local pid="" status=0 name
  wait -n -p pid || status=$?
  for name in "${!running[@]}"; do
    if [ "${running[$name]}" = "$pid" ]; then
      [ "$status" -eq 0 ] || failed+=("$name")
      unset "running[$name]"
      return
    fi
  done
}
for name in "${targets[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do finish_one; done
  run_target "$name" &
  running[$name]=$!
done
while [ ${#running[@]} -gt 0 ]; do finish_one; done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that crashed: ${failed[*]}"
  exit 1
fi
echo "every fuzz target ran ${span} without a crash"
