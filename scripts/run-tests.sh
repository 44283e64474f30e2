#!/usr/bin/env bash
# Builds the system and runs every test. With --sanitize: the same in an address and
# undefined-behaviour sanitizer build. JOBS=N sets the build jobs and the tests run at once
# (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$("$root/scripts/build.sh" "$@" | tail -n 1)
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}"
