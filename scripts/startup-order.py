#!/usr/bin/env python3
"""Writes tools/vexa-batch/startup-order.txt: vexa-batch's symbols in the order a short run first
touches them.

    python3 scripts/startup-order.py [BUILD_DIR]      (default: build-rel)

BUILD_DIR is a Release build without sanitizers (cmake -DCMAKE_BUILD_TYPE=Release
-DVEXA_SANITIZE=OFF); its bin/vexa-batch is built first. The script runs it under valgrind's lackey
tool, which prints every instruction fetch and data access, on two command files: an empty one (the
start and the end of every run) and a small loop job (the interpreter's own path). Each address is
mapped to the symbol it lies in; the symbols are listed in the order they are first touched.

Where lld is found, a Release build links vexa-batch with this list as its symbol ordering file:
the functions and data named are placed side by side in that order, so a short run maps few pages
of the program. Regenerate the list after larger changes of what a run does at start. A stale list
only costs memory, never correctness: a symbol the program no longer has is skipped, one the list
lacks is placed after the listed ones as usual. Lines starting with '#' are comments to lld.
"""
import bisect
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tools", "vexa-batch", "startup-order.txt")
# Where valgrind maps a position-independent program on amd64; checked against the entry point.
VALGRIND_BASE = 0x108000
# Names lld makes itself or takes from the shared C library: it cannot order them.
SKIP = {"_GLOBAL_OFFSET_TABLE_", "_DYNAMIC", "__abi_tag"}

HEADER = """\
# Symbols of vexa-batch in the order a short run first touches them; lld places their sections
# in this order. Written by scripts/startup-order.py; see there to regenerate it.
"""


def symbols(binary):
    """The program's defined functions and data, sorted by address."""
    syms = []
    nm = subprocess.check_output(["nm", "-n", "--defined-only", binary], text=True)
    for line in nm.splitlines():
        f = line.split(maxsplit=2)
        if len(f) < 3 or f[1] not in "tTwWdDbBrRvVu" or "@" in f[2] or f[2] in SKIP:
            continue
        syms.append((int(f[0], 16), f[2]))
    return syms


def entry_point(binary):
    for line in subprocess.check_output(["readelf", "-h", binary], text=True).splitlines():
        if "Entry point address" in line:
            return int(line.split()[-1], 16)
    sys.exit("startup-order: no entry point in " + binary)


def trace(binary, command_file, syms, order, seen):
    """Runs BINARY on COMMAND_FILE under lackey and appends the symbols first touched to ORDER."""
    addrs = [a for a, _ in syms]
    entry = VALGRIND_BASE + entry_point(binary)
    end = addrs[-1] + 0x100000
    entered = False
    read, write = os.pipe()
    run = subprocess.Popen(["valgrind", "--tool=lackey", "--trace-mem=yes", "--log-fd=%d" % write,
                            binary, command_file], pass_fds=(write,), cwd=os.path.dirname(command_file),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as log:
        for line in log:
            kind = line[:2].strip()
            if kind not in ("I", "L", "S", "M"):
                continue
            address = int(line[3:].split(",")[0], 16)
            if address == entry:
                entered = True
            a = address - VALGRIND_BASE
            if a < 0 or a > end:
                continue
            i = bisect.bisect_right(addrs, a) - 1
            if i >= 0 and syms[i][1] not in seen:
                seen.add(syms[i][1])
                order.append(syms[i][1])
    if run.wait() != 0:
        sys.exit("startup-order: vexa-batch failed on " + command_file)
    if not entered:
        sys.exit("startup-order: valgrind did not map vexa-batch at 0x%x; adjust VALGRIND_BASE" % VALGRIND_BASE)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-rel"))
    subprocess.check_call(["cmake", "--build", build, "--target", "vexa-batch"], stdout=sys.stderr)
    binary = os.path.join(build, "bin", "vexa-batch")
    syms = symbols(binary)
    order, seen = [], set()
    with tempfile.TemporaryDirectory() as tmp:
        empty = os.path.join(tmp, "empty.inp")
        with open(empty, "w") as f:
            f.write("! empty\n")
        # The loop-heavy benchmark job, with two passes per loop instead of 200.
        loops = os.path.join(tmp, "loops.inp")
        subprocess.check_call([sys.executable, os.path.join(ROOT, "bench", "interpreter_script.py"), "--loops",
                               loops, os.path.join(tmp, "loops.tcl")])
        with open(loops) as f:
            text = f.read().replace(", 1, 200", ", 1, 2")
        with open(loops, "w") as f:
            f.write(text)
        for command_file in (empty, loops):
            trace(binary, command_file, syms, order, seen)
    with open(OUT, "w") as f:
        f.write(HEADER)
        f.write("".join(name + "\n" for name in order))
    print("startup-order: %d symbols written to %s" % (len(order), os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    main()
