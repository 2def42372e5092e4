// A base record that reads the document file's blocks itself: the layer check must refuse it.
#include "persistence/base/VexaBase.h"
#include "persistence/document/ModelBlocks.h"
