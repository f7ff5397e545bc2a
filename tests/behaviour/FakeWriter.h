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
                                         const save::ExpectedContent& expected)
    {
        std::string onDisk(expected.content);
        onDisk.replace(expected.changedAt, expected.changedBytes.size(), expected.changedBytes);
        writes.push_back({name, std::string(bytes), onDisk});
        return answer;
    }
};
