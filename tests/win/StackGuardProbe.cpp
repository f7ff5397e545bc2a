// A program with the build's stack protection that overruns a buffer on
// request, for the tests to see what the protection does:
//   guard          prints the stack guard's value, in hexadecimal
//   overrun N      writes N bytes into a 16-byte buffer on the stack
//   copy N         copies N bytes into an 8-byte buffer with memcpy, whose
//                  checked form _FORTIFY_SOURCE puts in
// Each prints "returned" when it came back.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

// Written through a volatile pointer, so that the compiler sees no size to
// complain about and the overrun happens as written.
[[gnu::noinline]] void overrun(std::size_t length)
{
    char buffer[16];
    volatile char* at = buffer;
    for (std::size_t i = 0; i < length; ++i)
        at[i] = 'x';
    std::printf("%c\n", buffer[0]);
}

[[gnu::noinline]] void copy(std::size_t length)
{
    static const char source[256] = "the bytes copied";
    char destination[8];
    std::memcpy(destination, source, length);
    std::printf("%c\n", destination[0]);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const std::size_t length = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 0;
    if (command == "guard")
        std::printf("%016llx\n", static_cast<unsigned long long>(__stack_chk_guard));
    else if (command == "overrun")
        overrun(length);
    else if (command == "copy")
        copy(length);
    else
        return 2;
    std::printf("returned\n");
    return 0;
}
