// Reopens a namespace the headers declare: its definitions must stay where they are.
#include "tests/data/unity/Shared.h"

namespace vx {
int Shared() { return 1; }
}  // namespace vx
