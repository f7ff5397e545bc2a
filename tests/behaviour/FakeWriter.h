#pragma once

#include "ReplaceFileContents.h"

#include <string>
#include <string_view>
#include <vector>

// Stands in for the disk: remembers every write, and answers as told.
struct FakeWriter {
    struct Write {
        std::string name;
        std::string bytes;
        std::string expectedOnDisk;
    };
    std::vector<Write> writes;
    save::FileWriteResult answer;

    save::FileWriteResult operator()(const std::string& name, std::string_view bytes,
                                         const rules::ExpectedBytes& expected)
    {
        writes.push_back({name, std::string(bytes), expected.bytesIn({0, expected.size()})});
        return answer;
    }
};
