#pragma once

#include "Words.h"

#include <string>

class AboutWindowView;
class MessageBoxes;

// What the About window does: it fills its lines once, when it is made,
// from the program's version resource. The window a toolkit draws calls
// FormCreate once its controls exist.
class TfrmAbout {
public:
    // `versionFile` is the executable whose version resource is read.
    TfrmAbout(AboutWindowView& view, MessageBoxes& boxes, std::string versionFile,
              rules::Words words = rules::englishWords());

    void FormCreate();

private:
    AboutWindowView& m_view;
    MessageBoxes& m_boxes;
    std::string m_versionFile;
    rules::Words m_words;
};
