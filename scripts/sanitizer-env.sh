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
#
# The sanitizers do not follow the C library's blocks of thread-local storage of the modules
# loaded with dlopen (the host's add-in module, the modeller's STEP module and its libraries):
# the C library of this machine allocates them with malloc, and this clang's runtime takes such
# a block that starts 16 bytes into a page for an old C library's layout and reads the
# allocator's chunk header before it as the block's bounds. The leak check's tracer then
# scanned from a small garbage address and died ("Tracer caught signal 11") at the exit of a
# test whose allocations happened to put the first such block there, now and then, more or less
# often as the code and its optimisation moved the allocations. The blocks are found still:
# malloc made them, and the thread's table of them, which the check scans, points to them.
# tests/sanitizer/leak_check_test.cpp puts a block in each place of a page and exits through
# the check.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1:intercept_tls_get_addr=0
# Leaks the check reports that are none are listed, with why, in scripts/lsan-suppressions.txt.
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
