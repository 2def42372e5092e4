#include "geometry/Bars.h"
#include "design/Code.h"
