#!/usr/bin/env bash
# Builds the system and runs the example sessions of examples/ in the command-line host,
# on the shipped installation folder, each in a fresh working folder under build/. The
# pictures a session saves (its svg steps) are copied beside its script, into
# examples/<session>/, where they are kept with the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$("$root/scripts/build.sh" | tail -n 1)
host="$build/apps/tarnis-host/tarnis-host"
# The first session comes first; the others follow in name order.
scripts=("$root/examples/first_session.tarnis")
for s in "$root"/examples/*.tarnis; do
  [ "$s" = "${scripts[0]}" ] || scripts+=("$s")
done
for script in "${scripts[@]}"; do
  name=$(basename "$script" .tarnis)
  work="$build/example-work/$name"
  rm -rf "$work"
  mkdir -p "$work"
  echo "=== $name ==="
  "$host" --install "$root/install" --work "$work" "$script"
  pictures=("$work"/*.svg)
  if [ -e "${pictures[0]}" ]; then
    mkdir -p "$root/examples/$name"
    cp "${pictures[@]}" "$root/examples/$name/"
  fi
done
