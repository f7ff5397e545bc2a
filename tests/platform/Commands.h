#pragma once

#include <string>
#include <vector>

// Whether a program of that name is on PATH, or in the folders of root's
// tools, which a test run as root may have outside its PATH.
bool onPath(const std::string& program);

// Runs the program in this (forked) process with its output on `output`
// (or thrown away), its errors thrown away; never returns.
[[noreturn]] void executeCommand(const std::vector<std::string>& command, int output);

// Runs the command to its end; whether it succeeded. Its output, its last
// line end taken off, goes to `output` when given.
bool runCommand(const std::vector<std::string>& command, std::string* output = nullptr);
