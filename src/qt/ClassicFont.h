#pragma once

#include <QFont>

// Tahoma at 11 pixels, the look the windows were laid out for. Where the
// desktop lacks Tahoma, Wine's own Tahoma is taken if it is installed, else
// a condensed sans-serif of about the same width.
QFont classicFont();
