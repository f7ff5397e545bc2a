#pragma once

#include "PluralRule.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace rules {

// A catalogue compiled by msgfmt (gettext's .mo format: a header, a table of
// the English texts in sorted order, one of their translations, and the
// texts), read where it lies: nothing is copied, and a lookup is a binary
// search. The catalogue is data that may be broken: every offset is checked,
// and whatever cannot be read gives nothing, so that the English is shown.
// Lookups ignore entries with a context, as they ask for none.
class MoCatalogue {
public:
    // The bytes must outlive the catalogue.
    explicit MoCatalogue(std::string_view bytes);

    // The translation of `english`; nothing when the catalogue has none.
    std::optional<std::string_view> text(std::string_view english) const;

    // The form of the translation of the message whose English singular is
    // `one` that `count` takes by the catalogue's plural rule; nothing when
    // the catalogue has no translation or its rule divides by zero.
    std::optional<std::string_view> plural(std::string_view one, std::uint64_t count) const;

private:
    std::optional<std::string_view> translation(std::string_view english) const;
    std::optional<std::string_view> entry(std::uint64_t table, std::uint64_t index) const;

    std::string_view bytes_;
    bool bigEndian_ = false;
    std::uint64_t count_ = 0; // zero for bytes that are no catalogue
    std::uint64_t originals_ = 0;
    std::uint64_t translations_ = 0;
    PluralRule rule_;
};

} // namespace rules
