// Declares an outside name: in a namespace it would be another variable.
#include <string>

extern char** environ;

int FUses() { return environ != nullptr; }
