#!/usr/bin/env bash
# Fuzzes the converter of the older command syntax for a given time.
#   fuzz/run-convert.sh SECONDS [JOBS]
# Builds fuzz_convert with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a working
# corpus in build-fuzz/convert-corpus from fuzz/convert-seeds and fuzz/convert-regressions, and runs
# JOBS parallel jobs (default 2) with the keyword dictionary in fork mode. Findings land in
# build-fuzz/convert-findings/ (copy each one, once fixed, into fuzz/convert-regressions/, which
# convert_tests replays through vexa-batch --convert).
set -euo pipefail
exec bash "$(dirname "$0")/run-forked.sh" convert 30 8192 "${1:?seconds}" "${2:-2}"
