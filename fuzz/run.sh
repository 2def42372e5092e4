#!/usr/bin/env bash
# Fuzzes the command interpreter for a given time.
#   fuzz/run.sh SECONDS [JOBS]
# JOBS 1 (the default) runs in one process, which stops at the first finding; JOBS above 1 in fork
# mode, so that one finding does not end the run (fuzz/run-forked.sh builds the target, seeds a
# working corpus in build-fuzz/corpus from fuzz/seeds, examples/ and fuzz/regressions, and gives
# the keyword dictionary). Both oracles run unless VEXA_FUZZ_ROUND_TRIP=0 is set: no crash, and
# the written model reads back to the same text (fuzz_commands.cpp). Crashes, hangs, leaks and
# round-trip findings land in build-fuzz/findings/ (copy each one, once fixed, into
# fuzz/regressions/ so that ctest replays it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export VEXA_FUZZ_ROUND_TRIP="${VEXA_FUZZ_ROUND_TRIP:-1}"
# A slow input under a loaded machine is not a hang: the interpreter's own budgets end endless
# loops in seconds, so the timeout only has to catch what they miss.
exec bash "$root/fuzz/run-forked.sh" commands 60 4096 "${1:?seconds}" "${2:-1}"
