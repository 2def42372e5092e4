#!/usr/bin/env bash
# Fuzzes the reading of bases for a given time.
#   fuzz/run-base.sh SECONDS [JOBS]
# Builds fuzz_base with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a working
# corpus in build-fuzz/base-corpus from fuzz/base-seeds (written by database_tests with
# VEXA_WRITE_BASE_SEEDS=1) and fuzz/base-regressions, and runs JOBS parallel jobs (default 2) with
# the type-code dictionary in fork mode. Findings land in build-fuzz/base-findings/ (copy each one,
# once fixed, into fuzz/base-regressions/, which database_tests replays).
set -euo pipefail
exec bash "$(dirname "$0")/run-forked.sh" base 10 262144 "${1:?seconds}" "${2:-2}"
