/*
 * Builds one skin from a scheme by filling a draft in a fixed order (title, frame art, colours,
 * control art, font height) and returns its entries, with the INI named after the scheme id.
 * PackSkin only packs those entries.
 */
#include "SkinArt.h"

#include "ControlArt.h"
#include "FrameArt.h"

#include "framework/portable/SysUtils.h"

namespace vx {

std::vector<TSkinArchiveEntry> PaintSkin(const TSkinScheme& scheme) {
    const TPalette palette(scheme);
    TSkinDraft draft;
    draft.Set("TitlebarSkin", "SkinName", scheme.Title);
    PaintFrameArt(scheme, palette, draft);
    WriteSkinColours(scheme, palette, draft);
    PaintControlArt(scheme, palette, draft);
    // A caption 28 or more high gets font height 15, otherwise 14: Ruby's 30 gives 15, Graphite's
    // 24 gives 14.
    draft.Set("Fonts", "FontHeight", scheme.CaptionHeight >= 28 ? 15 : 14);
    return draft.Entries(String(scheme.Id) + ".ini");
}

std::vector<uint8_t> PackSkin(const TSkinScheme& scheme) { return PackSkinArchive(PaintSkin(scheme)); }

String SkinFileName(size_t schemeIndex) {
    // Index 1 maps to SkinItem0 and index 12 to SkinItem11.
    return schemeIndex == 0 ? String("mxskin30.skn") : "SkinItem" + IntToStr(int64_t(schemeIndex) - 1) + ".skn";
}

}  // namespace vx
