// Makes every sound and music loop of the game: fin-friends-soundgen OUTDIR
#include <cstdio>
#include <exception>

#include "clips/catalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fin-friends-soundgen OUTDIR\n");
        return 2;
    }
    try {
        ff::soundgen::writeClips(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fin-friends-soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
