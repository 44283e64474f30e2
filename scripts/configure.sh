#!/usr/bin/env bash
# scripts/configure.sh BUILD_FOLDER CMAKE_FLAGS...: configures a build folder with Ninja,
# unless it is configured already. Once configured, ninja configures it again by itself
# when a CMakeLists.txt changes or a source file comes or goes, so an unchanged tree goes
# straight to building.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
# Every folder compiles with clang, the Debug, sanitizer, example and benchmark builds alike,
# so that the warnings CI fails on are the warnings every build fails on: on this code clang
# takes half of gcc's CPU time (a test unit 17.7 s against 35.3 s, a platform unit 25 s
# against 55 s) and a third less memory. CXX=g++ (and CC=gcc) choose gcc when a folder is
# configured; a folder keeps the compiler it was configured with.
export CC=${CC:-clang} CXX=${CXX:-clang++}
if [ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ]; then
  exit 0
fi
echo "configuring $build"
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
