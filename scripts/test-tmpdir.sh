# Sourced by scripts/run-tests.sh and scripts/run-fuzz.sh: the temporary folders of the
# programs they run (each test's working folder, the models it saves, syncs and removes
# again, a fuzz target's files) go to a folder of their own in the memory file system when
# the machine has one with room (2 GB free: a container's is often 64 MB, which the tests
# would fill) and TMPDIR names no other place. On a disk every file made, synced and
# removed is the file system's journal's work: in memory the tests spend half the system
# time and wait for no disk, and they make, sync and remove the same files. The folder goes
# when the script ends.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
  [ "$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')" -ge 2097152 ] 2>/dev/null; then
  TMPDIR=$(mktemp -d /dev/shm/tarnis-XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
