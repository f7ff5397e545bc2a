#pragma once

#include "FileDescriptor.h"

#include <cstddef>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>

namespace platform {

// A file's bytes, mapped rather than read, for as long as this lives: a
// look at a few places of a large file touches only those, where reading
// would copy all of it.
class MappedFile {
public:
    enum class Status { Ok, OpenFailed, ReadFailed };

    explicit MappedFile(const std::string& name)
    {
        const FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
        if (!file.isOpen()) {
            m_status = Status::OpenFailed;
            return;
        }
        struct stat info {};
        if (::fstat(file.get(), &info) != 0) {
            m_status = Status::ReadFailed;
            return;
        }
        m_size = static_cast<std::size_t>(info.st_size);
        if (m_size == 0)
            return;
        void* const mapped = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, file.get(), 0);
        if (mapped == MAP_FAILED) {
            m_size = 0;
            m_status = Status::ReadFailed;
            return;
        }
        m_bytes = static_cast<const char*>(mapped);
    }
    ~MappedFile()
    {
        if (m_bytes)
            ::munmap(const_cast<char*>(m_bytes), m_size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    Status status() const { return m_status; }
    std::string_view bytes() const { return {m_bytes, m_size}; }

private:
    Status m_status = Status::Ok;
    const char* m_bytes = nullptr;
    std::size_t m_size = 0;
};

} // namespace platform
