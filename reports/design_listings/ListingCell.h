#pragma once
// The one writer of a number in the design result listings: the system's printf format taken
// verbatim, except that a value the format rounds to zero is written without a minus sign (round-off
// of symmetric sections and the -0.0 of analysis results must not decide a sign in a listing), and
// that a number that does not fit its cell, or fills it from a digit on so that it would touch the
// digits of the cell before it, is written as the mark of no value, "-" right-aligned in the width.
#include <string>

// `format` holds exactly one floating-point conversion ("%8.1f", "%.0lf").
std::string DesignListingCell(const char* format, double value);
