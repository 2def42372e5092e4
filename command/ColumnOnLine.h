#pragma once
// A column line stood on its base line: the column settings of the line, its two coordinate points
// beside the base line's point at a station (the lower end first; on a column line a point's
// station is its elevation) and, when the line has no axes yet, two axes named after the
// elevations. One rule for the interpreter's RFLCOLUM and the converter's. The caller has checked
// the lines (the column of type 2 without segments, the base line there); nothing is owned.
class CRefLine;

// Makes `column` a column of `type` on `base` from the command's five values: the station (types 1
// and 3) or the number of an axis of the base line whose station is taken (types 2 and 4); the
// offset across the base line (to the right of its direction when positive); the angle in degrees
// that shifts the column along the base line by offset * tan(angle); the elevation of the upper end
// (types 3 and 4; types 1 and 2 take the base line's Z at the station); the elevation of the lower
// end. False, changing nothing, when types 2 and 4 name an axis the base line lacks. The points
// are made only when the base line's point at the station can be computed.
bool PlaceColumn(CRefLine& column, CRefLine& base, int type, const double values[5]);
