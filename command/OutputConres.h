#pragma once
// OUTPUT, CONRES: the design result listing an OUTPUT line asks for. The values are the line's,
// 0-based after the keyword: kind, item, combination and presentation codes, the extremes, the
// reference line (-1 selects by element), one section range and one combination range.
#include <string>

class CDesignResOrder;
class CStructure;

// Fills a new order from the line's values.
void ConresOrderFromValues(const double* values, CDesignResOrder& order);
// Appends the listing to `text`; false, with nothing appended, when the body of the order's item
// is not available yet (the caller refuses the line).
bool ConresListing(const double* values, CStructure* structure, std::string& text);
