#!/usr/bin/env bash
# Installs the Debian packages the project builds with, when any is missing: the compiler
# and libraries of the build, clang with its sanitizer and libFuzzer runtimes for the fuzz
# targets (scripts/run-fuzz.sh), Python for the generators of tools/, PIL for those that
# draw pictures, Open CASCADE Technology for the solid modeller (platform/solid), and valgrind,
# whose callgrind counts the regeneration's instructions (scripts/run-benchmarks.sh), and
# simdjson, which parses the model files (nlohmann's parser words what it refuses), and
# rsvg-convert with a CJK font, which renders the examples' drawings as PNG
# (scripts/run-example.sh --refresh).
set -euo pipefail
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev nlohmann-json3-dev libsimdjson-dev python3 clang libclang-rt-14-dev lld
          python3-pil libbenchmark-dev valgrind
          libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
          libocct-data-exchange-dev libocct-ocaf-dev librsvg2-bin fonts-wqy-microhei)
# A tree that found them all once skips the query until the package database or this list
# changes (the stamp is newer than both): a run on an unchanged machine goes straight on.
root=$(cd "$(dirname "$0")/.." && pwd)
stamp="$root/build/.install-deps-done"
if [ "$stamp" -nt /var/lib/dpkg/status ] && [ "$stamp" -nt "$0" ]; then
  exit 0
fi
# One query for all of them (a dpkg -s each takes seconds on a busy machine). It fails when
# one of them was never installed; what it printed still holds.
installed=" $({ dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
  awk '$1 == "ii" { printf "%s ", $2 }')"
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  mkdir -p "$(dirname "$stamp")" && touch "$stamp"
  exit 0
fi
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
mkdir -p "$(dirname "$stamp")" && touch "$stamp"
