// Design data that runs the section design: the layer check must refuse it.
#include "section_design/WorkSection.h"
