#!/usr/bin/env python3
"""Circles of the #include graph: which files include each other, directly or around a loop.

    python3 scripts/include-cycles.py [--tree DIR] [--show N] [--through FOLDER ...]

Nodes are the headers and sources of the library and the programs (tests, benchmarks and fuzz
targets are left out: nothing includes them). An edge runs from a file to every quoted include
that names a file of the tree ("model/Node.h"; a name without a folder is the file's own folder).
A unit is a header with the source of the same name beside it (model/Node.h + model/Node.cpp):
the source's includes are the unit's as much as the header's, so a circle through a source is a
circle of units even though no file includes a source.

Prints every strongly connected component of the unit graph that holds more than one unit,
biggest first, with its count of units and files; --show N lists the units of the N biggest.
--through FOLDER exits with 1 when a component holds a unit of that folder (a check for ctest).
--root UNIT exits with 1 when three or more units make a circle of their own without UNIT (the
project root, whose ownership of every list is the one accepted circle), unless --known names
exactly that circle's units, comma-separated (a circle left for later, listed so that no new one
joins it unseen). --root-max N (with --root) exits with 1 when the root's own circle holds more
than N units, so that a record that starts to reach the root through its class is seen.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

SKIPPED_DIRS = {"tests", "bench", "fuzz", "build", "docs", "examples", "scripts", ".git", ".ci"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def source_files(tree):
    """Every .h and .cpp of the tree, as paths relative to it with '/' separators."""
    files = []
    for root, dirs, names in os.walk(tree):
        rel_root = os.path.relpath(root, tree)
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build"))
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                rel = name if rel_root == "." else rel_root.replace(os.sep, "/") + "/" + name
                files.append(rel)
    return files


def includes_of(tree, path, known):
    """The files of the tree `path` includes with quotes."""
    with open(os.path.join(tree, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    folder = path.rsplit("/", 1)[0] if "/" in path else ""
    found = []
    for target in INCLUDE.findall(text):
        if target in known:
            found.append(target)
        elif folder and folder + "/" + target in known:
            found.append(folder + "/" + target)
    return found


def unit_of(path):
    return path.rsplit(".", 1)[0]


def file_of(path):
    return path


def strong_components(nodes, edges):
    """Tarjan's algorithm without recursion; returns the components as lists of nodes."""
    index, low, on_stack = {}, {}, set()
    stack, result, counter = [], [], 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                result.append(sorted(component))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tree", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--show", type=int, default=1, help="list the units of the N biggest")
    parser.add_argument("--files", action="store_true",
                        help="files as nodes instead of units: a circle then holds headers only")
    parser.add_argument("--through", action="append", default=[], metavar="FOLDER",
                        help="fail when a circle holds a unit of FOLDER")
    parser.add_argument("--root", metavar="UNIT",
                        help="fail when three or more units close a circle without UNIT")
    parser.add_argument("--known", action="append", default=[], metavar="UNIT,UNIT,...",
                        help="with --root: a circle that is accepted as it stands")
    parser.add_argument("--root-max", type=int, metavar="N",
                        help="with --root: fail when the root's circle holds more than N units")
    args = parser.parse_args()
    tree = os.path.abspath(args.tree)
    node_of = file_of if args.files else unit_of

    files = source_files(tree)
    known = set(files)
    files_of_unit = defaultdict(list)
    edges = defaultdict(set)
    for path in files:
        unit = node_of(path)
        files_of_unit[unit].append(path)
        for target in includes_of(tree, path, known):
            if node_of(target) != unit:
                edges[unit].add(node_of(target))
    units = sorted(files_of_unit)

    circles = [c for c in strong_components(units, edges) if len(c) > 1]
    circles.sort(key=lambda c: (-len(c), c))
    kind = "nodes (files)" if args.files else "units"
    print(f"{len(files)} files, {len(units)} {kind}, {len(circles)} circle(s)")
    for rank, circle in enumerate(circles):
        file_count = sum(len(files_of_unit[u]) for u in circle)
        folders = sorted({u.split("/")[0] for u in circle})
        print(f"circle {rank + 1}: {len(circle)} units, {file_count} files "
              f"({', '.join(folders)})")
        if rank < args.show:
            for unit in circle:
                inside = sorted(t for t in edges[unit] if t in circle)
                print(f"  {unit}  -> {' '.join(inside)}")

    failed = False
    for folder in args.through:
        for circle in circles:
            hit = [u for u in circle if u.split("/")[0] == folder]
            if hit:
                print(f"a circle of includes passes through {folder}/: {' '.join(hit)}")
                failed = True
    if args.root:
        known = {frozenset(k.split(",")) for k in args.known}
        # A circle that avoids the root is a circle of the graph without it.
        rest = [u for u in units if u != args.root]
        rest_edges = defaultdict(set, {u: edges[u] - {args.root} for u in rest})
        for circle in strong_components(rest, rest_edges):
            if len(circle) >= 3 and frozenset(circle) not in known:
                print(f"a circle of includes beside the root: {' '.join(circle)}")
                failed = True
        if args.root_max is not None:
            for circle in circles:
                if args.root in circle and len(circle) > args.root_max:
                    print(f"the root's circle holds {len(circle)} units, more than {args.root_max}")
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
