#pragma once

#include "ExpectedBytes.h"
#include "FileWriteResult.h"
#include "Words.h"

#include <string>
#include <string_view>

namespace save {

// Replaces the whole content of the file `name` (relative to the current
// folder) by `bytes`, provided the file on disk still holds exactly
// `expectedOnDisk` or already `bytes`; otherwise writes nothing and answers
// ChangedOnDisk. A file that already holds `bytes` is written again rather
// than refused: nobody's change can be lost by that, and it lets a Save whose
// flush failed be repeated. It gets the new bytes again, never the old ones.
//
// The file is rewritten where it lies, so it keeps its owner, permissions
// and every hard link, needs no free space, and nothing else is left beside
// it. As the check has proved that the file already holds every other byte
// of `bytes`, writing the bytes that differ is writing the whole file; that
// is done only where they lie inside one 512-byte disk sector, which a disk
// writes entirely or not at all, so that a crash, kill or power cut at any
// moment leaves the old or the new content. Any wider change, or one of the
// length, is refused (Failed) without opening the file. A write that stops
// partway has the bytes that were there put back.
//
// Fails while another program has the file open or loaded. Answers
// ChangedOnDisk when another program replaced the file while it was being
// written. A symbolic link is written through to its target and stays a link.
// Every failure's detail is in the player's `words`.
FileWriteResult replaceFileContents(const rules::Words& words, const std::string& name, std::string_view bytes,
                                    const rules::ExpectedBytes& expectedOnDisk);

} // namespace save
