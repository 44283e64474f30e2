#!/usr/bin/env bash
# tests/apps/examples_change_no_tracked_file.sh HOST WORK: runs every example session as the
# README's main job runs them (scripts/run-example.sh, with the host HOST built already and
# the working folders under WORK, where each session's output stays as NAME.output and its
# status as NAME.result, for the tests of the examples to read) and fails when the tree's files are not as they were
# before: no tracked file changed and no file appeared outside the ignored build folders.
# Exits 77 (skipped) outside a git checkout.
set -euo pipefail
host=$1
work=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
# An earlier run's sessions are gone before anything else: the tests of the examples read
# what is left here.
rm -rf "$work"
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 77; }
# What git sees of the tree: the status of every file it does not ignore, and the content of
# the changes already there.
snapshot() {
  git -C "$root" status --porcelain=v1 --untracked-files=all
  git -C "$root" diff HEAD --binary | sha1sum
  git -C "$root" ls-files --others --exclude-standard -z | (cd "$root" && xargs -0 -r sha1sum)
}
before=$(snapshot)
mkdir -p "$work"
if ! "$root/scripts/run-example.sh" --host "$host" --work "$work" >"$work/summary.txt" 2>&1; then
  cat "$work/summary.txt"
  echo "the examples failed"
  exit 1
fi
after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "running the examples changed the tree:"
  diff <(echo "$before") <(echo "$after") || true
  exit 1
fi
# The drawings' title blocks carry the day of the last commit (or of SOURCE_DATE_EPOCH), not
# the day the examples ran: pictures refreshed on another day are the same.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
day=$(date -u -d "@$epoch" +%Y-%m-%d)
days=$(grep -ohE '(19|20)[0-9]{2}-[01][0-9]-[0-3][0-9]' "$work"/*/*.svg 2>/dev/null | sort -u || true)
if [ -z "$days" ] || [ "$days" != "$day" ]; then
  echo "the drawings carry the days ${days:-(none)}, not $day, the day of the last commit"
  exit 1
fi
tail -n 1 "$work/summary.txt"
echo "no file of the tree changed; the drawings carry the day of the last commit, $day"
