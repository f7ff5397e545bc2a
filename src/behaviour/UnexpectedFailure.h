#pragma once

#include <functional>

class MessageBoxes;

// Runs one of the windows' handlers. A failure nobody planned for (memory
// running out, a thread the system will not start, anything else thrown)
// ends the handler, not the program: the user is told in an error box what
// happened, in the boxes' words, and the window goes on.
void runShowingFailures(MessageBoxes& boxes, const std::function<void()>& handler);
