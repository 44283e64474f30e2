#!/usr/bin/env bash
# The walk through the whole shipped catalogue: every plate supplier, gate type, guide
# supplier, type and size the definition dialog offers, and each gate type of each plate
# supplier with each plate a designer may add (a cushion plate, a plate under the B plate, a
# hot runner's hot-runner plate), each built as a rebuild of one project and checked by the
# mold check; it prints how many bases it built, how fast, and every
# finding grouped by kind. Builds the tests first (scripts/run-tests.sh's Debug folder). The
# whole walk runs in shards side by side, as many as JOBS (default: the machine's cores), each
# in a process of its own; their outputs are in build/mold-walk/. With --sample it builds
# every type once, on sizes spread over the lists, instead of every size, in one process.
# With TARNIS_MOLD_WALK_ONLY=TEXT set, the shards build only the bases whose description (as the
# findings lead with it) starts with TEXT, each with its clashes. With TARNIS_MOLD_WALK_KNOWN=1
# set, each shard's output also lists the findings the walk declares, "known: BASE: FINDING".
# Each shard's output says every other finding as it finds it ("finding: BASE: FINDING").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
jobs=${JOBS:-$(nproc)}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C "$build" -j "$jobs" addin_tests
test="MoldWalk.DISABLED_EveryBaseOfTheCatalogueIsAMold"
if [ "${1:-}" = "--sample" ]; then
  unset TARNIS_MOLD_WALK
  exec "$build/tests/addin_tests" --gtest_also_run_disabled_tests --gtest_filter="$test"
fi
export TARNIS_MOLD_WALK=all
logs="$build/mold-walk"
rm -rf "$logs"
mkdir -p "$logs"
start=$(date +%s)
pids=()
for ((i = 0; i < jobs; ++i)); do
  TARNIS_MOLD_WALK_SHARD="$i/$jobs" "$build/tests/addin_tests" --gtest_also_run_disabled_tests \
    --gtest_filter="$test" >"$logs/shard$i.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
seconds=$(($(date +%s) - start))
for ((i = 0; i < jobs; ++i)); do
  echo "== shard $i/$jobs"
  sed -n '/^mold walk:/p;/^the findings by kind:/,/^\[/p' "$logs/shard$i.log" | grep -v '^\['
done
awk -v seconds="$seconds" -v jobs="$jobs" '/^mold walk: [0-9]+ bases/ { bases += $3 }
  END { printf "the whole walk: %d bases in %d s wall, %d shards side by side, %.1f builds a second\n",
        bases, seconds, jobs, bases / (seconds > 0 ? seconds : 1) }' "$logs"/shard*.log
if [ "$status" -eq 0 ]; then echo "no finding"; else echo "findings: see above and $logs/"; fi
exit "$status"
