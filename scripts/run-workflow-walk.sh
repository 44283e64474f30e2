#!/usr/bin/env bash
# The whole designer-workflow walk (tests/apps/sessions/workflow_walk_session_test.cpp):
# sessions made from seeds, each placing, redefining, rebuilding the mold base to another base and back,
# regenerating, saving and reopening, and editing in the host's tree between the commands
# (suppress and resume, delete, one of two waterlines of one UDF in one plate among them, the
# cavity insert suppressed under its sub-insert and screws, or deleted with them as the last
# edit, move a datum point, a new prefix and back; one session in five
# saves and reopens after every step), held after every step to what a designer expects; it
# prints each session's base, steps and time, every failure with its seed and step, and the
# declared findings the walk met, by their reason. Builds the tests first (scripts/run-tests.sh's
# Debug folder). The seeds run in shards side by side, as many as JOBS (default: the machine's
# cores), each in a process of its own; their outputs are in build/workflow-walk/, with each
# session's script (seedN.tarnis), which tarnis-host runs again. SEEDS chooses the seeds:
# ranges and single seeds apart by commas (default 1-80; "15,27,40-44"). TARNIS_WORKFLOW_WALK_LIST=1
# lists the sessions instead of walking them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/build-host-tests.sh"
test="WorkflowWalk.DISABLED_EverySessionOfTheWalk"
logs="$build/workflow-walk"
rm -rf "$logs"
mkdir -p "$logs"
export TARNIS_WORKFLOW_WALK_SEEDS=${SEEDS:-1-80}
export TARNIS_WORKFLOW_WALK_SCRIPTS="$logs"
# Each shard runs its steps on one thread: the shards take the cores.
export TARNIS_THREADS=1
. "$root/scripts/test-tmpdir.sh"
start=$(date +%s)
pids=()
for ((i = 0; i < jobs; ++i)); do
  TARNIS_WORKFLOW_WALK_SHARD="$i/$jobs" "$build/tests/host_app_tests" --gtest_also_run_disabled_tests \
    --gtest_filter="$test" >"$logs/shard$i.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
seconds=$(($(date +%s) - start))
# Each session's line and its steps, by seed.
awk '/^workflow walk: seed/ { seed = $4 + 0; head = $0; getline; print seed "\t" head "\t" $0 }' "$logs"/shard*.log |
  sort -n | awk -F'\t' '{ print $2; print $3 }'
echo "== failures"
grep -h '^seed [0-9]*, ' "$logs"/shard*.log | sort -t' ' -k2,2n -s || echo "none"
echo "== declared findings met, by reason"
awk '/^declared: / { n = $2; sub(/^declared: [0-9]+ x /, ""); count[$0] += n }
  END { for (why in count) print count[why] " x " why }' "$logs"/shard*.log | sort -rn
awk -v seconds="$seconds" -v jobs="$jobs" '/^workflow walk: seed/ { sessions++; steps += $(NF-5); cpu += $(NF-3) }
  END { printf "the whole walk: %d sessions, %d steps, %d s wall on %d shards, %d s in the sessions\n",
        sessions, steps, seconds, jobs, cpu }' "$logs"/shard*.log
exit "$status"
