#!/usr/bin/env bash
# Builds vexa-batch and runs it on a command file (default: the example in examples/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF -DVEXA_COMPILE_JOBS=0 > /dev/null
cmake --build build-release --target vexa-batch
exec build-release/bin/vexa-batch "${@:-examples/bridge.inp}"
