#!/usr/bin/env bash
# The one way the reader fuzzers run (run-document.sh, run-convert.sh and run-base.sh call it):
#   fuzz/run-forked.sh NAME TIMEOUT MAX_LEN SECONDS [JOBS]
# Builds fuzz_NAME with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a working
# corpus in build-fuzz/NAME-corpus from fuzz/NAME-seeds and fuzz/NAME-regressions, and runs JOBS
# parallel jobs (default 2) with fuzz/NAME.dict in fork mode, each input given TIMEOUT seconds and
# at most MAX_LEN bytes. Findings land in build-fuzz/NAME-findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
name="${1:?name}"
timeout="${2:?timeout}"
maxlen="${3:?max_len}"
secs="${4:?seconds}"
jobs="${5:-2}"
out="${VEXA_FUZZ_BUILD:-$root/build-fuzz}"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVEXA_FUZZ=ON -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF -DVEXA_COMPILE_JOBS="${VEXA_COMPILE_JOBS:-2}" >/dev/null
cmake --build "$out" --target "fuzz_$name" >/dev/null
mkdir -p "$out/$name-corpus" "$out/$name-findings"
cp -n "$root"/fuzz/"$name"-seeds/* "$out/$name-corpus/" 2>/dev/null || true
cp -n "$root"/fuzz/"$name"-regressions/* "$out/$name-corpus/" 2>/dev/null || true
cd "$out"
exec "$out/bin/fuzz_$name" "$out/$name-corpus" -dict="$root/fuzz/$name.dict" \
  -max_total_time="$secs" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -timeout="$timeout" -rss_limit_mb=2048 -max_len="$maxlen" -artifact_prefix="$out/$name-findings/" -print_final_stats=1
