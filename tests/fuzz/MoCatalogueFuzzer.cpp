// Hands arbitrary bytes to the reader of .mo catalogues, as the Windows
// build reads a catalogue it carries, and looks up texts the seeds hold and
// texts the bytes themselves hold. Beyond any memory fault or undefined
// behaviour, a find is a translation that is empty, holds a zero or lies
// outside the bytes, or a plural form the rule gives beyond its forms.

#include "MoCatalogue.h"
#include "PluralRule.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr std::uint64_t counts[] = {0, 1, 2, 3, 4, 5, 11, 12, 21, 22, 101, 111, 1000, 4294967295u};

void checkText(std::optional<std::string_view> text, std::string_view bytes)
{
    if (!text)
        return;
    if (text->empty() || text->find('\0') != std::string_view::npos || text->data() < bytes.data() ||
        text->data() + text->size() > bytes.data() + bytes.size())
        std::abort();
}

void lookUp(const rules::MoCatalogue& catalogue, std::string_view english, std::string_view bytes)
{
    checkText(catalogue.text(english), bytes);
    for (const std::uint64_t count : counts)
        checkText(catalogue.plural(english, count), bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const rules::MoCatalogue catalogue(bytes);
    for (const std::string_view english : {"Cancel", "Browse", "Open", "file", "Café %1$s", "Nowhere"})
        lookUp(catalogue, english, bytes);
    // The texts the bytes hold between zeros, as a catalogue's own keys.
    std::string_view rest = bytes;
    for (int piece = 0; piece < 32 && !rest.empty(); ++piece) {
        const std::size_t end = rest.find('\0');
        lookUp(catalogue, rest.substr(0, end), bytes);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }

    // The bytes as a header of their own, for the plural rule alone.
    if (const auto rule = rules::PluralRule::fromHeader(bytes)) {
        for (const std::uint64_t count : counts) {
            const auto form = rule->form(count);
            if (form && *form != 0 && *form >= rule->forms())
                std::abort();
        }
    }
    return 0;
}
