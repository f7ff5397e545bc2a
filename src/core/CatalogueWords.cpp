#include "CatalogueWords.h"

#include "MoCatalogue.h"

#include <memory>
#include <mutex>
#include <optional>

namespace rules {

namespace {

struct Found {
    std::once_flag once;
    std::function<std::string_view()> find;
    std::optional<MoCatalogue> catalogue;

    const MoCatalogue& get()
    {
        std::call_once(once, [this] {
            catalogue.emplace(find());
            find = nullptr;
        });
        return *catalogue;
    }
};

} // namespace

Words catalogueWords(std::function<std::string_view()> find)
{
    auto found = std::make_shared<Found>();
    found->find = std::move(find);
    return Words{
        [found](const char* english) { return std::string(found->get().text(english).value_or(english)); },
        [found](const char* one, const char* other, unsigned long count) {
            return std::string(found->get().plural(one, count).value_or(count == 1 ? one : other));
        },
    };
}

} // namespace rules
