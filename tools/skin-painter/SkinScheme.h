// The thirteen looks the painter draws: colours and shapes per scheme.
//
//   TButtonLook          how push buttons and caption buttons are shaded
//   TCaptionButtonShape  the outline of the caption buttons
//   TSkinScheme          everything that tells one skin from another
//   SkinSchemes          the default skin first, then the stored skins in item order
//   FindSkinScheme       a scheme by its name
#pragma once

#include "PaintImage.h"

#include <vector>

namespace vx {

enum class TButtonLook { Flat, Glossy, Bevel };
enum class TCaptionButtonShape { Square, Rounded, Circle };

struct TSkinScheme {
    const char* Id;     // the scheme's name on the command line, lowercase
    const char* Title;  // the skin's own name in its INI
    TRgb CaptionTop, CaptionBottom;  // the active caption's gradient
    TRgb Frame;                      // the window border around the client area
    TRgb Face;                       // button face: forms, panels, controls
    TRgb Accent;                     // selections, progress, check marks
    TRgb CaptionText;
    TRgb Text;                       // text on the face colour
    int CornerRadius;                // top window corners; the bottom ones are half as round
    int FrameWidth;                  // left, right and bottom border
    int CaptionHeight;
    int ControlRadius;               // push buttons, tabs, thumbs
    TButtonLook Look;
    TCaptionButtonShape ButtonShape;
    bool ButtonsLeft;        // caption buttons at the left in signal colours, the icon at the right
    bool CentredTitle;
    bool ProgressChunks;     // the progress bar filled with separate blocks
};

// Index 0 is "mxskin30"; indexes 1 to 12 are the stored skins SkinItem0 to SkinItem11.
const std::vector<TSkinScheme>& SkinSchemes();
// nullptr when no scheme has this name.
const TSkinScheme* FindSkinScheme(const String& id);

}  // namespace vx
