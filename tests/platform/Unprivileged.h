#pragma once

#include "ReplaceFileContents.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The tests see the program as an ordinary user does by running it as
// nobody when they run as root, and as themselves otherwise.
inline constexpr uid_t ordinaryUser = 65534;
inline constexpr gid_t ordinaryGroup = 65534;

bool runningAsRoot();
// Turns this process (a child of the test) into the ordinary user for good.
bool becomeOrdinaryUser();
// Gives the file or folder to the ordinary user when running as root, so that
// it is theirs as their own files are.
void giveToOrdinaryUser(const std::string& path);

// replaceFileContents run in a child process as the ordinary user; nothing
// when the child could not become that user or did not answer.
std::optional<save::FileWriteResult> replaceAsOrdinaryUser(const std::string& path, std::string_view bytes,
                                                               std::string_view expectedOnDisk);
