#!/usr/bin/env bash
# Builds vexa-batch (Release) and runs it on command files (default: examples/bridge.inp).
#
#   bash scripts/run-example.sh [vexa-batch arguments...]
#
# Works from any folder: FILE arguments are taken relative to the folder it is called from. Leaves
# nothing in the source tree: the build and the files beside the document (error file, owner flag)
# go to $VEXA_EXAMPLE_DIR (default: /tmp/vexa-example); without --doc the document is
# $VEXA_EXAMPLE_DIR/<first FILE's name>.vmd. Honours CMAKE_BUILD_PARALLEL_LEVEL for the build.
# The build's own output goes to stderr, so stdout carries only vexa-batch's messages; the exit
# code is vexa-batch's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${VEXA_EXAMPLE_DIR:-/tmp/vexa-example}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

bash "$root/scripts/setup.sh" >&2
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-0}"
cmake -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_TESTS=OFF -DVEXA_BENCH=OFF \
    -DVEXA_COMPILE_JOBS="$jobs" >&2
cmake --build "$out/build" --target vexa-batch ${CMAKE_BUILD_PARALLEL_LEVEL:+--parallel "$CMAKE_BUILD_PARALLEL_LEVEL"} >&2

args=("$@")
[ ${#args[@]} -eq 0 ] && args=("$root/examples/bridge.inp")

# The first FILE names the default document; an explicit --doc is left alone.
doc_given=0 first_file=""
for ((i = 0; i < ${#args[@]}; ++i)); do
    case "${args[$i]}" in
        --doc) doc_given=1; i=$((i + 1)) ;;
        --lang) i=$((i + 1)) ;;
        -*) ;;
        *) [ -z "$first_file" ] && first_file="${args[$i]}" ;;
    esac
done
if [ "$doc_given" -eq 0 ] && [ -n "$first_file" ]; then
    name="$(basename "$first_file")"
    args=(--doc "$out/${name%.*}.vmd" "${args[@]}")
fi
exec "$out/build/bin/vexa-batch" "${args[@]}"
