#!/usr/bin/env python3
"""Refuses a function or variable that two of the given shared libraries both define.

A program that loads both would bind every call to whichever library the loader met first, so
one of the two classes would silently run the other's code (two dialogs of one name in the two
programs did exactly that). Weak definitions (inline functions, templates, type information)
are shared by design and not counted.

    shared-symbols.py LIB.so...
"""
import subprocess
import sys


# The linker's own markers of a library's sections, which every library may carry.
LINKER_MARKERS = {"__bss_start", "_edata", "_end", "_init", "_fini"}


def strong_symbols(path):
    out = subprocess.run(["nm", "-D", "--defined-only", path], check=True, capture_output=True,
                         text=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in ("T", "D", "B", "R") and parts[2] not in LINKER_MARKERS:
            names.add(parts[2])
    return names


def main(paths):
    if len(paths) < 2:
        print("usage: shared-symbols.py LIB.so...", file=sys.stderr)
        return 2
    owner = {}
    clashes = []
    for path in paths:
        for name in sorted(strong_symbols(path)):
            if name in owner:
                clashes.append((name, owner[name], path))
            else:
                owner[name] = path
    for name, first, second in clashes[:40]:
        demangled = subprocess.run(["c++filt", name], capture_output=True, text=True).stdout.strip() or name
        print(f"{demangled}: defined in {first} and in {second}")
    if clashes:
        print(f"{len(clashes)} symbol(s) defined in two libraries")
        return 1
    print(f"no symbol defined twice in {len(paths)} libraries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
