// A small window drawn from a loaded skin, laid out the way the program's
// window skinning lays it out: frame, caption with its text background and
// buttons, menu bar, and a few controls in the client area.
#pragma once

#include "PaintImage.h"
#include "skin/WinSkinData.h"

namespace vx {

// Pixels outside the window's shape are magenta.
TPaintImage WindowPreview(const TSkinElements& skin, const String& caption, int width, int height);

}  // namespace vx
