#pragma once

#include <QIcon>

// The program's icon for its windows and the desktop's task list, with a
// picture drawn for each size it carries.
QIcon windowIcon();
