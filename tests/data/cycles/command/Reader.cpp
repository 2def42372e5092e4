// The reader reaches up to the run: with the record it closes a circle through analysis/.
#include "command/Reader.h"
#include "analysis/Run.h"
