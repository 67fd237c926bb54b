// The controls of a skin: push buttons, check and radio glyphs, menus, scroll
// bars, combo box, tabs, progress, group box, tool bar, status bar, header,
// track bar and up-down, with their INI keys; and the skin-wide colours.
#pragma once

#include "ArtStyle.h"
#include "SkinDraft.h"

namespace vx {

void PaintControlArt(const TSkinScheme& scheme, const TPalette& palette, TSkinDraft& draft);
void WriteSkinColours(const TSkinScheme& scheme, const TPalette& palette, TSkinDraft& draft);

}  // namespace vx
