#pragma once

#include "HeldFile.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A held file whose bytes live in `disk`, a string the test owns and looks
// at afterwards. It answers each call as the system would, except where the
// test has asked a call to fail, or writes to take fewer bytes.
class InMemoryFile : public platform::HeldFile {
public:
    struct Faults {
        bool readFails = false;
        std::size_t bytesPerWrite = static_cast<std::size_t>(-1);
        // The write, counted from 0, that fails; and whether every one
        // after it fails too.
        std::optional<std::size_t> failingWrite;
        bool laterWritesFail = false;
        bool flushFails = false;
        bool lost = false;
        Completion completion;
    };

    struct Calls {
        std::size_t writes = 0;
        std::size_t flushes = 0;
    };

    InMemoryFile(std::string& disk, const Faults& faults, Calls& calls) : m_disk(disk), m_faults(faults), m_calls(calls)
    {
    }

    Transfer read(char* buffer, std::size_t size) override
    {
        if (m_faults.readFails)
            return {0, "read failed"};
        const std::size_t got = m_disk.copy(buffer, size, m_readAt);
        m_readAt += got;
        return {got, {}};
    }

    Transfer writeAt(std::size_t offset, std::string_view bytes) override
    {
        const std::size_t call = m_calls.writes++;
        if (m_faults.failingWrite
            && (call == *m_faults.failingWrite || (m_faults.laterWritesFail && call > *m_faults.failingWrite)))
            return {0, "write failed"};
        const std::size_t count = std::min(bytes.size(), m_faults.bytesPerWrite);
        m_disk.replace(offset, count, bytes.substr(0, count));
        return {count, {}};
    }

    std::string flush() override
    {
        ++m_calls.flushes;
        return m_faults.flushFails ? "flush failed" : "";
    }

    bool stillAlone() const override { return !m_faults.lost; }
    Completion complete() override { return m_faults.completion; }

private:
    std::string& m_disk;
    Faults m_faults;
    Calls& m_calls;
    std::size_t m_readAt = 0;
};
