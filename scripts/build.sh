#!/usr/bin/env bash
# Configures (once) and builds the project in its Debug build folder, build/. With
# --sanitize: an address and undefined-behaviour sanitizer build in build-sanitize/. Targets
# named after the options are built alone (default: everything). Prints the build folder on
# its last line. JOBS=N sets the build jobs (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build"
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  flags=(-DTARNIS_SANITIZE=ON)
  shift
fi
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Debug "${flags[@]}" >&2
ninja -C "$build" -j "${JOBS:-$(nproc)}" "$@" >&2
echo "$build"
