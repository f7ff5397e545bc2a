#pragma once

#include "Words.h"

#include <string>

// The program's three modal boxes, each with a single OK button that the
// caller waits for. Texts are UTF-8; each front end shows them its own way. Once the program has been asked to end, a box closes
// again as soon as it opens, so the user meets only the box that ended it.
class MessageBoxes {
public:
    enum class Kind {
        Error,   // caption "Error", error symbol
        Warning, // caption "Warning", warning symbol
        Plain,   // caption the application title, no symbol
    };

    // The captions are in the player's words.
    explicit MessageBoxes(rules::Words words = rules::englishWords());
    virtual ~MessageBoxes() = default;

    // The box's caption: "Error", "Warning", or the application title.
    std::string caption(Kind kind) const;
    // The player's words, which the boxes' texts are in.
    const rules::Words& words() const { return m_words; }

    // The detail, where there is one, says under the text why it happened
    // and what the user can do.
    void show(Kind kind, const std::string& text, const std::string& detail = {});
    void error(const std::string& text, const std::string& detail = {}) { show(Kind::Error, text, detail); }
    void warning(const std::string& text) { show(Kind::Warning, text); }
    void plain(const std::string& text) { show(Kind::Plain, text); }

    void dismissFromNowOn() { m_dismissing = true; }
    bool dismissing() const { return m_dismissing; }

protected:
    // Shows the box and returns when the user has pressed OK.
    virtual void present(Kind kind, const std::string& text, const std::string& detail) = 0;

private:
    rules::Words m_words;
    bool m_dismissing = false;
};
