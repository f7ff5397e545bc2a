// Hands arbitrary bytes to the reader of version resources, as an
// executable file holding one in its section and as a resource itself, and
// asks what the About box asks. Any read outside the bytes, any undefined
// behaviour and any answer that points outside its buffer is a find.

#include "ElfSection.h"
#include "FixedFileInfo.h"
#include "VersionBlock.h"
#include "VersionBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view section = BUNKWICK_VERSION_SECTION;

const char* const items[] = {"CompanyName", "FileVersion", "LegalCopyright", "ProductName", "Comments"};

// Touches every byte of an answer, so that a wrong offset or length shows.
unsigned checksum(const std::vector<char>& buffer, const rules::QueriedValue& value)
{
    if (value.offset > buffer.size() || value.length > buffer.size() - value.offset)
        std::abort();
    unsigned sum = 0;
    for (std::size_t i = 0; i < value.length; ++i)
        sum += static_cast<unsigned char>(buffer[value.offset + i]);
    return sum;
}

// As the platform and TVersionInfo go about it: the resource as long as
// its root says, in a block of the size the calls ask for; the fixed part,
// the translation, then the items of that translation's table.
unsigned readAsTheAboutBoxDoes(std::string_view bytes)
{
    const std::optional<std::size_t> length = rules::versionResourceLength(bytes);
    const std::string_view resource = length ? bytes.substr(0, *length) : bytes;
    std::vector<char> buffer(rules::versionBufferSize(resource.size()));
    rules::fillVersionBuffer(resource, buffer);

    unsigned sum = 0;
    if (const auto root = rules::queryVersionBuffer(buffer, "\\")) {
        sum += checksum(buffer, *root);
        if (const auto fixed = rules::decodeFixedFileInfo({buffer.data() + root->offset, root->length}))
            sum += fixed->fileFlags;
    }
    std::string table = rules::stringTableKey(0);
    if (const auto value = rules::queryVersionBuffer(buffer, "\\VarFileInfo\\Translation")) {
        sum += checksum(buffer, *value);
        table = rules::stringTableKey(rules::firstTranslation({buffer.data() + value->offset, value->length}));
    }
    for (const char* item : items) {
        if (const auto value = rules::queryVersionBuffer(buffer, "\\StringFileInfo\\" + table + "\\" + item))
            sum += checksum(buffer, *value);
    }
    // A block that is a shortened copy must answer no less safely.
    std::vector<char> shortened(buffer.size() / 3);
    rules::fillVersionBuffer(resource, shortened);
    if (const auto value = rules::queryVersionBuffer(shortened, "\\StringFileInfo\\" + table + "\\Comments"))
        sum += checksum(shortened, *value);
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    volatile unsigned sink = 0;
    const rules::ElfSectionLookup lookup = rules::findElfSection(bytes, section);
    if (lookup.status == rules::ElfSectionLookup::Status::Found) {
        if (!lookup.bytes.empty()
            && (lookup.bytes.data() < bytes.data() || lookup.bytes.data() + lookup.bytes.size() > bytes.data() + bytes.size()))
            std::abort();
        sink = sink + readAsTheAboutBoxDoes(lookup.bytes);
    }
    sink = sink + readAsTheAboutBoxDoes(bytes);
    return 0;
}
