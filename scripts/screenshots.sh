#!/usr/bin/env bash
# Builds the dialog gallery and runs it under xvfb-run: one PNG of every dialog and sheet page of
# the tree, as the programs show them, in build/screenshots (or the folder given), with the
# geometry checked. Prints the files written; fails when a dialog is unsound.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON > /dev/null
fi
cmake --build build --target dialog-gallery > /dev/null
# The window system's libraries keep caches for the life of the process; a sanitized build's leak
# checker is told so.
export LSAN_OPTIONS="suppressions=$PWD/platform/wx/tests/lsan-gui.supp" NO_AT_BRIDGE=1
# The screen the programs are tried on: every dialog opens whole on it.
xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/dialog-gallery --check "$out"
