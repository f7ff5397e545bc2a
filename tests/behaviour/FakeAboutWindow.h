#pragma once

#include "AboutWindowView.h"
#include "WindowLayout.h"

#include <map>
#include <string>

// The About window with nothing drawn: a label is as wide as its caption has
// bytes, times a width per character the test may choose.
class FakeAboutWindow : public AboutWindowView {
public:
    struct ShownLabel {
        std::string caption;
        int left = -1;
    };

    int characterWidth = 6;
    int logo = 64;
    std::string caption = "About";
    int client = layout::frmAbout::ClientWidth;
    std::map<Label, ShownLabel> labels;

    void setWindowCaption(const std::string& text) override { caption = text; }
    int clientWidth() const override { return client; }
    void widenClient(int width) override { client = width; }
    int logoWidth() const override { return logo; }
    int setLabelCaption(Label label, const std::string& text) override
    {
        labels[label].caption = text;
        return static_cast<int>(text.size()) * characterWidth;
    }
    void moveLabel(Label label, int left) override { labels[label].left = left; }
};
