#pragma once

#include "MessageBoxes.h"

#include <vector>

// Keeps every box instead of showing it, as if OK were pressed at once.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Box {
        Kind kind;
        QString text;
    };
    std::vector<Box> shown;

protected:
    void present(Kind kind, const QString& text) override { shown.push_back({kind, text}); }
};
