#!/usr/bin/env bash
# The walk through the whole shipped catalogue: every plate supplier, gate type, guide
# supplier, type and size the definition dialog offers, each built as a rebuild of one project
# and checked by the mold check; it prints how many bases it built, how fast, and every
# finding. Builds the tests first (scripts/run-tests.sh's Debug folder). With --sample it builds
# every type once, on sizes spread over the lists, instead of every size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
jobs=${JOBS:-$(nproc)}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C "$build" -j "$jobs" addin_tests
if [ "${1:-}" = "--sample" ]; then
  unset TARNIS_MOLD_WALK
else
  export TARNIS_MOLD_WALK=all
fi
"$build/tests/addin_tests" --gtest_also_run_disabled_tests --gtest_filter='MoldWalk.DISABLED_EveryBaseOfTheCatalogueIsAMold'
