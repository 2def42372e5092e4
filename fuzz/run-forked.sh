#!/usr/bin/env bash
# The one way the fuzzers run (run.sh, run-document.sh, run-convert.sh and run-base.sh call it):
#   fuzz/run-forked.sh NAME TIMEOUT MAX_LEN SECONDS [JOBS]
# Builds fuzz_NAME with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a working
# corpus from the target's seeds and kept regressions (commands: build-fuzz/corpus from
# fuzz/seeds, examples/*.inp and fuzz/regressions; any other NAME: build-fuzz/NAME-corpus from
# fuzz/NAME-seeds and fuzz/NAME-regressions), and fuzzes it with fuzz/NAME.dict, each input given
# TIMEOUT seconds and at most MAX_LEN bytes: JOBS 1 in one process, which stops at the first
# finding; JOBS above 1 (default 2) in fork mode with as many parallel jobs, so that one finding
# does not end the run. Findings land in build-fuzz/findings/ (commands) or
# build-fuzz/NAME-findings/.
#
# Fork mode first merges the whole corpus in a process of its own, then gives job n min(n, 300)
# seconds, and each job first runs the share of the corpus it was handed: a job whose share takes
# longer than its seconds ends without fuzzing, so the first jobs of a slow target only replay
# (fuzz/README.md says how long each target takes before its jobs fuzz). Each job is handed
# seeds of every size (-fork_corpus_groups), and the scratch files of the targets go to a file
# system in memory where there is one (TMPDIR=/dev/shm), since every input writes files and a
# flush to a disk costs more than the input.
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
cmake --build "$out" -j"${VEXA_COMPILE_JOBS:-2}" --target "fuzz_$name" >/dev/null
if [ "$name" = commands ]; then
  seeds=("$root"/fuzz/seeds/* "$root"/examples/*.inp "$root"/fuzz/regressions/*)
  corpus="$out/corpus" findings="$out/findings" dict="$root/fuzz/commands.dict"
else
  seeds=("$root"/fuzz/"$name"-seeds/* "$root"/fuzz/"$name"-regressions/*)
  corpus="$out/$name-corpus" findings="$out/$name-findings" dict="$root/fuzz/$name.dict"
fi
mkdir -p "$corpus" "$findings"
cp -n "${seeds[@]}" "$corpus/" 2>/dev/null || true
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mode=()
if [ "$jobs" -gt 1 ]; then mode=(-fork="$jobs" -fork_corpus_groups=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1); fi
cd "$out"
exec "$out/bin/fuzz_$name" "$corpus" -dict="$dict" -max_total_time="$secs" "${mode[@]}" \
  -timeout="$timeout" -rss_limit_mb=2048 -max_len="$maxlen" -artifact_prefix="$findings/" -print_final_stats=1
