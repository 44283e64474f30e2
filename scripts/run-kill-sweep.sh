#!/usr/bin/env bash
# The whole kill sweep (tests/apps/host/interrupted_build_test.cpp): a new project's build, two
# rebuilds saved the README's way and the examples' way and a save a full disk refused, a
# placing, a deletion and the save on exit, with a host killed (or the power cut) before each of
# their file events in the working folder; every folder such a kill leaves is opened as the next
# session opens it, and must hold the project as it was before the interrupted save or after it,
# as that session's words say. Then the same commands meet a full disk and a file-size limit at
# each file they make and each journal they write: each leaves the folder as before it, saying
# why. The suite takes a sample of the points; this takes every one and prints the figures: the
# file events, per phase what the next session said (finished, rolled back, nothing), and the
# commands failed. Builds the tests first (the Debug folder of scripts/run-tests.sh). JOBS=N sets
# the build jobs (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/build-host-tests.sh"
. "$root/scripts/test-tmpdir.sh"
export TARNIS_THREADS=${TARNIS_THREADS:-1}
start=$(date +%s)
status=0
TARNIS_KILL_SWEEP=all "$build/tests/host_app_tests" --gtest_brief=1 \
  --gtest_filter='InterruptedBuild.*' || status=$?
echo "the whole sweep took $(($(date +%s) - start)) s"
exit "$status"
