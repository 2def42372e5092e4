#!/usr/bin/env bash
# Fuzzes the converter of the older command syntax for a given time.
#   fuzz/run-convert.sh SECONDS [JOBS]
# Builds fuzz_convert with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a working
# corpus in build-fuzz/convert-corpus from fuzz/convert-seeds and fuzz/convert-regressions, and runs
# JOBS parallel jobs (default 2) with the keyword dictionary in fork mode. Findings land in
# build-fuzz/convert-findings/ (copy each one, once fixed, into fuzz/convert-regressions/, which
# convert_tests replays through vexa-batch --convert).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:?seconds}"
jobs="${2:-2}"
out="${VEXA_FUZZ_BUILD:-$root/build-fuzz}"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVEXA_FUZZ=ON -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF -DVEXA_COMPILE_JOBS="${VEXA_COMPILE_JOBS:-2}" >/dev/null
cmake --build "$out" --target fuzz_convert >/dev/null
mkdir -p "$out/convert-corpus" "$out/convert-findings"
cp -n "$root"/fuzz/convert-seeds/* "$out/convert-corpus/" 2>/dev/null || true
cp -n "$root"/fuzz/convert-regressions/* "$out/convert-corpus/" 2>/dev/null || true
cd "$out"
exec "$out/bin/fuzz_convert" "$out/convert-corpus" -dict="$root/fuzz/convert.dict" \
  -max_total_time="$secs" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -timeout=30 -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$out/convert-findings/" -print_final_stats=1
