#!/usr/bin/env bash
# scripts/configure.sh BUILD_FOLDER CMAKE_FLAGS...: configures a build folder with Ninja,
# unless it is configured already. Once configured, ninja configures it again by itself
# when a CMakeLists.txt changes or a source file comes or goes, so an unchanged tree goes
# straight to building.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
if [ -f "$build/build.ninja" ] && [ -f "$build/CMakeCache.txt" ]; then
  exit 0
fi
echo "configuring $build"
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
