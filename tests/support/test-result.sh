#!/bin/sh
# The ctest test of one GoogleTest test that ran in its batch (tests/GTestBatches.cmake): it passes
# or is skipped as the batch's RESULTS say; a test they do not name as passed or skipped (it
# failed, or its batch ended by a crash, a leak or a sanitizer report) runs alone, and that run is
# its result.
#
#   test-result.sh RESULTS PROGRAM Suite.Test
results=$1
program=$2
name=$3
if [ -f "$results" ]; then
  if grep -qxF "passed $name" "$results"; then
    echo "[       OK ] $name (in its batch)"
    exit 0
  fi
  if grep -qxF "skipped $name" "$results"; then
    echo "[  SKIPPED ] $name (in its batch)"
    exit 0
  fi
fi
echo "$name did not pass in its batch: it runs alone"
exec "$program" "--gtest_filter=$name" --gtest_also_run_disabled_tests
