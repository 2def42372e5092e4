#pragma once
// The root owns the section: the one circle that is accepted.
#include "geometry/Section.h"
struct CStructure {};
