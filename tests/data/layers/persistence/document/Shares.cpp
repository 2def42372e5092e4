// A document block that reaches the base through what both share: the layer check lets it be.
#include "persistence/ConstrSeqBlocks.h"
#include "persistence/document/DocumentText.h"
