// Keeps a function of the name a header declares: in a namespace of its own it would hide
// vx::Shared() from its own calls.
#include "tests/data/unity/Shared.h"

using namespace vx;

namespace {
int Shared(int v) { return v; }
}  // namespace

int HUses() { return Shared() + Shared(1); }
