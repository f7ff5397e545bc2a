#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rules {

// One text of many parts. Put together by one loop: chains of + are each
// expanded in place by the optimiser, which costs the Windows executable
// kilobytes for every long message.
std::string joined(std::initializer_list<std::string_view> parts);

} // namespace rules
