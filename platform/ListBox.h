#pragma once
// The list box is a control of the window layer; code that only fills one includes this.
#include "platform/ui/Controls.h"
