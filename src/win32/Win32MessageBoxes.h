#pragma once

#include "MessageBoxes.h"

#include <windows.h>

// The program's boxes as Windows' own message boxes, owned by the window in
// front, so that it waits while one is up.
class Win32MessageBoxes : public MessageBoxes {
public:
    using MessageBoxes::MessageBoxes;

    void setOwner(HWND owner) { m_owner = owner; }

protected:
    void present(Kind kind, const std::string& text, const std::string& detail) override;

private:
    HWND m_owner = nullptr;
};
