#!/usr/bin/env bash
# Fuzzes the document reader for a given time.
#   fuzz/run-document.sh SECONDS [JOBS]
# Builds fuzz_document with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a
# working corpus in build-fuzz/document-corpus from fuzz/document-seeds, and runs JOBS parallel
# jobs (default 2) with the tag dictionary in fork mode. Findings land in
# build-fuzz/document-findings/ (copy each one, once fixed, into fuzz/document-regressions/, which
# persistence_tests replays).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:?seconds}"
jobs="${2:-2}"
out="${VEXA_FUZZ_BUILD:-$root/build-fuzz}"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVEXA_FUZZ=ON -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF -DVEXA_COMPILE_JOBS="${VEXA_COMPILE_JOBS:-2}" >/dev/null
cmake --build "$out" --target fuzz_document >/dev/null
mkdir -p "$out/document-corpus" "$out/document-findings"
cp -n "$root"/fuzz/document-seeds/* "$out/document-corpus/" 2>/dev/null || true
cp -n "$root"/fuzz/document-regressions/* "$out/document-corpus/" 2>/dev/null || true
cd "$out"
exec "$out/bin/fuzz_document" "$out/document-corpus" -dict="$root/fuzz/document.dict" \
  -max_total_time="$secs" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$out/document-findings/" -print_final_stats=1
