#pragma once

#include "FileHandle.h"
#include "HeldFile.h"

#include <windows.h>

namespace platform {

// A file opened with no sharing at all: while it is open no other program
// can open or load it, and it could be opened only because none had.
class ExclusiveFile : public HeldFile {
public:
    // Takes over `handle`, open for reading and writing; its failures are
    // told in the player's `words`.
    ExclusiveFile(rules::Words words, HANDLE handle) : m_words(std::move(words)), m_file(handle) {}

    Transfer read(char* buffer, std::size_t size) override;
    Transfer writeAt(std::size_t offset, std::string_view bytes) override;
    std::string flush() override;
    bool stillAlone() const override { return true; }
    // The handle wrote the bytes where they lie: the file keeps its
    // attributes, its security and its hard links, and nothing is left to do.
    Completion complete() override { return {}; }

private:
    rules::Words m_words;
    FileHandle m_file;
};

} // namespace platform
