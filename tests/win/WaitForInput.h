#pragma once

#include <cstdio>

// Tells the test the helper is ready, then waits until the test closes the
// helper's input.
inline void reportAndWait(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}
