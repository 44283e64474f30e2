#!/usr/bin/env bash
# Builds the system and runs every test. With --sanitize: the same in an address and
# undefined-behaviour sanitizer build, on the unit tests and a sample of the session suites
# (the walks through the catalogue, the other session suites and the fuzz seeds' replays run
# in the Debug build; CI's fuzz run starts from the same seeds); with --sanitize --all, every
# test there too, for a longer look. JOBS=N sets the build jobs and the tests run at once
# (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
all=OFF
args=()
for arg in "$@"; do
  case "$arg" in
    --all) all=ON ;;
    *) args+=("$arg") ;;
  esac
done
build=$("$root/scripts/build.sh" "${args[@]}" | tail -n 1)
if [ "${args[0]:-}" = "--sanitize" ] && ! grep -q "^TARNIS_SANITIZE_ALL:BOOL=$all\$" "$build/CMakeCache.txt"; then
  # Only the list of tests changes: nothing is compiled again.
  cmake -B "$build" -DTARNIS_SANITIZE_ALL="$all" >/dev/null
fi
. "$root/scripts/sanitizer-env.sh"
. "$root/scripts/test-tmpdir.sh"
# The tests run side by side, as many as JOBS: each runs its parallel steps (the modeller's
# Booleans, the checks' measures, the pictures) on one thread (platform/solid/threads.h).
export TARNIS_THREADS=1
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}"
