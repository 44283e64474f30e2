#!/usr/bin/env bash
# tests/time_limit/time_limit_test.sh LIMIT BUILD: the tests' time limits (LIMIT, the program
# tarnis_time_limit) hold on a loaded machine and still catch a test that never ends: a test that
# gets a quarter of a core takes four times as long on the clock and passes within a limit of
# processor time it would pass on a quiet machine; one that works on and on is stopped by it, one
# that waits on what never comes (and the processes it started) once it takes no processor time;
# a test's own exit status comes through. And every test of the build folder BUILD runs within
# such limits (none with a limit on the clock alone).
set -uo pipefail
limit=$1
build=$2
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
# About a second of processor time's work; how much it took alone.
work='i=0; while ((i < 2000000)); do ((i++)); done'
cpu=$( { TIMEFORMAT='%3U+%3S'; time bash -c "$work"; } 2>&1) || fail "the work alone failed"
# Within a limit of twice that (and a second), on a fifth of a core: the worker is stopped four
# fifths of the time, as on a machine five times as loaded as it has cores (the pauses waited
# out by the shell itself, on a pipe no one writes into). It takes longer on the clock than the
# limit, where a limit on the clock would have stopped it.
allowed=$(awk "BEGIN { print int(2 * ($cpu) + 1) }")
pipe=$(mktemp -u)
mkfifo "$pipe"
loaded="exec 3<>'$pipe'; bash -c '$work' & worker=\$!
while kill -STOP \$worker 2>/dev/null; do read -t 0.4 -u 3; kill -CONT \$worker 2>/dev/null; read -t 0.1 -u 3; done
wait \$worker"
start=$(date +%s%N)
"$limit" --cpu "$allowed" --idle 30 -- bash -c "$loaded"
status=$?
took=$((($(date +%s%N) - start) / 1000000))
rm -f "$pipe"
[ "$status" -eq 0 ] || fail "the work on a fifth of a core ended with $status within $allowed s of processor time"
[ "$took" -gt $((allowed * 1000)) ] || fail "the work on a fifth of a core took $took ms on the clock, within $allowed s"

# Works on and on: stopped once it has taken its processor time.
output=$("$limit" --cpu 1 --idle 30 -- bash -c 'while :; do :; done' 2>&1)
status=$?
[ "$status" -eq 124 ] || fail "a test that never ends ended with $status"
grep -q "more processor time than its limit" <<<"$output" || fail "no word of why: $output"

# Waits on what never comes, in a process it started: stopped, with what it started.
marker=tarnis-time-limit-test-$$
output=$("$limit" --cpu 30 --idle 1 -- bash -c "exec -a $marker sleep 1000 & wait" 2>&1)
status=$?
[ "$status" -eq 124 ] || fail "a test that waits forever ended with $status"
grep -q "no processor time for longer than its limit" <<<"$output" || fail "no word of why: $output"
sleep 0.2
! pgrep -f "^$marker" >/dev/null || fail "what the hung test started runs on"

# A test's own exit status, and its signal.
"$limit" --cpu 5 --idle 5 -- bash -c 'exit 3'
[ $? -eq 3 ] || fail "the exit status 3 did not come through"
"$limit" --cpu 5 --idle 5 -- bash -c 'kill -TERM $$'
[ $? -eq $((128 + 15)) ] || fail "the end by SIGTERM did not come through"

# Every test of the build runs within the limits.
unlimited=$(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or [""]
    if not command[0].endswith("/tarnis_time_limit"):
        print(test["name"])')
[ -z "$unlimited" ] || fail "tests with a limit on the clock alone: $unlimited"

[ "$failed" -eq 0 ] && echo "the time limits hold"
exit "$failed"
