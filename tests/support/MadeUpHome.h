#pragma once

#include "LibraryImage.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A made-up home in a temporary folder, with the stores' and Wine's folders
// where a test puts them. Paths are below the home unless absolute.
class MadeUpHome {
public:
    const std::string& path() const { return m_folder.path(); }
    std::string at(std::string_view below) const { return m_folder.at(below); }

    void folder(std::string_view below) const { std::filesystem::create_directories(at(below)); }

    void file(std::string_view below, std::string_view bytes) const
    {
        const std::filesystem::path file = at(below);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    void link(std::string_view below, const std::string& target) const
    {
        const std::filesystem::path link = at(below);
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(target, link);
    }

    // A copy of the game in that folder, its library's field holding `name`.
    void copy(std::string_view below, std::string_view name = "SH3", std::size_t size = 40000) const
    {
        std::string field(name);
        field.resize(3, '\0');
        file(std::string(below) + "/FileManager.dll", makeLibraryImage(field, size));
    }

    // Steam's folder with its list of libraries, as Steam writes it now:
    // its own folder first, then the others (full paths).
    void steam(std::string_view below, const std::vector<std::string>& libraries) const
    {
        std::string list = "\"libraryfolders\"\n{\n";
        std::vector<std::string> all{at(below)};
        all.insert(all.end(), libraries.begin(), libraries.end());
        for (std::size_t i = 0; i < all.size(); ++i)
            list += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + all[i]
                    + "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228280\"\t\t\"1234\"\n\t\t}\n\t}\n";
        file(std::string(below) + "/steamapps/libraryfolders.vdf", list + "}\n");
    }

    // The environment of a user of this home.
    std::optional<std::string> environment(const std::string& name) const
    {
        if (name == "HOME")
            return path();
        const auto found = m_environment.find(name);
        return found == m_environment.end() ? std::nullopt : std::optional(found->second);
    }
    void setEnvironment(const std::string& name, const std::string& value) { m_environment[name] = value; }

private:
    TemporaryFolder m_folder;
    std::map<std::string, std::string> m_environment;
};
