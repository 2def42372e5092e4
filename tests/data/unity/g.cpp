// Defines the class a header befriends, at file scope: in a namespace it would be another class.
#include "tests/data/unity/Shared.h"

class SharedTestAccess {};
