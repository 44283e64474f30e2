#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and the address and
# undefined-behaviour sanitizers (in build-fuzz/), then runs each target, one after another,
# on its seeds and its kept regression cases:
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]   explores for SECONDS seconds (default 60) a
#       target, starting also from the inputs its earlier runs found (build-fuzz/fuzz-corpus/);
#   scripts/run-fuzz.sh --runs N [TARGET...]    tries N inputs a target, from its seeds and
#       regression cases only, with a fixed random seed and no comparison-driven mutations:
#       the same tree gives the same inputs on every machine, so what passes here passes in
#       CI (which runs this form) and a CI failure is reproduced by running it again.
# An input that crashes a target is kept as a new regression case in
# tests/fuzz/regressions/TARGET/ (commit it with the mend); the script then exits with
# status 1. With TARGET names, runs only those. JOBS=N sets the build jobs (default: the
# machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/run-fuzz.sh [SECONDS | --runs N] [TARGET...]"
runs=""
seconds=60
if [ "${1:-}" = "--runs" ]; then
  runs=${2:-}
  shift 2 || { echo "$usage" >&2; exit 2; }
  case "$runs" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
  case "$seconds" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
fi
"$root/scripts/install-deps.sh"
build="$root/build-fuzz"
CC=clang CXX=clang++ "$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNIS_FUZZ=ON >&2
ninja -C "$build" -j "${JOBS:-$(nproc)}" fuzz_targets >&2

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for list in "$build"/tests/fuzz/*.seeds; do targets+=("$(basename "$list" .seeds)"); done
fi
failed=()
for name in "${targets[@]}"; do
  program="$build/tests/fuzz/fuzz_$name"
  [ -x "$program" ] || { echo "no fuzz target $name" >&2; exit 2; }
  # The seeds as files of one folder, named by their content.
  seeds="$build/fuzz-seeds/$name"
  rm -rf "$seeds"
  mkdir -p "$seeds"
  while IFS= read -r seed; do
    [ -n "$seed" ] && cp "$seed" "$seeds/$(sha1sum < "$seed" | cut -c1-40)"
  done < "$build/tests/fuzz/$name.seeds"
  if [ -n "$runs" ]; then
    # A corpus of this run alone, so that earlier runs' finds change nothing.
    corpus="$build/fuzz-corpus-fixed/$name"
    rm -rf "$corpus"
  else
    corpus="$build/fuzz-corpus/$name"
  fi
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-logs/$name.log"
  regressions="$root/tests/fuzz/regressions/$name"
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  dirs=("$corpus" "$seeds")
  [ -d "$regressions" ] && dirs+=("$regressions")
  if [ -n "$runs" ]; then
    limits=(-runs="$runs" -seed=1 -use_cmp=0)
    span="$runs inputs"
  else
    limits=(-max_total_time="$seconds")
    span="${seconds} s"
  fi
  if "$program" "${limits[@]}" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${dirs[@]}" >"$log" 2>&1; then
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz $name: ${executed:-?} inputs, no crash"
  else
    echo "fuzz $name: CRASHED; the log is $log:"
    tail -n 40 "$log"
    mkdir -p "$regressions"
    for input in "$artifacts"/*; do
      [ -f "$input" ] || continue
      cp "$input" "$regressions/"
      echo "  kept $(basename "$input") as a regression case in tests/fuzz/regressions/$name/"
    done
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that crashed: ${failed[*]}"
  exit 1
fi
echo "every fuzz target ran ${span} without a crash"
