#!/usr/bin/env bash
# Runs the mutation harness of the document and base readers (fuzz/mutate.cpp).
#   fuzz/run-mutate.sh documents|bases COUNT [SEED] [JOBS]
# Builds vexa-mutate in the sanitizer build (build/, as CI configures it: -DVEXA_SANITIZE=ON),
# damages COUNT copies of the seeds (fuzz/document-seeds or fuzz/base-seeds) from run seed SEED
# (default 1) and opens each in a process of its own with JOBS at a time (default 2). Every mutant
# that opened silently as another model, broke a round trip, hung or crashed is kept in
# build/mutate-findings/ (copy each one, once fixed, into fuzz/document-regressions/ or
# fuzz/base-regressions/). The exit code is 1 when there was any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kind="${1:?documents or bases}"
count="${2:?count}"
seed="${3:-1}"
jobs="${4:-2}"
out="${VEXA_BUILD:-$root/build}"
cmake --build "$out" --target vexa-mutate >/dev/null
case "$kind" in
  documents) seeds=("$root"/fuzz/document-seeds/*.doc) ;;
  bases) seeds=("$root"/fuzz/base-seeds/*) ;;
  *) echo "run-mutate.sh: documents or bases, not \"$kind\"" >&2; exit 2 ;;
esac
mkdir -p "$out/mutate-findings"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
exec "$out/bin/vexa-mutate" "$kind" "$count" --seed "$seed" --jobs "$jobs" --check-seeds \
  --keep "$out/mutate-findings" "${seeds[@]}"
