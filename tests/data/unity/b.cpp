// Keeps kPi and Twice(double) too: alone in a batch with a.cpp, a call of Twice would choose
// between both; each wrapped in a namespace of its own, they never meet.
#include <vector>

namespace {
constexpr double kPi = 3.14159265359;
double Twice(double v) { return 2 * v; }
}  // namespace

double BUses() { return Twice(kPi); }
