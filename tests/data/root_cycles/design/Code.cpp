// The code reaches back to the section: section, bars and code close a circle of their own.
#include "design/Code.h"
#include "geometry/Section.h"
