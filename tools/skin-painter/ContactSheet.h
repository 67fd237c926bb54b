// Pictures that show many pictures at once.
//
//   ContactSheet  our skins, each as a small window labelled with its file and skin name
//   ArtSheet      the program's pictures on one picture, the small ones enlarged
#pragma once

#include "PaintImage.h"
#include "ProgramArt.h"

#include <vector>

namespace vx {

// Packs and loads every skin through the program's skin loader, so the sheet
// shows what the program will read, not what the painter meant to write.
TPaintImage ContactSheet();

TPaintImage ArtSheet(const TPaintImage& splash, const TPaintImage& about, const std::vector<TAlphaImage>& icons,
                     const std::vector<TPaintImage>& tools);

}  // namespace vx
