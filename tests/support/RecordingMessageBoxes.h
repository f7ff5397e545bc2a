#pragma once

#include "MessageBoxes.h"

#include <QString>
#include <functional>
#include <vector>

// Boxes that the user would have met, in order, each pressed at once.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Box {
        Kind kind;
        QString text;
        QString detail;
    };

    std::vector<Box> met;
    // Runs while a box is up, as if the user did something before pressing OK.
    std::function<void(const Box&)> whileShown;

protected:
    void present(Kind kind, const QString& text, const QString& detail) override
    {
        met.push_back({kind, text, detail});
        if (whileShown)
            whileShown(met.back());
    }
};
