#include "VersionResource.h"

#include <windows.h>

namespace platform {

std::uint32_t fileVersionInfoSize(const std::string& fileName, std::uint32_t& handle)
{
    DWORD zero = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(fileName.c_str(), &zero);
    handle = zero;
    return size;
}

bool fileVersionInfo(const std::string& fileName, std::uint32_t handle, std::uint32_t size, char* data)
{
    return ::GetFileVersionInfoA(fileName.c_str(), handle, size, data) != 0;
}

bool queryVersionValue(std::span<char> block, std::string_view subBlock, char*& value, std::uint32_t& length)
{
    const std::string path(subBlock);
    void* found = nullptr;
    UINT foundLength = 0;
    if (!::VerQueryValueA(block.data(), path.c_str(), &found, &foundLength))
        return false;
    value = static_cast<char*>(found);
    length = foundLength;
    return true;
}

} // namespace platform
