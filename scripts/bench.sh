#!/usr/bin/env bash
# Builds the benchmarks in a release build without sanitizers (build-rel/) and runs them.
#   bash scripts/bench.sh                    # every benchmark
#   bash scripts/bench.sh bench_traffic ...  # the ones named
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_SANITIZE=OFF -DVEXA_TESTS=OFF \
  -DVEXA_BENCH=ON > /dev/null
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(cmake --build build-rel --target help | sed -n 's/^\(bench_[a-z_]*\):.*/\1/p' | sort -u)
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "No benchmark to build: is Google Benchmark installed (libbenchmark-dev)?" >&2
  exit 1
fi
cmake --build build-rel --target "${targets[@]}" > build-rel/bench-build.log 2>&1 ||
  { tail -40 build-rel/bench-build.log; exit 1; }
for t in "${targets[@]}"; do
  echo "== $t"
  "build-rel/bin/$t"
done
