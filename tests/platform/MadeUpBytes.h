#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A made-up library image: every byte value, zero bytes included, in an
// order that differs with the seed, the same on every run.
inline std::string madeUpBytes(std::size_t size, std::uint32_t seed)
{
    std::string bytes(size, '\0');
    std::uint32_t state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}
