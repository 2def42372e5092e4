// Defines a macro: it lives on into every source after it in the batch.
#include <string>

#define VX_ROW(x) (x)

namespace {
int Row() { return VX_ROW(1); }
}  // namespace

int DUses() { return Row(); }
