#!/usr/bin/env bash
# Configures (once) and builds the project in its Debug build folder, build/ (clang). With
# --sanitize: the sanitizer build in build-sanitize/ (clang, address and undefined-behaviour
# sanitizers, the platform's library and the modeller's layer optimised a little so that the
# tests run fast under them, the rest unoptimised: CMakeLists.txt says why), which also holds
# the fuzz targets as libFuzzer programs (scripts/run-fuzz.sh). Targets named after the
# options are built alone (default: everything). Prints the build folder on its last line.
# JOBS=N sets the build jobs (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=Debug)
# The Debug build compiles with clang: on this code it takes half of gcc's CPU time (a test
# unit 17.7 s against 35.3 s, a platform unit 25 s against 55 s) and a third less memory; its
# warnings are errors as gcc's were (CMakeLists.txt, tarnis_warnings). CXX=g++ chooses gcc
# when a folder is configured; a folder keeps the compiler it was configured with.
export CXX=${CXX:-clang++}
# TARNIS_DEBUG_FLAGS=FLAGS replaces the Debug build's -g when the folder is configured: CI
# (.ci/run) gives -g0, no debug information, which none of its tests and checks reads (a failing
# test names its file and line from the source) and which took a fourteenth of the build's
# CPU even as line tables alone (-g1). A developer's Debug build keeps the whole information
# for the debugger.
if [ -n "${TARNIS_DEBUG_FLAGS:-}" ] && [ "${1:-}" != "--sanitize" ]; then
  flags+=("-DCMAKE_CXX_FLAGS_DEBUG=$TARNIS_DEBUG_FLAGS")
fi
# TARNIS_DEBUG_OPTIONS="-DNAME=VALUE ..." adds CMake options when the Debug folder is
# configured: CI (.ci/run) leaves out there what its run never uses.
if [ -n "${TARNIS_DEBUG_OPTIONS:-}" ] && [ "${1:-}" != "--sanitize" ]; then
  read -r -a options <<<"$TARNIS_DEBUG_OPTIONS"
  flags+=("${options[@]}")
fi
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  export CC=clang CXX=clang++
  flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DTARNIS_FUZZ=ON)
  # A folder configured before the sanitizer build held the fuzz targets is made again.
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^TARNIS_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
    rm -rf "$build"
  fi
  shift
fi
# The compiler and the linker take their memory in pages of 2 MB where the system gives them on
# request (transparent huge pages in "madvise" mode, as on our machines; elsewhere nothing
# changes): a unit's compile faulted in some 50,000 pages of 4 kB and missed the processor's
# address cache at each, and took a quarter to a third less CPU with the large pages (a test
# unit 11.8 s against 7.4 s, a sanitizer platform unit 7.6 s against 5.4 s).
export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1"
# One build at a time in a folder: CI runs the sanitizer build's tests and the fuzz targets at
# once, and both ask for the build first.
mkdir -p "$build"
exec 9>"$build/.build-lock"
flock 9
"$root/scripts/configure.sh" "$build" "${flags[@]}" >&2
ninja -C "$build" -j "${JOBS:-$(nproc)}" "$@" >&2
echo "$build"
