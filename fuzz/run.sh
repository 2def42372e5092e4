#!/usr/bin/env bash
# Fuzzes the command interpreter for a given time.
#   fuzz/run.sh SECONDS [JOBS]
# Builds the target (fuzz/build.sh), seeds a working corpus in build-fuzz/corpus from fuzz/seeds,
# examples/ and fuzz/regressions, and runs with the keyword dictionary: JOBS 1 (the default) in one
# process, which stops at the first finding; JOBS above 1 in fork mode, so that one finding does not
# end the run. Fork mode gives each early job a second or two, too little to replay its share of
# the corpus with the round-trip oracle: such jobs end with "no interesting inputs were found". Both oracles run unless
# VEXA_FUZZ_ROUND_TRIP=0 is set: no crash, and the written model reads back to the same text
# (fuzz_commands.cpp). Crashes, hangs, leaks and round-trip findings land
# in build-fuzz/findings/ (copy each one, once fixed, into fuzz/regressions/ so that ctest replays
# it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:?seconds}"
jobs="${2:-1}"
bash "$root/fuzz/build.sh" >/dev/null
out="${VEXA_FUZZ_BUILD:-$root/build-fuzz}"
mkdir -p "$out/corpus" "$out/findings"
cp -n "$root"/fuzz/seeds/* "$root"/examples/*.inp "$out/corpus/" 2>/dev/null || true
cp -n "$root"/fuzz/regressions/* "$out/corpus/" 2>/dev/null || true
cd "$out"
export VEXA_FUZZ_ROUND_TRIP="${VEXA_FUZZ_ROUND_TRIP:-1}"
mode=()
if [ "$jobs" -gt 1 ]; then mode=(-fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1); fi
# A slow input under a loaded machine is not a hang: the interpreter's own budgets end endless
# loops in seconds, so the timeout only has to catch what they miss.
exec "$out/bin/fuzz_commands" "$out/corpus" -dict="$root/fuzz/commands.dict" \
  -max_total_time="$secs" "${mode[@]}" \
  -timeout=60 -rss_limit_mb=2048 -max_len=4096 -artifact_prefix="$out/findings/" -print_final_stats=1
