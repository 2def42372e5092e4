#!/usr/bin/env python3
"""Writes the interpreter benchmark as a command file and as the same job in Tcl.

    python3 bench/interpreter_script.py OUT.inp OUT.tcl [LINES]

Both files have LINES lines (default 1,000,000) and a closing comment line (the Tcl file prints
the values left at the end instead), and do the same work in the same order: blocks
of thirteen lines, each a comment, two alias definitions with expressions, an IF/ELSEIF/ELSE
block and a DO loop of three passes (the job bench/interpreter.cpp runs inside one process).
Time them as a user runs them, whole process against whole process:

    /usr/bin/time -v build-rel/bin/vexa-batch OUT.inp
    /usr/bin/time -v /usr/bin/tclsh OUT.tcl

    python3 bench/interpreter_script.py --loops OUT.inp OUT.tcl

writes the loop-heavy job of bench/interpreter.cpp (BM_NestedLoops) instead: 40 times a DO of 200
passes around a DO of 200 passes whose body updates an alias and runs an IF block. The Tcl file
prints X and N at the end; `vexa-batch --write W OUT.inp` writes them to W.
"""
import sys


def blocks(lines):
    """Yields (command line, Tcl line) pairs, `lines` of them."""
    yield "SPAN = 45.0", "set SPAN 45.0"
    yield "D = 0", "set D 0"
    n = 2
    k = 0
    while n + 13 <= lines:
        a = "A%d" % (k % 50)
        m = k % 97
        yield "! block %d" % k, "# block %d" % k
        yield "%s = %d * 2.5 + SPAN/4" % (a, m), "set %s [expr {%d * 2.5 + $SPAN/4}]" % (a, m)
        yield "B = %s^2 - sqrt(16)" % a, "set B [expr {$%s**2 - sqrt(16)}]" % a
        yield "IF B, GT, 10000", "if {$B > 10000} {"
        yield "  C = B/3", "  set C [expr {$B/3}]"
        yield "ELSEIF B, GT, 1000", "} elseif {$B > 1000} {"
        yield "  C = (B - 1000)*2.5E-1", "  set C [expr {($B - 1000)*2.5E-1}]"
        yield "ELSE", "} else {"
        yield "  C = 0", "  set C 0"
        yield "ENDIF", "}"
        yield "DO I, 1, 3", "for {set I 1} {$I <= 3} {incr I} {"
        yield "  D = D + I*0.5", "  set D [expr {$D + $I*0.5}]"
        yield "ENDDO", "}"
        n += 13
        k += 1
    while n < lines:
        yield "! end", "# end"
        n += 1


def loops():
    """Yields (command line, Tcl line) pairs of the loop-heavy job."""
    yield "X = 0", "set X 0"
    yield "N = 0", "set N 0"
    for _ in range(40):
        yield "DO J, 1, 200", "for {set J 1} {$J <= 200} {incr J} {"
        yield "DO K, 1, 200", "for {set K 1} {$K <= 200} {incr K} {"
        yield "X = X + K*0.5 + J", "set X [expr {$X + $K*0.5 + $J}]"
        yield "IF X, GT, 1000", "if {$X > 1000} {"
        yield "X = X - 1000", "set X [expr {$X - 1000}]"
        yield "N = N + 1", "set N [expr {$N + 1}]"
        yield "ENDIF", "}"
        yield "ENDDO", "}"
        yield "ENDDO", "}"


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--loops":
        with open(sys.argv[2], "w", newline="") as inp, open(sys.argv[3], "w", newline="") as tcl:
            for command, script in loops():
                inp.write(command + "\r\n")
                tcl.write(script + "\n")
            inp.write("! X and N as left by the loops\r\n")
            tcl.write('puts "X=$X N=$N"\n')
        return
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    lines = int(sys.argv[3]) if len(sys.argv) == 4 else 1000000
    with open(sys.argv[1], "w", newline="") as inp, open(sys.argv[2], "w", newline="") as tcl:
        for command, script in blocks(lines):
            inp.write(command + "\r\n")
            tcl.write(script + "\n")
        # Both print the last values, so a run can be checked against the other.
        inp.write("! D, C and B as left by the last block\r\n")
        tcl.write('puts "D=$D C=$C B=$B"\n')


if __name__ == "__main__":
    main()
