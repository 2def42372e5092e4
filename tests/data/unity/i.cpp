// Includes a header after its code: inside a namespace the header's declarations would move too.
#include <string>

int IUses() { return 1; }

#include "tests/data/unity/Shared.h"
