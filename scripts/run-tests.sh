#!/usr/bin/env bash
# Builds the system and runs every test. With --sanitize: the same in an address and
# undefined-behaviour sanitizer build. JOBS=N sets the build jobs and the tests run at once
# (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$("$root/scripts/build.sh" "$@" | tail -n 1)
. "$root/scripts/sanitizer-env.sh"
# The tests run side by side, as many as JOBS: each runs its parallel steps (the modeller's
# Booleans, the checks' measures, the pictures) on one thread (platform/solid/threads.h).
export TARNIS_THREADS=1
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}"
