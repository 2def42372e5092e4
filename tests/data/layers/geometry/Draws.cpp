// A record that draws itself: the layer check must refuse it.
#include "views/FrameDrawSupport.h"
