#pragma once

#include <string>

// What the About window's behaviour asks of the window a toolkit draws.
// Texts are UTF-8; positions and sizes are those of the layout at 96 dots
// per inch.
class AboutWindowView {
public:
    enum class Label { Title, Version, Copyright };

    virtual ~AboutWindowView() = default;

    virtual void setWindowCaption(const std::string& caption) = 0;
    virtual int clientWidth() const = 0;
    // Makes the client area this wide, the OK button keeping its place
    // relative to the window's centre.
    virtual void widenClient(int width) = 0;
    // The picture's width, as it sized itself to the logo.
    virtual int logoWidth() const = 0;
    // Sets the label's caption, sizes the label to its text, and answers its
    // new width.
    virtual int setLabelCaption(Label label, const std::string& caption) = 0;
    virtual void moveLabel(Label label, int left) = 0;
};
