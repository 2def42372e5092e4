#!/usr/bin/env bash
# Installs what is missing, builds the programs and tests with the sanitizers and runs every test.
# Benchmarks are not built here: scripts/bench.sh builds and runs them.
#
# The terminal shows the build's progress, then the failures only; the whole build output is in
# build/build.log and the whole test output in build/test.log.
# Parallel test jobs: CTEST_PARALLEL_LEVEL, else CMAKE_BUILD_PARALLEL_LEVEL, else the core count.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs="${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
mkdir -p build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON -DVEXA_COMPILE_JOBS=0 \
  -DVEXA_BENCH=OFF > build/configure.log 2>&1 || { cat build/configure.log; exit 1; }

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
if [ "$status" -ne 0 ]; then
  echo "Build failed; the first failures:"
  grep -A20 '^FAILED:' build/build.log | head -120
  exit "$status"
fi

echo "Testing with $jobs jobs (log: build/test.log)"
if ctest --test-dir build -j"$jobs" > build/test.log 2>&1; then
  grep -E 'tests passed|Total Test time' build/test.log
else
  grep -E 'tests passed|tests failed|^\s+[0-9]+ - ' build/test.log || true
  echo "Output of the failed tests:"
  ctest --test-dir build --rerun-failed --output-on-failure 2>&1 | tail -200
  exit 1
fi
