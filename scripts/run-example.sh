#!/usr/bin/env bash
# Builds the command-line host and the add-in (nothing else) in an optimised build folder of
# their own, build/example-build/, and runs the example sessions of examples/ in it, on the
# shipped installation folder, each in a fresh working folder under build/example-work/.
# The first session is printed in full; the others then run side by side (as many at once as
# JOBS), and one line per session says whether it passed, how long it took and the pictures
# it wrote; the whole output of every session is kept in a log file, which the last line
# names.
#
#   scripts/run-example.sh [--refresh] [--host FILE] [--work DIR] [SESSION...]
#     SESSION     run only these sessions (names of examples/*.tarnis, without .tarnis)
#     --refresh   make the kept pictures beside the scripts, in examples/<session>/ (and the
#                 drawings among them as PNG too, with rsvg-convert), the
#                 ones the sessions wrote now (without it no file of the tree changes)
#     --host FILE run this tarnis-host, built already, instead of building one
#     --work DIR  the folder of the working folders and the log (default build/example-work)
#   JOBS=N        build jobs and sessions at once (default: the machine's cores)
#   SOURCE_DATE_EPOCH=SECONDS  the day the drawings' title blocks carry (default: the day of
#                 the last commit)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/run-example.sh [--refresh] [--host FILE] [--work DIR] [SESSION...]"
refresh=""
host=""
work_root="$root/build/example-work"
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --refresh) refresh=1 ;;
    --host) host=${2:?$usage}; shift ;;
    --work) work_root=${2:?$usage}; shift ;;
    -h|--help) echo "$usage"; exit 0 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) names+=("$1") ;;
  esac
  shift
done
# The drawings' title blocks carry the day they are drawn: the day of the checkout's last commit
# unless SOURCE_DATE_EPOCH names another, so that pictures refreshed on another day are the same.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null) && [ -n "$epoch" ]; then
  export SOURCE_DATE_EPOCH=$epoch
fi
# Paths inside the tree are shown from its root.
show() { case "$1" in "$root"/*) echo "${1#"$root"/}" ;; *) echo "$1" ;; esac; }

if [ -z "$host" ]; then
  "$root/scripts/install-deps.sh"
  build="$root/build/example-build"
  # Optimised at -O1, which compiles a quarter faster than -O3: on a first run the build is
  # what the designer waits for, not the sessions' few seconds.
  "$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  jobs=${JOBS:-$(nproc)}
  echo "building the host and the add-in in $(show "$build") with $jobs jobs (its output: $(show "$build")/build.log)"
  # A first build takes minutes: on a terminal its progress is shown on one line, the steps
  # done of all, so that a newcomer sees it move.
  progress() {
    if [ -t 1 ]; then
      local line
      while IFS= read -r line; do
        case "$line" in \[*/*\]*) printf '\r  %s' "${line%%]*}]" ;; esac
      done
      printf '\r%-20s\r' ''
    else
      cat >/dev/null
    fi
  }
  if ! ninja -C "$build" -j "$jobs" tarnis-host 2>&1 | tee "$build/build.log" | progress; then
    tail -n 60 "$build/build.log"
    echo "the build failed; its whole output is in $(show "$build")/build.log"
    exit 1
  fi
  host="$build/apps/tarnis-host/tarnis-host"
fi
[ -x "$host" ] || { echo "no host at $host" >&2; exit 2; }

# The first session comes first; the others follow in name order.
scripts=()
if [ ${#names[@]} -gt 0 ]; then
  for name in "${names[@]}"; do
    script="$root/examples/${name%.tarnis}.tarnis"
    [ -f "$script" ] || { echo "no example session $name in examples/" >&2; exit 2; }
    scripts+=("$script")
  done
else
  scripts=("$root/examples/first_session.tarnis")
  for s in "$root"/examples/*.tarnis; do
    [ "$s" = "${scripts[0]}" ] || scripts+=("$s")
  done
fi

mkdir -p "$work_root"
log="$work_root/run-example.log"
: >"$log"

# One session in a fresh working folder; its output goes to NAME.output, its status and time
# in nanoseconds to NAME.result (both stay, beside the working folder, for the tests of the
# examples to read). What the session changed is saved when it ends (--save-on-exit), as a
# designer saves his project: the folder holds the project as the session left it, which a
# test reopens (tests/apps/sessions/example_reopen_test.cpp), and a save that fails fails
# the session.
run_session() {
  local script=$1 name work output start status=0
  name=$(basename "$script" .tarnis)
  work="$work_root/$name"
  output="$work_root/$name.output"
  rm -rf "$work"
  mkdir -p "$work"
  start=$(date +%s%N)
  if [ "${2:-}" = "--show" ]; then
    "$host" --install "$root/install" --work "$work" --save-on-exit "$script" 2>&1 | tee "$output" || status=1
  else
    "$host" --install "$root/install" --work "$work" --save-on-exit "$script" >"$output" 2>&1 || status=1
  fi
  echo "$status $(($(date +%s%N) - start))" >"$work_root/$name.result"
}

# The first session alone, printed as it runs; then the others side by side, as many at once
# as JOBS, each reported in order when all have ended.
echo "=== $(basename "${scripts[0]}" .tarnis) (the whole output of every session goes to $(show "$log")) ==="
run_session "${scripts[0]}" --show
echo "sessions:"
jobs=${JOBS:-$(nproc)}
running=0
for script in "${scripts[@]:1}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_session "$script" &
  running=$((running + 1))
done
wait

failed=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .tarnis)
  work="$work_root/$name"
  output="$work_root/$name.output"
  read -r status nanoseconds <"$work_root/$name.result"
  seconds=$(awk -v ns="$nanoseconds" 'BEGIN { printf "%.1f", ns / 1e9 }')
  pictures=("$work"/*.svg)
  [ -e "${pictures[0]}" ] || pictures=()
  where=""
  if [ ${#pictures[@]} -gt 0 ]; then
    where=" in $(show "$work")"
    if [ -n "$refresh" ] && [ "$status" -eq 0 ]; then
      kept="$root/examples/$name"
      mkdir -p "$kept"
      rm -f "$kept"/*.svg
      cp "${pictures[@]}" "$kept/"
      where="$where, copied to examples/$name/"
      # The drawings (a title block's pictures) also as PNG, as they print, for a look without
      # a browser: rendered by rsvg-convert (Debian's librsvg2-bin, with a CJK font such as
      # fonts-wqy-microhei for the title blocks' and tables' texts) where it is installed.
      drawings=()
      for picture in "${pictures[@]}"; do
        grep -q 'class="title-block"' "$picture" && drawings+=("$picture")
      done
      if [ ${#drawings[@]} -gt 0 ]; then
        if command -v rsvg-convert >/dev/null; then
          rm -f "$kept"/*.png
          for picture in "${drawings[@]}"; do
            rsvg-convert --dpi-x 100 --dpi-y 100 -b white "$picture" -o "$kept/$(basename "$picture" .svg).png"
          done
          where="$where with ${#drawings[@]} drawing(s) as PNG"
        else
          where="$where (no rsvg-convert: the drawings' PNGs left as they were)"
        fi
      fi
    fi
  fi
  result="passed"
  if [ "$status" -ne 0 ]; then
    result="FAILED"
    failed=$((failed + 1))
  fi
  printf '  %-24s %-6s %5s s  %2d picture(s)%s\n' "$name" "$result" "$seconds" "${#pictures[@]}" "$where"
  [ "$status" -eq 0 ] || grep '^script error' "$output" | tail -n 1 | sed 's/^/      /'
  {
    echo "=== $name: $result in $seconds s ==="
    cat "$output"
  } >>"$log"
done
echo "${#scripts[@]} session(s): $((${#scripts[@]} - failed)) passed, $failed failed; the whole output is in $(show "$log")"
[ "$failed" -eq 0 ]
