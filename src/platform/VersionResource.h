#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// The version calls (GetFileVersionInfoSize, GetFileVersionInfo,
// VerQueryValue), their text in the character set of SystemCharacterSet.h.
// The first two read the version resource from the file itself each time,
// as Windows does; a file without one gives 0 or false and leaves in
// lastError():
//   errors::FileNotFound         the file cannot be opened;
//   errors::ReadFault            it cannot be read;
//   errors::BadExeFormat         it is no executable image;
//   errors::ResourceTypeNotFound it is one, without a version resource;
//   errors::ResourceDataNotFound its version resource is malformed.

// How big a block the file's version resource needs. `handle` is set to the
// value to pass on to fileVersionInfo, always 0.
std::uint32_t fileVersionInfoSize(const std::string& fileName, std::uint32_t& handle);

// Fills the block (on Linux see rules::fillVersionBuffer); the handle is
// not used.
bool fileVersionInfo(const std::string& fileName, std::uint32_t handle, std::uint32_t size, char* data);

// The value at the path ("\", "\VarFileInfo\Translation",
// "\StringFileInfo\0C0904E4\FileVersion") in a filled block, text converted
// to the character set of SystemCharacterSet.h; `length` counts its bytes
// with the terminating zero for text, bytes otherwise. False when there is
// none.
bool queryVersionValue(std::span<char> block, std::string_view subBlock, char*& value, std::uint32_t& length);

} // namespace platform
