#pragma once

#include "Words.h"

#include <functional>
#include <string_view>

namespace rules {

// The player's words from one .mo catalogue (MoCatalogue.h), English where it
// has no translation. `find` gives the catalogue's bytes, which must last as
// long as the words, or nothing for English; it is called once, when the
// first text is asked for, so that a program that starts pays nothing for
// its words until it shows one.
Words catalogueWords(std::function<std::string_view()> find);

} // namespace rules
