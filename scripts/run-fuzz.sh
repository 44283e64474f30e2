#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and the address and
# undefined-behaviour sanitizers (in build-fuzz/), then runs each target for SECONDS
# seconds (default 60), one after another, on its seeds, the inputs its earlier runs found
# (build-fuzz/fuzz-corpus/) and its kept regression cases. An input that crashes a target
# is kept as a new regression case in tests/fuzz/regressions/TARGET/ (commit it with the
# mend); the script then exits with status 1. With TARGET names after SECONDS, runs only those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/run-fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNIS_FUZZ=ON \
  >/dev/null
ninja -C "$build" fuzz_targets >&2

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
  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-logs/$name.log"
  regressions="$root/tests/fuzz/regressions/$name"
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  dirs=("$corpus" "$seeds")
  [ -d "$regressions" ] && dirs+=("$regressions")
  if "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${dirs[@]}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz $name: ${runs:-?} inputs in ${seconds} s, no crash"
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
echo "every fuzz target ran ${seconds} s without a crash"
