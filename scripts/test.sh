#!/usr/bin/env bash
# Installs what is missing, builds the programs and tests with the sanitizers and runs every test.
# Benchmarks are not built here: scripts/bench.sh builds and runs them.
#
# The terminal shows the build's progress, then the failures only; the whole build output is in
# build/build.log and the whole test output in build/test.log.
# Parallel test jobs: CTEST_PARALLEL_LEVEL, else CMAKE_BUILD_PARALLEL_LEVEL, else the core count.
# At its end (and after a failure) it prints the build's and the tests' wall and CPU time.
set -euo pipefail
cd "$(dirname "$0")/.."

# The CPU time of this shell's finished children (user + system, in seconds) into cpu_now. `times`
# runs in this shell itself: in a $(...) subshell it would count the subshell's children only.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
children_cpu() {
  times > "$times_file"
  cpu_now=$(awk 'NR == 2 {
    for (i = 1; i <= 2; i++) { split($i, t, "m"); sub("s", "", t[2]); s += t[1] * 60 + t[2] }
    printf "%.1f", s }' "$times_file")
}
now() { date +%s.%N; }
phase_start_wall=$(now)
children_cpu
phase_start_cpu=$cpu_now
phases=()
# Ends the phase begun at the last call (or at the start) and records its figures under the name $1.
end_phase() {
  local wall cpu
  children_cpu
  wall=$(awk -v a="$phase_start_wall" -v b="$(now)" 'BEGIN { printf "%.0f", b - a }')
  cpu=$(awk -v a="$phase_start_cpu" -v b="$cpu_now" 'BEGIN { printf "%.0f", b - a }')
  phases+=("$(printf '%-6s %6d s wall %7d s CPU (%.1f CPU-min)' "$1" "$wall" "$cpu" "$(awk -v c="$cpu" 'BEGIN { print c / 60 }')")")
  phase_start_wall=$(now)
  phase_start_cpu=$cpu_now
}
report_times() {
  echo "Time (CPU is user + system of every process the phase ran):"
  printf '  %s\n' "${phases[@]}"
}

bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs="${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
mkdir -p build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON -DVEXA_COMPILE_JOBS=0 \
  -DVEXA_BENCH=OFF > build/configure.log 2>&1 || { cat build/configure.log; exit 1; }
end_phase setup

echo "Building (log: build/build.log)"
# Ninja's "[done/total]" lines become one progress line per tenth; warnings and errors show at once.
set +e
cmake --build build 2>&1 | tee build/build.log | awk '
  /^\[[0-9]+\/[0-9]+\]/ {
    split(substr($1, 2, length($1) - 2), p, "/")
    tenth = int(10 * p[1] / p[2])
    if (tenth > shown) { shown = tenth; printf "  built %d of %d\n", p[1], p[2]; fflush() }
    next
  }
  /warning:|error:|^FAILED:/ { print; fflush() }'
status=${PIPESTATUS[0]}
set -e
end_phase build
if [ "$status" -ne 0 ]; then
  report_times
  echo "Build failed; the first failures:"
  grep -A20 '^FAILED:' build/build.log | head -120
  exit "$status"
fi

echo "Testing with $jobs jobs (log: build/test.log)"
if ctest --test-dir build -j"$jobs" > build/test.log 2>&1; then
  end_phase tests
  grep -E 'tests passed|Total Test time' build/test.log
  report_times
else
  end_phase tests
  grep -E 'tests passed|tests failed|^\s+[0-9]+ - ' build/test.log || true
  echo "Output of the failed tests:"
  ctest --test-dir build --rerun-failed --output-on-failure 2>&1 | tail -200
  report_times
  exit 1
fi
