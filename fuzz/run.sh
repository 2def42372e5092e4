#!/usr/bin/env bash
# Fuzzes the command interpreter for a given time.
#   fuzz/run.sh SECONDS [JOBS]
# Builds the target (fuzz/build.sh), seeds a working corpus in build-fuzz/corpus from fuzz/seeds,
# examples/ and fuzz/regressions, and runs JOBS parallel jobs (default 2) with the keyword
# dictionary, in fork mode so that one finding does not end the run. Both oracles run unless
# VEXA_FUZZ_ROUND_TRIP=0 is set: no crash, and the written model reads back to the same text
# (fuzz_commands.cpp). Crashes, hangs, leaks and round-trip findings land
# in build-fuzz/findings/ (copy each one, once fixed, into fuzz/regressions/ so that ctest replays
# it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:?seconds}"
jobs="${2:-2}"
bash "$root/fuzz/build.sh" >/dev/null
out="${VEXA_FUZZ_BUILD:-$root/build-fuzz}"
mkdir -p "$out/corpus" "$out/findings"
cp -n "$root"/fuzz/seeds/* "$root"/examples/*.inp "$out/corpus/" 2>/dev/null || true
cp -n "$root"/fuzz/regressions/* "$out/corpus/" 2>/dev/null || true
cd "$out"
export VEXA_FUZZ_ROUND_TRIP="${VEXA_FUZZ_ROUND_TRIP:-1}"
exec "$out/bin/fuzz_commands" "$out/corpus" -dict="$root/fuzz/commands.dict" \
  -max_total_time="$secs" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -timeout=10 -rss_limit_mb=2048 -max_len=4096 -artifact_prefix="$out/findings/" -print_final_stats=1
