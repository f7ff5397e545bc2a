#include "MoCatalogue.h"

#include "ByteOrder.h"

namespace rules {

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint64_t headerSize = 28;
constexpr std::uint64_t entrySize = 8;

// Text up to its first zero: a plural entry holds its forms one after the
// other, each ended by a zero, and is found and shown by its first.
std::string_view firstPart(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

std::optional<std::string_view> unlessEmpty(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

} // namespace

MoCatalogue::MoCatalogue(std::string_view bytes) : bytes_(bytes), rule_(PluralRule::germanic())
{
    if (bytes.size() < headerSize)
        return;
    if (readUnsigned(bytes, 0, 4, false) == magic)
        bigEndian_ = false;
    else if (readUnsigned(bytes, 0, 4, true) == magic)
        bigEndian_ = true;
    else
        return;
    // A major revision other than 0 and 1 is a format this reader does not know.
    if (readUnsigned(bytes, 4, 4, bigEndian_) >> 16 > 1)
        return;
    const std::uint64_t count = readUnsigned(bytes, 8, 4, bigEndian_);
    const std::uint64_t originals = readUnsigned(bytes, 12, 4, bigEndian_);
    const std::uint64_t translations = readUnsigned(bytes, 16, 4, bigEndian_);
    // Both tables within the bytes; the 32-bit fields cannot overflow 64 bits.
    if (originals + count * entrySize > bytes.size() || translations + count * entrySize > bytes.size())
        return;
    count_ = count;
    originals_ = originals;
    translations_ = translations;
    // The header is the translation of the empty text.
    if (const auto header = translation({})) {
        if (auto rule = PluralRule::fromHeader(*header))
            rule_ = std::move(*rule);
    }
}

std::optional<std::string_view> MoCatalogue::entry(std::uint64_t table, std::uint64_t index) const
{
    const std::uint64_t at = table + index * entrySize;
    const std::uint64_t length = readUnsigned(bytes_, at, 4, bigEndian_);
    const std::uint64_t offset = readUnsigned(bytes_, at + 4, 4, bigEndian_);
    if (offset > bytes_.size() || length > bytes_.size() - offset)
        return std::nullopt;
    return bytes_.substr(offset, length);
}

std::optional<std::string_view> MoCatalogue::translation(std::string_view english) const
{
    std::uint64_t low = 0;
    std::uint64_t high = count_;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        const auto original = entry(originals_, middle);
        if (!original)
            return std::nullopt;
        const int order = firstPart(*original).compare(english);
        if (order == 0)
            return entry(translations_, middle);
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

std::optional<std::string_view> MoCatalogue::text(std::string_view english) const
{
    if (english.empty())
        return std::nullopt;
    const auto found = translation(english);
    if (!found)
        return std::nullopt;
    return unlessEmpty(firstPart(*found));
}

std::optional<std::string_view> MoCatalogue::plural(std::string_view one, std::uint64_t count) const
{
    if (one.empty())
        return std::nullopt;
    const auto found = translation(one);
    if (!found)
        return std::nullopt;
    const auto form = rule_.form(count);
    if (!form)
        return std::nullopt;
    // Past the last form the C library falls back to the first.
    std::string_view rest = *found;
    for (std::uint64_t skipped = 0; skipped < *form; ++skipped) {
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos || end + 1 >= rest.size())
            return unlessEmpty(firstPart(*found));
        rest.remove_prefix(end + 1);
    }
    return unlessEmpty(firstPart(rest));
}

} // namespace rules
