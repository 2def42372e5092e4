// Keeps kPi and Twice(int) to itself.
#include <string>

namespace {
constexpr double kPi = 3.14159265359;
int Twice(int v) { return 2 * v; }
}  // namespace

int AUses() { return Twice(static_cast<int>(kPi)); }
