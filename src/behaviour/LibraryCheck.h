#pragma once

#include "FileRead.h"
#include "MessageBoxes.h"
#include "Words.h"

#include <functional>
#include <string>

// The game's library in a folder, as a start in that folder takes it: read
// whole and long enough to hold the save folder's name, or refused with a
// box that says why and what to do. The main window shows that box at start;
// the chooser shows the very same one for a folder picked with Browse, and
// lets the player choose again.
class LibraryCheck {
public:
    using ReadFile = std::function<platform::FileReadResult(const std::string&)>;

    enum class Outcome {
        Loaded,
        // No file of that exact name; the detail names one in another letter
        // case, which the game would not load either.
        Missing,
        // Listed, but it could not be opened or read whole.
        NotRead,
        TooShort,
    };

    // The folder as the player knows it: the boxes name it, in the player's
    // words.
    LibraryCheck(const std::string& folder, const ReadFile& readFile, const rules::Words& words);

    Outcome outcome() const { return m_outcome; }
    // The library's bytes; those there were of one too short, nothing when
    // it was not read.
    const std::string& image() const { return m_image; }

    // The refusal's box, when the library is not loaded.
    const std::string& text() const { return m_text; }
    const std::string& detail() const { return m_detail; }
    void showRefusal(MessageBoxes& boxes) const { boxes.show(m_kind, m_text, m_detail); }

    // Why a library that is there cannot be changed, in a few lines, for a
    // hint that the main window keeps while it is open.
    const std::string& unchangeable() const { return m_unchangeable; }

private:
    void missing(const rules::Words& words, const std::string& folder, const std::string& otherCase);
    void notRead(const rules::Words& words, const platform::FileReadResult& read);

    Outcome m_outcome = Outcome::Loaded;
    std::string m_image;
    MessageBoxes::Kind m_kind = MessageBoxes::Kind::Error;
    std::string m_text;
    std::string m_detail;
    std::string m_unchangeable;
};
