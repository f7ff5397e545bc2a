#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rules {

// The catalogue for the first of the user's display languages, in the order
// the user put them, that one serves. Windows names a language by its BCP 47
// tag ("de-DE", "zh-CN", "zh-Hans-CN"); catalogues are named as gettext names
// them ("de", "zh_CN"). Each language tries its whole name ("de_DE"), then
// its language and region without a script ("zh_CN"), then its language
// alone ("de"). Nothing when no catalogue serves: English.
std::optional<std::string> catalogueLanguage(const std::vector<std::string>& displayLanguages,
                                             const std::function<bool(const std::string&)>& hasCatalogue);

} // namespace rules
