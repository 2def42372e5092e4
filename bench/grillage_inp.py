#!/usr/bin/env python3
"""Writes the static-solution benchmark's grillage as a command file for vexa-batch.

8 girders by 150 stations (1,200 nodes, 2,242 beam elements with three design sections each, both
end stations held), the same as bench/static_solution.cpp builds in C++, with N load cases (200
unless given), each a point load (type 4) and a uniform load (type 3) on elements that differ from
case to case, and SOLVE, STATIC at the end (leave it out with --no-solve to time the model building alone).
--stations=S sets the stations (625 for the 5,000-node deck, 2,500 for 20,000 nodes); --listings
adds the full listings after the solution: node displacements, section forces and reactions of
every load case into grillage.lst.

    python3 bench/grillage_inp.py 200 > /tmp/grillage.inp
    time build-rel/bin/vexa-batch /tmp/grillage.inp
    python3 bench/grillage_inp.py 10 --stations=625 --listings > /tmp/deck5k.inp
"""
import sys

GIRDERS = 8


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    loadcases = int(args[0]) if args else 200
    solve = "--no-solve" not in sys.argv
    listings = "--listings" in sys.argv
    STATIONS = next((int(a.split("=", 1)[1]) for a in sys.argv[1:] if a.startswith("--stations=")), 150)
    out = ["*** Grillage of %d girders by %d stations, %d load cases" % (GIRDERS, STATIONS, loadcases),
           'REFLINE, 0, 1, "Sections"',
           'SECTINS, 1, 1, 35000, 0.2, 0.8, 0.35, 0.05, 0.9, "Girder"',
           'SECTINS, 2, 1, 35000, 0.2, 0.3, 0.02, 0.01, 0.1, "Cross beam"']
    last = (STATIONS - 1) * GIRDERS
    # Node st * 8 + g + 1 stands at x = 2 st, y = 2.5 g.
    for g in range(GIRDERS):
        out.append("NODE, %d, %d, %d, 0, %g, 0, 2" % (g + 1, last + g + 1, GIRDERS, 2.5 * g))
    out.append("BOUNDINS, 1, %d, 1, 1, 1, 1, 1, 1, 1" % GIRDERS)
    out.append("BOUNDINS, %d, %d, 1, 1, 1, 1, 1, 1, 1" % (last + 1, last + GIRDERS))
    # Girder g: elements g * 149 + 1 .. g * 149 + 149 from node g + 1 in steps of 8.
    spans = STATIONS - 1
    for g in range(GIRDERS):
        out.append("ELEM, %d, %d, 1, %d, %d, %d" % (g * spans + 1, g * spans + spans, g + 1, g + 1 + GIRDERS, GIRDERS))
    girders = GIRDERS * spans
    out.append("ELSPINS, 1, %d, 1, 1, 0, 4" % girders)
    # Cross beams of station st: elements girders + st * 7 + 1 .. + 7.
    for st in range(STATIONS):
        first = girders + st * (GIRDERS - 1) + 1
        out.append("ELEM, %d, %d, 1, %d, %d, 1" % (first, first + GIRDERS - 2, st * GIRDERS + 1, st * GIRDERS + 2))
    elements = girders + STATIONS * (GIRDERS - 1)
    out.append("ELSPINS, %d, %d, 1, 2, 0, 4" % (girders + 1, elements))
    out.append("DESGINS, 1, %d, 1, 0, 1, 0.5" % elements)
    for l in range(1, loadcases + 1):
        # A point load of 100 kN (type 4) 1 m from the element's first node, then a uniform load.
        out.append('LOAD, %d, %d, 0, 0, 4, 3, -100, 1, 0, 0, "Case %d"' % (l, 1 + (37 * l) % elements, l))
        out.append("LOAD, %d, %d, 0, 0, 3, 3, -10" % (l, 1 + (101 * l) % elements))
    if solve:
        out.append("SOLVE, STATIC")
        if listings:
            for item in (0, 1, 2):
                append = "APPEND" if item else "0"
                out.append('OUTPUT, ANRES, %d, 1, -1, 0, -1, 0, 0, 0, 0, %s, "grillage.lst"' % (item, append))
    sys.stdout.write("\r\n".join(out) + "\r\n")


if __name__ == "__main__":
    main()
