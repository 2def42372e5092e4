// Uses the name d.cpp's macro has.
#include <string>

namespace {
int VX_ROW(int x) { return x; }
}  // namespace

int EUses() { return VX_ROW(2); }
