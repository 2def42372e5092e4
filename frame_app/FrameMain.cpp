#include <cstdio>

#include "model/Version.h"

int main() {
    std::printf("%s\n", vx::kFrameAppVersion);
    return 0;
}
