# Sourced by the scripts that walk sessions of the host (run-workflow-walk.sh, run-kill-sweep.sh),
# with $root set: the Debug folder of scripts/run-tests.sh, configured if it is not yet, with the
# host's session tests and the host built in it. Sets build and jobs (JOBS=N, default: the
# machine's cores).
build="$root/build"
jobs=${JOBS:-$(nproc)}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C "$build" -j "$jobs" host_app_tests tarnis tarnis-host
