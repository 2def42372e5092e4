#include <cstdio>

#include "model/Version.h"

int main() {
    std::printf("%s\n", vx::kDesignAppVersion);
    return 0;
}
