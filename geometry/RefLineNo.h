#pragma once
// The number of a reference line, for the records the line owns and that keep its number beside
// their pointer to it (coordinate points, horizontal and vertical segments). They read the number
// through this function so that they need not include the line's class, which includes them in
// turn. Defined with the reference line (geometry/RefLine.cpp).
class CRefLine;

// The line's number; 0 for no line.
int RefLineNoOf(const CRefLine* line);
