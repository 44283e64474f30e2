#!/usr/bin/env bash
# Configures and builds the project. With --sanitize: an address and undefined-behaviour
# sanitizer build in its own folder. Prints the build folder on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build"
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  flags=(-DTARNIS_SANITIZE=ON)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${flags[@]}" >/dev/null
ninja -C "$build" >&2
echo "$build"
