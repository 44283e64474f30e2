#!/usr/bin/env bash
# replay_fuzzer.sh PROGRAM SEED_LIST REGRESSIONS: the replay test of a libFuzzer program.
# Runs it once on each seed the list names and each kept regression case (libFuzzer runs
# input files given by name once each and stops at the first that fails a check).
set -euo pipefail
program=$1
list=$2
regressions=$3
inputs=()
while IFS= read -r line; do
  [ -n "$line" ] && inputs+=("$line")
done <"$list"
if [ -d "$regressions" ]; then
  while IFS= read -r -d '' input; do inputs+=("$input"); done < <(find "$regressions" -type f -print0 | sort -z)
fi
[ ${#inputs[@]} -gt 0 ] || { echo "no inputs to replay" >&2; exit 1; }
# The program's status (pipefail), its output without a line per input.
status=0
"$program" "${inputs[@]}" 2>&1 | { grep -v '^Running: \|^Executed ' || true; } || status=$?
echo "${#inputs[@]} inputs replayed"
exit "$status"
