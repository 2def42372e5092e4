#!/usr/bin/env bash
# Fuzzes the document reader for a given time.
#   fuzz/run-document.sh SECONDS [JOBS]
# Builds fuzz_document with clang into build-fuzz/ (as fuzz/build.sh configures it), seeds a
# working corpus in build-fuzz/document-corpus from fuzz/document-seeds, and runs JOBS parallel
# jobs (default 2) with the tag dictionary in fork mode. Findings land in
# build-fuzz/document-findings/ (copy each one, once fixed, into fuzz/document-regressions/, which
# persistence_tests replays).
set -euo pipefail
exec bash "$(dirname "$0")/run-forked.sh" document 10 65536 "${1:?seconds}" "${2:-2}"
