#!/usr/bin/env python3
"""Lists the longest function bodies of the given folders' .cpp files, their sub-folders included
(tests and build folders left out).

Usage: scripts/longest-functions.py [-n COUNT] [--max LINES] FOLDER...

`scripts/longest-functions.py .` walks the whole tree.

With --max it exits with 1 when a function is longer than LINES, naming each such function (a
check for ctest).

A function is a definition that opens at column 0 (a free function or a member defined outside
its class) or a lambda-free member defined inside a class at one level of indent; its length is
counted in lines from its signature to its closing brace. Good enough to watch the size of the
code; not a C++ parser.
"""
import argparse
import pathlib
import re

SIGNATURE = re.compile(r"^(?:[\w:<>,*&~\[\]]+\s+)*[\w:~<>]+(?:operator\S+)?\s*\(")
KEYWORDS = ("if", "for", "while", "switch", "return", "else", "do", "namespace", "struct", "class", "enum")
# The name of a function from its signature line: an operator (operator=, operator==, operator()),
# or the last qualified name before the parameter list.
NAME = re.compile(r"^(?:.*?\s)?((?:[\w:~<>]*::)?operator\s*(?:\(\)|[^\s(]+)|[\w:~<>]+)\s*\(")


def strip(line):
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(\\.|[^'\\])*'", "''", line)
    return line.split("//")[0]


def functions(path):
    lines = path.read_text(errors="replace").split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line and not line[0].isspace() and SIGNATURE.match(line) and not line.startswith(KEYWORDS):
            start, depth, opened = i, 0, False
            j = i
            while j < len(lines):
                text = strip(lines[j])
                if not opened and text.rstrip().endswith(";") and "{" not in text:
                    break  # a declaration
                depth += text.count("{") - text.count("}")
                opened = opened or "{" in text
                if opened and depth <= 0:
                    name = NAME.match(line).group(1)
                    yield name, start + 1, j - start + 1
                    break
                j += 1
            i = j + 1
            continue
        i += 1


def sources(folder):
    """The .cpp files of a folder and its sub-folders, without tests, build trees and hidden ones."""
    for path in sorted(pathlib.Path(folder).rglob("*.cpp")):
        parts = path.relative_to(folder).parts[:-1]
        if any(p == "tests" or p.startswith(("build", ".")) for p in parts):
            continue
        yield path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-n", type=int, default=5)
    parser.add_argument("--max", type=int, default=0)
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    found = []
    for folder in args.folders:
        for path in sources(folder):
            for name, line, length in functions(path):
                found.append((length, f"{path}:{line}", name))
    for length, where, name in sorted(found, reverse=True)[: args.n]:
        print(f"{length:5d}  {name:40s} {where}")
    if args.max:
        over = [(length, where, name) for length, where, name in found if length > args.max]
        for length, where, name in sorted(over, reverse=True):
            print(f"{name} ({where}) has {length} lines, more than {args.max}")
        if over:
            raise SystemExit(1)


if __name__ == "__main__":
    main()
