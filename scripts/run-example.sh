#!/usr/bin/env bash
# Builds the system and runs the first example session in the command-line host, on the
# shipped installation folder, with a fresh working folder under build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$("$root/scripts/build.sh" | tail -n 1)
work="$build/example-work"
rm -rf "$work"
mkdir -p "$work"
"$build/apps/tarnis-host/tarnis-host" --install "$root/install" --work "$work" "$root/examples/first_session.tarnis"
