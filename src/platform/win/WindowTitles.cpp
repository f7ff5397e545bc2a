#include "WindowTitles.h"

#include <array>
#include <windows.h>

namespace platform {
namespace {

BOOL CALLBACK collectTitle(HWND window, LPARAM titles)
{
    // A title longer than the buffer is cut to 143 bytes, as the game check
    // has always read it.
    std::array<char, 145> title{};
    const int length = ::GetWindowTextA(window, title.data(), 144);
    reinterpret_cast<std::vector<std::string>*>(titles)->emplace_back(title.data(), static_cast<std::size_t>(length));
    return TRUE;
}

} // namespace

std::vector<std::string> topLevelWindowTitles()
{
    std::vector<std::string> titles;
    if (!::EnumWindows(collectTitle, reinterpret_cast<LPARAM>(&titles)))
        return {};
    return titles;
}

} // namespace platform
