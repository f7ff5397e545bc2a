#include "CatalogueWords.h"

#include "MoCatalogue.h"

#include <memory>
#include <mutex>
#include <optional>

namespace rules {

Words catalogueWords(std::function<std::string_view()> find)
{
    // Both functions and their copies share the one catalogue, opened by
    // whichever is asked first, on whatever thread.
    auto once = std::make_shared<std::once_flag>();
    auto catalogue = std::make_shared<std::optional<MoCatalogue>>();
    auto opened = [once, catalogue, find = std::move(find)]() -> const MoCatalogue& {
        std::call_once(*once, [&] { catalogue->emplace(find()); });
        return **catalogue;
    };
    return Words{
        [opened](const char* english) { return std::string(opened().text(english).value_or(english)); },
        [opened](const char* one, const char* other, unsigned long count) {
            return std::string(opened().plural(one, count).value_or(count == 1 ? one : other));
        },
    };
}

} // namespace rules
