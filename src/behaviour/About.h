#pragma once

#include <string>

class AboutWindowView;
class MessageBoxes;

// What the About window does: it fills its lines once, when it is made,
// from the program's version resource. The window a toolkit draws calls
// FormCreate once its controls exist.
class TfrmAbout {
public:
    // `versionFile` is the executable whose version resource is read.
    TfrmAbout(AboutWindowView& view, MessageBoxes& boxes, std::string versionFile);

    void FormCreate();

private:
    AboutWindowView& m_view;
    MessageBoxes& m_boxes;
    std::string m_versionFile;
};
