// The section looks up the root and its bars: a circle through the root, accepted.
#include "geometry/Section.h"
#include "geometry/Bars.h"
#include "model/Structure.h"
