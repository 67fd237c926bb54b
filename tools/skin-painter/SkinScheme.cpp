/*
 * Keeps the thirteen schemes in one vector, built on first use, in the order their files are
 * named. Each row passes hex colour literals through Hex, then sizes, looks and optional flags.
 * FindSkinScheme searches that same vector, so its pointers stay valid as long as the vector.
 */
#include "SkinScheme.h"

namespace vx {

namespace {

using L = TButtonLook;
using S = TCaptionButtonShape;

// The arguments follow TSkinScheme's field order. The three flags default to false, so rows name
// them only when one is set: Lilac's true, true sets left-hand buttons and a centred title.
TSkinScheme Scheme(const char* id, const char* title, uint32_t captionTop, uint32_t captionBottom, uint32_t frame,
                   uint32_t face, uint32_t accent, uint32_t captionText, uint32_t text, int corner, int frameWidth,
                   int captionHeight, int controlRadius, L look, S shape, bool buttonsLeft = false,
                   bool centred = false, bool chunks = false) {
    // This braced initialisation depends on TSkinScheme's member order, so reordering the struct's
    // fields changes which value lands where.
    return {id,        title,          Hex(captionTop), Hex(captionBottom), Hex(frame), Hex(face), Hex(accent),
            Hex(captionText), Hex(text), corner, frameWidth, captionHeight, controlRadius, look, shape,
            buttonsLeft, centred,       chunks};
}

}  // namespace

// The static is built once on the first call, and later calls return the same vector. Index 0 must
// stay mxskin30, because SkinFileName maps index 0 to mxskin30.skn and index n to SkinItem(n-1).
const std::vector<TSkinScheme>& SkinSchemes() {
    // Faces stay light in every scheme: labels and grids keep their own dark text.
    static const std::vector<TSkinScheme> schemes = {
        Scheme("mxskin30", "Vaultrix", 0x46678F, 0x2D4A6B, 0x3A5878, 0xECEEF2, 0x3D7CC9, 0xFFFFFF, 0x1E2733,
               6, 4, 26, 3, L::Flat, S::Rounded),
        Scheme("ocean", "Ocean", 0x2B93CC, 0x135E8F, 0x1A6FA3, 0xE6F0F6, 0x1C9BD6, 0xFFFFFF, 0x14323F,
               8, 5, 28, 4, L::Glossy, S::Rounded),
        Scheme("graphite", "Graphite", 0x54575C, 0x2E3033, 0x3A3C40, 0xE3E3E3, 0x6E7B8B, 0xF0F0F0, 0x202020,
               2, 3, 24, 0, L::Flat, S::Square),
        Scheme("forest", "Forest", 0x4C8A52, 0x2A5A30, 0x3A6B3F, 0xE8EEE4, 0x4E9A48, 0xFFFFFF, 0x1E2A1C,
               4, 6, 26, 2, L::Bevel, S::Square),
        Scheme("ruby", "Ruby", 0xB3314A, 0x6E1426, 0x84202F, 0xF1E9EA, 0xC8334C, 0xFFF4F4, 0x35161C,
               10, 4, 30, 5, L::Glossy, S::Circle),
        Scheme("sand", "Sand", 0xD8BE8A, 0xB0905A, 0xB89A68, 0xF3EEE2, 0xB8862F, 0x3A2C14, 0x3A2C14,
               6, 7, 26, 4, L::Bevel, S::Rounded),
        Scheme("lilac", "Lilac", 0x9C84C6, 0x6C5496, 0x7B64A6, 0xEFEBF5, 0x8A63C8, 0xFFFFFF, 0x2A2238,
               12, 3, 28, 8, L::Flat, S::Circle, true, true),
        Scheme("midnight", "Midnight", 0x2A3658, 0x10162A, 0x1A2238, 0xD9DDE6, 0x4A6FD0, 0xDDE6FF, 0x161B28,
               5, 4, 26, 3, L::Glossy, S::Rounded),
        Scheme("steel", "Steel", 0x9AA8B8, 0x5F6D7D, 0x718090, 0xE4E8EC, 0x4F7FA8, 0xFFFFFF, 0x1C2630,
               3, 5, 22, 0, L::Bevel, S::Square, false, false, true),
        Scheme("amber", "Amber", 0xF0B040, 0xC07818, 0xC88424, 0xF6EFE3, 0xD98A1C, 0x3A2406, 0x33250E,
               8, 4, 27, 5, L::Glossy, S::Rounded),
        Scheme("mint", "Mint", 0x6ACDAA, 0x3A9E7E, 0x48AA8A, 0xEAF5F0, 0x2FAE86, 0x0F3328, 0x173128,
               10, 3, 26, 7, L::Flat, S::Circle, true, true),
        Scheme("slate", "Slate", 0x5E6978, 0x3E4753, 0x48525F, 0xE6E8EB, 0xD06A3A, 0xFFFFFF, 0x20252C,
               2, 8, 30, 1, L::Bevel, S::Square),
        Scheme("rose", "Rose", 0xE49AB4, 0xB8647F, 0xC7748F, 0xF7ECEF, 0xD45C86, 0xFFFFFF, 0x3A1E28,
               14, 4, 32, 9, L::Glossy, S::Circle, false, true, true),
    };
    return schemes;
}

// A linear search with an exact, case-sensitive match on Id. It returns a pointer into the static
// vector.
const TSkinScheme* FindSkinScheme(const String& id) {
    for (const TSkinScheme& scheme : SkinSchemes())
        if (id == scheme.Id) return &scheme;
    return nullptr;
}

}  // namespace vx
