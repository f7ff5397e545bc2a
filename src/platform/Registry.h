#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The two registry hives that name where games are installed.
enum class RegistryRoot { CurrentUser, LocalMachine };

// One value of one key, the key written with backslashes below its hive.
struct RegistryValue {
    RegistryRoot root;
    std::string key;
    std::string name;
};

// The text of a string value, UTF-8; nothing when the key or the value is
// missing, or the value holds no text (a number, bytes). A system without a
// registry answers nothing.
std::optional<std::string> registryText(const RegistryValue& value);

// The names of a key's subkeys, UTF-8, in the registry's order; none where
// the key is missing.
std::vector<std::string> registrySubkeys(RegistryRoot root, const std::string& key);

} // namespace platform
