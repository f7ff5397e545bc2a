#pragma once

#include "MessageBoxes.h"

#include <string>
#include <functional>
#include <vector>

// Boxes that the user would have met, in order, each pressed at once.
class RecordingMessageBoxes : public MessageBoxes {
public:
    using MessageBoxes::MessageBoxes;

    struct Box {
        Kind kind;
        std::string text;
        std::string detail;
    };

    std::vector<Box> met;

    // The texts of the boxes met, in order.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> shown;
        for (const Box& box : met)
            shown.push_back(box.text);
        return shown;
    }
    // Runs while a box is up, as if the user did something before pressing OK.
    std::function<void(const Box&)> whileShown;

protected:
    void present(Kind kind, const std::string& text, const std::string& detail) override
    {
        met.push_back({kind, text, detail});
        if (whileShown)
            whileShown(met.back());
    }
};
