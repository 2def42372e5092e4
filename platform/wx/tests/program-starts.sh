#!/usr/bin/env bash
# Runs a program (under xvfb-run, with VEXA_GUI_SCRIPT set by the test) and passes when it exits
# with 0 having printed exactly the line expected. Arguments after the expected line go to the
# program (a document to open).
set -u
out=$("$1" "${@:3}")
code=$?
printf '%s\n' "$out"
if [ "$code" -ne 0 ]; then
  echo "exit code $code, expected 0"
  exit 1
fi
if [ "$out" != "$2" ]; then
  echo "expected: $2"
  exit 1
fi
