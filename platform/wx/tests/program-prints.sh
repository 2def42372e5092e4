#!/usr/bin/env bash
# A user's day in short, on the real program under a display (run by xvfb-run): a project that
# vexa-batch saved is opened, the program's main working window (the frame program's model window,
# the design program's cross-section window) is opened over it, the report is previewed and
# printed from the preview to a PDF file, the preview is opened again, paged and closed, and the
# program ends through File Exit with the working window still open. Passes when the program
# exits with 0, said exactly what the script expects (no box or dialog it did not ask for) and the
# PDF holds every page of the report: as many as the preview counted and, for the design report,
# as many as vexa-batch prints of the same project.
#
#     program-prints.sh frame|design PROGRAM VEXA_BATCH EXAMPLES_FOLDER WORK_FOLDER
set -u
kind=$1 program=$2 batch=$3 examples=$4 work=$5
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() {
  echo "$*"
  exit 1
}
pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }

if [ "$kind" = frame ]; then
  "$batch" --save project.vmd "$examples/simple-beam-solve.inp" > /dev/null 2>&1 || fail "vexa-batch cannot make the project"
  export VEXA_GUI_SCRIPT="Options/Auto document update ;Analysis/Frame...;File/Print Preview;Preview:Print...;Print:$work/report.pdf;File/Print Preview;Preview:Next Page;Preview:Close;File/Exit"
  out=$("$program" "$work/project.vmd")
  code=$?
  menus="menus: File View Options Analysis Window Help"
else
  "$batch" --save project.vmd "$examples/design-rc-beam.inp" "$examples/design-rc-results.inp" > /dev/null 2>&1 ||
    fail "vexa-batch cannot make the project"
  "$batch" --open project.vmd --rebuild-report --design-report batch.pdf > /dev/null 2>&1 ||
    fail "vexa-batch cannot print the design report"
  export VEXA_GUI_SCRIPT="File/Open...;Open:$work/project.vmd;Options/Auto Document Update ;Design/Cross Sections...;File/Print Preview;Preview:Print...;Print:$work/report.pdf;File/Print Preview;Preview:Next Page;Preview:Close;File/Exit"
  out=$("$program")
  code=$?
  menus="menus: File View Help"
fi
printf '%s\n' "$out"
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
count=$(printf '%s\n' "$out" | sed -n 's/^preview: \([0-9]*\) pages$/\1/p' | head -1)
[ -n "$count" ] && [ "$count" -gt 1 ] || fail "no preview of several pages was shown"
expected=$(printf '%s\npreview: %s pages\npreview: %s pages' "$menus" "$count" "$count")
[ "$out" = "$expected" ] || fail "expected:
$expected"
[ "$(pages report.pdf)" = "$count" ] || fail "report.pdf has $(pages report.pdf) pages, the preview $count"
if [ "$kind" = design ]; then
  [ "$(pages batch.pdf)" = "$count" ] || fail "vexa-batch prints $(pages batch.pdf) pages, the program $count"
fi
exit 0
