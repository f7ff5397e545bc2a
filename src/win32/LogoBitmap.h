#pragma once

#include "PictureDecoder.h"

#include <windows.h>

// A decoded picture as a bitmap Windows can draw, its size scaled from 96
// dots per inch to `dpi`. The caller deletes it.
HBITMAP makeLogoBitmap(const platform::BitmapPixels& picture, unsigned dpi);
