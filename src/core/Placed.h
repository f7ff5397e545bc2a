#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rules {

// A whole sentence with its names and numbers put in: `%1$s`, `%2$s`, ...
// take the values in order of the list, wherever the sentence puts them, so
// that a translation may reorder them; `%%` is a percent sign. A number is
// passed as its text. A placeholder without a value stays as written, so a
// faulty translation shows where it is faulty rather than losing words.
std::string placed(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace rules
