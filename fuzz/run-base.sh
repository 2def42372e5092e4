#!/usr/bin/env bash
# Fuzzes the reading of bases for a given time.
#   fuzz/run-base.sh SECONDS [JOBS]
# Builds fuzz_base with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a working
# corpus in build-fuzz/base-corpus from fuzz/base-seeds (written by database_tests with
# VEXA_WRITE_BASE_SEEDS=1) and fuzz/base-regressions, and runs JOBS parallel jobs (default 2) with
# the type-code dictionary in fork mode. Findings land in build-fuzz/base-findings/ (copy each one,
# once fixed, into fuzz/base-regressions/, which database_tests replays).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:?seconds}"
jobs="${2:-2}"
out="${VEXA_FUZZ_BUILD:-$root/build-fuzz}"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVEXA_FUZZ=ON -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF -DVEXA_COMPILE_JOBS="${VEXA_COMPILE_JOBS:-2}" >/dev/null
cmake --build "$out" --target fuzz_base >/dev/null
mkdir -p "$out/base-corpus" "$out/base-findings"
cp -n "$root"/fuzz/base-seeds/* "$out/base-corpus/" 2>/dev/null || true
cp -n "$root"/fuzz/base-regressions/* "$out/base-corpus/" 2>/dev/null || true
cd "$out"
exec "$out/bin/fuzz_base" "$out/base-corpus" -dict="$root/fuzz/base.dict" \
  -max_total_time="$secs" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -timeout=10 -rss_limit_mb=2048 -max_len=262144 -artifact_prefix="$out/base-findings/" -print_final_stats=1
