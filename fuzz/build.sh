#!/usr/bin/env bash
# Builds the command-file fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) into build-fuzz/ of the source tree. CI does not fuzz; this needs clang and its
# runtime libraries: `bash fuzz/setup.sh` installs them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${VEXA_FUZZ_BUILD:-$root/build-fuzz}"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVEXA_FUZZ=ON -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF -DVEXA_COMPILE_JOBS="${VEXA_COMPILE_JOBS:-2}" >/dev/null
cmake --build "$out" -j"${VEXA_COMPILE_JOBS:-2}" --target fuzz_commands
echo "$out/bin/fuzz_commands"
