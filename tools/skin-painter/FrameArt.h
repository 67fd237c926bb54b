// The window frame of a skin: borders, caption, title background, caption
// buttons, the MDI child buttons and the menu bar, with their INI keys.
#pragma once

#include "ArtStyle.h"
#include "SkinDraft.h"

namespace vx {

// Sizes of the frame parts that other drawings (the contact sheet) need too.
struct TFrameMetrics {
    int CaptionHeight, FrameWidth, FrameBottom, MenuHeight, ButtonSize;
};

TFrameMetrics FrameMetrics(const TSkinScheme& scheme);

void PaintFrameArt(const TSkinScheme& scheme, const TPalette& palette, TSkinDraft& draft);

}  // namespace vx
