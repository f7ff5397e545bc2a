#include "VersionResource.h"

#include "SystemFunction.h"
#include "Utf16.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// The version calls are looked up in the system's own VERSION.dll when
// first needed, by its whole path: a library of that name in the program's
// folder is never reached, even where the system itself has loaded one.
struct VersionCalls {
    using SizeCall = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
    using InfoCall = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPVOID);
    using QueryCall = BOOL(WINAPI*)(LPCVOID, LPCWSTR, LPVOID*, PUINT);

    SizeCall size = systemFunction<SizeCall>(L"version.dll", "GetFileVersionInfoSizeW");
    InfoCall info = systemFunction<InfoCall>(L"version.dll", "GetFileVersionInfoW");
    QueryCall query = systemFunction<QueryCall>(L"version.dll", "VerQueryValueW");
};

const VersionCalls& versionCalls()
{
    static const VersionCalls calls;
    return calls;
}

// The block handed out is the system's wide block followed by room for the
// text queries give in UTF-8: a UTF-16 unit takes at most three bytes
// there, so a value at offset o of the wide block has its place at
// wide size + 3 * o / 2, and no two values share bytes.
std::uint32_t wideBlockSize(std::uint32_t blockSize)
{
    return static_cast<std::uint32_t>(std::uint64_t{blockSize} * 2 / 5);
}

std::uint32_t blockSizeFor(std::uint32_t wideSize)
{
    return wideSize + (3 * wideSize + 1) / 2;
}

// Values of the string tables are text; every other value is numbers. Keys
// compare without regard to the letter case of a to z, as the query's do.
bool isText(std::string_view subBlock)
{
    constexpr std::string_view tables = "\\stringfileinfo\\";
    if (subBlock.size() < tables.size())
        return false;
    return std::equal(tables.begin(), tables.end(), subBlock.begin(), [](char lower, char given) {
        return lower == (given >= 'A' && given <= 'Z' ? given + 32 : given);
    });
}

} // namespace

std::uint32_t fileVersionInfoSize(const std::string& fileName, std::uint32_t& handle)
{
    handle = 0;
    const VersionCalls& calls = versionCalls();
    if (!calls.size) {
        ::SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    DWORD zero = 0;
    const DWORD size = calls.size(wideFromUtf8(fileName).c_str(), &zero);
    return size == 0 ? 0 : blockSizeFor(size);
}

bool fileVersionInfo(const std::string& fileName, std::uint32_t handle, std::uint32_t size, char* data)
{
    const VersionCalls& calls = versionCalls();
    if (!calls.info) {
        ::SetLastError(ERROR_MOD_NOT_FOUND);
        return false;
    }
    std::memset(data, 0, size);
    return calls.info(wideFromUtf8(fileName).c_str(), handle, wideBlockSize(size), data) != 0;
}

bool queryVersionValue(std::span<char> block, std::string_view subBlock, char*& value, std::uint32_t& length)
{
    const VersionCalls& calls = versionCalls();
    if (!calls.query)
        return false;
    void* found = nullptr;
    UINT foundLength = 0;
    if (!calls.query(block.data(), wideFromUtf8(subBlock).c_str(), &found, &foundLength) || !found)
        return false;
    const std::size_t wideSize = wideBlockSize(static_cast<std::uint32_t>(block.size()));
    const std::size_t offset = static_cast<std::size_t>(static_cast<char*>(found) - block.data());
    if (offset >= wideSize)
        return false;
    if (!isText(subBlock)) {
        // Numbers cut short would read as other numbers.
        if (foundLength > wideSize - offset)
            return false;
        value = static_cast<char*>(found);
        length = foundLength;
        return true;
    }
    // Text: its length counts UTF-16 units, with the terminating zero where
    // the resource stores one; converted, it counts bytes of UTF-8 alike.
    const std::size_t units = std::min<std::size_t>(foundLength, (wideSize - offset) / 2);
    std::wstring wide(units, L'\0');
    std::memcpy(wide.data(), found, units * sizeof(wchar_t));
    const std::string text = utf8From(wide);
    const std::size_t place = wideSize + offset / 2 * 3;
    if (place + text.size() > block.size())
        return false;
    std::copy(text.begin(), text.end(), block.begin() + static_cast<std::ptrdiff_t>(place));
    value = block.data() + place;
    length = static_cast<std::uint32_t>(text.size());
    return true;
}

} // namespace platform
