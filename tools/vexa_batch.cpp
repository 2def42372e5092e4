#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vexa-batch [--doc PATH] [--lang 1|2] FILE...\n");
        return 4;
    }
    (void)argv;
    return 0;
}
