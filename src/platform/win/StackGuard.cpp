// The stack protection's guard, linked into every Windows program and library
// of the build whose C runtime has no guard of its own (MinGW-w64 before 12).
// GCC's libssp has one, but seeds it through the cryptographic provider,
// which loads its libraries at every start; this one asks the system's random
// generator (RtlGenRandom) through msvcrt's rand_s, as a runtime with its own
// guard does. It also stands in for the call that libssp's checked functions
// make on an overflow, so that libssp's guard is never linked beside it.
//
// Built without stack protection: the seed replaces the guard while the
// function that writes it runs.

#define _CRT_RAND_S
#include <cstdint>
#include <cstdlib>

#include <windows.h>

namespace {

// Ends the process at once, as Windows' own checks do: no handler runs, and
// the system reports the stack's overrun (0xC0000409) with `code`.
[[noreturn]] void failFast(unsigned code)
{
    asm volatile("int $0x29" : : "c"(code) : "memory");
    __builtin_unreachable();
}

} // namespace

extern "C" {

// Used only if the system's generator fails: a zero byte in it stops an
// overflow through a string function.
std::uintptr_t __stack_chk_guard = 0x2f8b3c00e5a1d9c7;

[[noreturn]] void __stack_chk_fail()
{
    failFast(FAST_FAIL_STACK_COOKIE_CHECK_FAILURE);
}

[[noreturn]] void __chk_fail()
{
    failFast(FAST_FAIL_RANGE_CHECK_FAILURE);
}

} // extern "C"

namespace {

// Before every other constructor, so that no protected function that runs
// at start sees the guard change under it.
[[gnu::constructor(101)]] void seedStackGuard()
{
    unsigned int low = 0;
    unsigned int high = 0;
    if (rand_s(&low) == 0 && rand_s(&high) == 0)
        __stack_chk_guard = (std::uintptr_t{high} << 32) | low;
}

} // namespace
