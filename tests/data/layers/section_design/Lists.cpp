// The section design that lists its own results: the layer check must refuse it.
#include "geometry/KeySection.h"
#include "reports/ListServer.h"
