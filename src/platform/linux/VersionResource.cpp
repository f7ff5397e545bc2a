/*
 * Answers version queries about a program file from the ELF section that holds its version
 * resource. Size and contents each read the file anew through readVersionResource, which leaves an
 * error number for lastError() when it returns nothing. Values are then looked up in the caller's
 * block, without touching the file.
 */
#include "VersionResource.h"

#include "ElfSection.h"
#include "LastError.h"
#include "MappedFile.h"
#include "SetLastError.h"
#include "VersionBlock.h"
#include "VersionBuffer.h"

#include <optional>

namespace platform {
namespace {

// The section the build stores the program's version resource in.
constexpr std::string_view versionSection = BUNKWICK_VERSION_SECTION;

// The file's version resource, or nothing with the error left.
std::optional<std::string> readVersionResource(const std::string& fileName)
{
    const MappedFile file(fileName);
    switch (file.status()) {
    case MappedFile::Status::Ok:
        break;
    case MappedFile::Status::OpenFailed:
        setLastError(errors::FileNotFound);
        return std::nullopt;
    case MappedFile::Status::ReadFailed:
        setLastError(errors::ReadFault);
        return std::nullopt;
    }
    const rules::ElfSectionLookup section = rules::findElfSection(file.bytes(), versionSection);
    switch (section.status) {
    case rules::ElfSectionLookup::Status::Found:
        break;
    case rules::ElfSectionLookup::Status::NotAnImage:
        setLastError(errors::BadExeFormat);
        return std::nullopt;
    case rules::ElfSectionLookup::Status::NoSection:
        setLastError(errors::ResourceTypeNotFound);
        return std::nullopt;
    }
    const std::optional<std::size_t> length = rules::versionResourceLength(section.bytes);
    if (!length) {
        setLastError(errors::ResourceDataNotFound);
        return std::nullopt;
    }
    // Only the resource's own length is kept, and it is copied, since the mapping of the file ends
    // with this function.
    return std::string(section.bytes.substr(0, *length));
}

} // namespace

std::uint32_t fileVersionInfoSize(const std::string& fileName, std::uint32_t& handle)
{
    handle = 0;
    const std::optional<std::string> resource = readVersionResource(fileName);
    // 0 means failure, with the error already set; otherwise this is the size for the buffer,
    // worked out from the resource's length.
    return resource ? static_cast<std::uint32_t>(rules::versionBufferSize(resource->size())) : 0;
}

bool fileVersionInfo(const std::string& fileName, std::uint32_t, std::uint32_t size, char* data)
{
    // The handle is ignored; fileVersionInfoSize only ever sets it to 0.
    const std::optional<std::string> resource = readVersionResource(fileName);
    if (!resource)
        return false;
    rules::fillVersionBuffer(*resource, {data, size});
    return true;
}

bool queryVersionValue(std::span<char> block, std::string_view subBlock, char*& value, std::uint32_t& length)
{
    // The value found points into the caller's block and lasts only as long as that does; when
    // nothing is found, both outputs keep what they held.
    const std::optional<rules::QueriedValue> found = rules::queryVersionBuffer(block, subBlock);
    if (!found)
        return false;
    value = block.data() + found->offset;
    length = found->length;
    return true;
}

} // namespace platform
