#pragma once

#include "FileDescriptor.h"
#include "HeldFile.h"
#include "ProcessTable.h"
#include "SoleUse.h"
#include "SystemCalls.h"
#include "Words.h"

#include <optional>
#include <string>
#include <sys/stat.h>

namespace platform {

// A file held for this program's sole use through a write lease, or where
// the kernel gives none, after a look through the user's processes.
class LeasedFile : public HeldFile {
public:
    // Takes over `fd`, a descriptor of the file `name` open for reading and
    // writing, and holds the file where it may: refusal() says why not, in
    // the player's `words`, as do its own failures.
    LeasedFile(rules::Words words, SystemCalls& system, std::string name, int fd);

    const std::string& refusal() const { return m_refusal; }

    Transfer read(char* buffer, std::size_t size) override;
    Transfer writeAt(std::size_t offset, std::string_view bytes) override;
    std::string flush() override;
    bool stillAlone() const override;
    Completion complete() override;

private:
    rules::Words m_words;
    SystemCalls& m_system;
    std::string m_name;
    ProcessTable m_processes;
    // Declared before the lease, which goes first.
    FileDescriptor m_file;
    struct stat m_old {};
    std::optional<SoleUse> m_use;
    std::string m_refusal;
};

} // namespace platform
