# Sourced by scripts/run-tests.sh and scripts/run-fuzz.sh: how the sanitizer build's programs
# run. Leaks are reported, undefined behaviour stops the program with its stack.
#
# Freed memory waits 64 MB of later frees (not the default 256 MB) before it is handed out
# again: the solid modeller allocates and frees so much that the larger quarantine cost a
# third of the tests' time (page faults and recycling), while a use after free is still
# caught within the last 64 MB of frees.
#
# Free memory stays with the program instead of going back to the system every five seconds:
# the next allocations would fault the same pages in again, and on a virtual machine a page
# fault is dear. It cut the system's time of the sanitizer tests by a third and their CPU
# time by a tenth. A program's memory still never grows past its peak, and nothing that is
# checked changes.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1
# Leaks the check reports that are none are listed, with why, in scripts/lsan-suppressions.txt.
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
