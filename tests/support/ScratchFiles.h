#pragma once

#include <string>

// Writes the bytes to a file of this name in the tests' own scratch folder
// and answers its path. Each test gives names of its own.
std::string writeScratchFile(const std::string& name, const std::string& bytes);

// An executable file whose version resource is compiled from the resource
// script (see rules::compileVersionScript); the script must be sound.
std::string executableWithVersionScript(const std::string& name, const std::string& script);

// The bytes of a file, which must exist.
std::string readTestFile(const std::string& path);
