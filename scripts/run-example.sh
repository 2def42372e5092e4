#!/usr/bin/env bash
# Builds vexa-batch (Release) and runs it on command files (default: examples/viaduct-static.inp,
# the static job of a viaduct, which writes its listings and result tables to viaduct.lst). Options
# alone (such as --time) run the default file with them.
#
#   bash scripts/run-example.sh [vexa-batch arguments...]
#
# Works from any folder: FILE arguments are taken relative to the folder it is called from. Leaves
# nothing in the source tree: the build, the files beside the document (error file, owner flag) and
# the files the command files write (listings) go to $VEXA_EXAMPLE_DIR (default: /tmp/vexa-example),
# where vexa-batch runs; without --doc the document is $VEXA_EXAMPLE_DIR/<first FILE's name>.vmd. Honours CMAKE_BUILD_PARALLEL_LEVEL for the build.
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
# Without a FILE (no arguments, or options only) the static job is run: it saves its project, which
# a second run opens in a fresh process, solves, combines and lists again into $out/reopened/; the
# listings written after the reopen must equal those of the first run (with --time, the golden
# files).
has_file=0
for ((i = 0; i < ${#args[@]}; ++i)); do
    case "${args[$i]}" in
        --doc | --lang | --codes | --time | --write) i=$((i + 1)) ;;
        -*) ;;
        *) has_file=1 ;;
    esac
done
[ "$has_file" -eq 0 ] && args+=("$root/examples/viaduct-static.inp")

# FILEs, --doc and --write are made absolute (vexa-batch runs in $out); the first FILE names the default
# document; an explicit --doc is left alone.
doc_given=0 first_file=""
absolute() { case "$1" in /*) printf '%s' "$1" ;; *) printf '%s/%s' "$PWD" "$1" ;; esac; }
for ((i = 0; i < ${#args[@]}; ++i)); do
    case "${args[$i]}" in
        --doc) doc_given=1; i=$((i + 1)); [ $i -lt ${#args[@]} ] && args[$i]="$(absolute "${args[$i]}")" ;;
        --write) i=$((i + 1)); [ $i -lt ${#args[@]} ] && args[$i]="$(absolute "${args[$i]}")" ;;
        --lang | --codes | --time) i=$((i + 1)) ;;
        -*) ;;
        *) args[$i]="$(absolute "${args[$i]}")"; [ -z "$first_file" ] && first_file="${args[$i]}" ;;
    esac
done
if [ "$doc_given" -eq 0 ] && [ -n "$first_file" ]; then
    name="$(basename "$first_file")"
    args=(--doc "$out/${name%.*}.vmd" "${args[@]}")
fi
cd "$out"
if [ "$has_file" -ne 0 ]; then
    exec "$out/build/bin/vexa-batch" "${args[@]}"
fi

# The main job: run and save, then reopen, solve and list again, and compare the listings.
doc="$out/viaduct-static.vmd"
for ((i = 0; i < ${#args[@]}; ++i)); do
    [ "${args[$i]}" = "--doc" ] && doc="${args[$((i + 1))]}"
done
status=0
"$out/build/bin/vexa-batch" "${args[@]}" --save "$doc" || status=$?
[ "$status" -eq 0 ] || exit "$status"
options=()
for ((i = 0; i < ${#args[@]}; ++i)); do
    case "${args[$i]}" in
        --lang | --codes | --time) options+=("${args[$i]}" "${args[$((i + 1))]}"); i=$((i + 1)) ;;
    esac
done
rm -rf "$out/reopened"
mkdir -p "$out/reopened"
grep -E '^(SOLVE|ANSOLVE|CALCCOMB|OUTPUT)' "$root/examples/viaduct-static.inp" > "$out/reopened/solve-and-list.inp"
(cd "$out/reopened" && "$out/build/bin/vexa-batch" "${options[@]}" --doc "$out/reopened/viaduct-static.vmd" \
    --open "$doc" "$out/reopened/solve-and-list.inp" > "$out/reopened/messages.txt") || status=$?
[ "$status" -eq 0 ] || exit "$status"
if cmp -s "$out/viaduct.lst" "$out/reopened/viaduct.lst"; then
    echo "run-example: the project saved as $doc reopens and lists the same viaduct.lst" >&2
else
    echo "run-example: the listings after reopening $doc differ from the first run's:" >&2
    diff "$out/viaduct.lst" "$out/reopened/viaduct.lst" | head -20 >&2 || true
    exit 1
fi
