// The elements of a skin and their loading from a skin blob, in portable form:
// images are TRawImage pixels, colours are GDI colour values. The skin
// component holds one TSkinElements and turns its images into bitmaps.
//
//   TDataSkinObject      an element: image strip, margins, frame count, tiling, colours
//   TDataSkinBorder      ... with a second image (frame borders, tabs, progress, up-down)
//   TDataSkinButton      push buttons with the check and radio glyphs
//   TDataSkinTitle       the caption text and its background
//   TDataSkinSysButton   a caption button or one of the three MDI child buttons
//   TDataSkinBoxLabel    the group box caption
//   TSkinElements        every slot and skin-wide value, and LoadSkin
//   ParseColourTriple    "r g b" text to a colour
//   LoadSkinBitmap       the image an INI value names
#pragma once

#include "framework/portable/RawImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TSkinReader;

// 0x00BBGGRR for an RGB colour, 0xFF0000nn for the system colour nn.
using TSkinColour = int32_t;
constexpr TSkinColour SkinSystemColour(int index) { return TSkinColour(0xFF000000u | unsigned(index)); }
// A caption text colour the skin does not give.
constexpr TSkinColour SkinNoTextColour = 0x1FFFFFFF;

struct TDataSkinObject {
    virtual ~TDataSkinObject() = default;

    String Name;
    int LeftWidth = 0;
    int TopHeight = 0;
    int RightWidth = 0;
    int BottomHeight = 0;
    TRawImage Image;
    int Trans = 0;
    int Tile = 0;
    int FrameCount = 0;
    int Style = 0;
    int NormalColour = 0;  // colour numbers as the INI writes them, -1 when absent
    int MouseOverColour = 0;
    int PressedColour = 0;
    TSkinColour NormalColour2 = 0;  // text colours
    TSkinColour MouseOverColour2 = 0;
    TSkinColour PressedColour2 = 0;
};

struct TDataSkinBorder : TDataSkinObject {
    TRawImage Image2;
};

struct TDataSkinButton : TDataSkinObject {
    TRawImage CheckImage, RadioImage;
    int RadioFrameCount = 0, CheckFrameCount = 0;
    // The text colour keys were present and not empty.
    bool HasNormalColour2 = false, HasMouseOverColour2 = false, HasPressedColour2 = false;
};

struct TDataSkinTitle : TDataSkinObject {
    int TextAlignment = 0, TextBackground = 0, FontHeight = 0, TextBackLeft = 0, TextBackRight = 0;
    TSkinColour ActiveTextColour = 0, InactiveTextColour = 0;  // SkinNoTextColour when not given
};

struct TDataSkinSysButton : TDataSkinObject {
    int Action = 0, Align = 0, XCoord = 0, YCoord = 0, CombineOp = 0, Visibility = 0, Visibility1 = 0;
};

struct TDataSkinBoxLabel : TDataSkinObject {
    int BackgroundLeftShift = 0, BackgroundRightShift = 0, BackgroundAlignment = 0;
};

// The skin-wide colours, in the order the [Colours] section is read.
enum TSkinColourKey {
    scWindowText, scButtonFace, scScrollbar, scHilightText, scHilight, scMenubar, scMenu, scMenuText,
    scButtonText, scButtonHilight, scButtonlight, scButtonShadow, scButtonDkShadow, scMenuBarText,
    scTitleTextActive, scTitleTextNoActive, SkinColourCount
};

class TSkinElements {
public:
    TSkinElements();

    // Decodes a skin blob and fills every slot. False, after OnMessage, for
    // an archive of another version: nothing changes then. Raises
    // ElzhException, ESkinArchiveError or EInvalidGraphic for damaged data.
    // An image holding no pixels is left out as a missing one is, and once
    // the skin is loaded OnMessage names every such image.
    // Loading() stays true unless a load succeeds.
    bool LoadSkin(const uint8_t* blob, size_t length);
    // Shown the message for an archive of another version, and the one
    // naming images left out; may be empty.
    std::function<void(const String&)> OnMessage;
    bool Loading() const { return loading_; }

    // Kept for the life of the object.
    TDataSkinBorder BorderLeft, BorderRight, BorderTop, BorderBottom;
    TDataSkinTitle Title;
    TDataSkinButton Buttons;

    // Filled per load: the caption buttons, then the three MDI child buttons.
    std::vector<TDataSkinSysButton> SysButtons;
    // Filled per load; nullptr when the skin has no image for them.
    std::unique_ptr<TDataSkinBorder> Progress;
    std::unique_ptr<TDataSkinObject> MenuBar;
    std::unique_ptr<TDataSkinObject> GroupBoxEdge;
    std::unique_ptr<TDataSkinBoxLabel> GroupBox;
    std::unique_ptr<TDataSkinObject> Toolbars;
    std::unique_ptr<TDataSkinBorder> Tabs;
    std::unique_ptr<TDataSkinObject> StatusBarEdges;
    std::unique_ptr<TDataSkinBorder> ComboButton;  // Image2 is Image mirrored
    std::unique_ptr<TDataSkinObject> SunkEdge;
    std::unique_ptr<TDataSkinObject> ExtraImages;
    std::unique_ptr<TDataSkinObject> Headerbar;
    std::unique_ptr<TDataSkinObject> MenuItem;
    std::unique_ptr<TDataSkinObject> MenuBackground;
    std::unique_ptr<TDataSkinObject> Scrollbar;
    std::unique_ptr<TDataSkinObject> HorzScroll;
    std::unique_ptr<TDataSkinObject> VertScroll;
    std::unique_ptr<TDataSkinObject> HorzScrollThumb;
    std::unique_ptr<TDataSkinObject> VertScrollThumb;
    std::unique_ptr<TDataSkinObject> TrackbarThumbHorz;
    std::unique_ptr<TDataSkinObject> TrackbarThumbVert;
    std::unique_ptr<TDataSkinObject> TrackbarThumbLeft;
    std::unique_ptr<TDataSkinObject> TrackbarThumbRight;
    std::unique_ptr<TDataSkinObject> TrackbarThumbUp;
    std::unique_ptr<TDataSkinObject> TrackbarThumbDown;
    std::unique_ptr<TDataSkinBorder> UpDownHorz;
    std::unique_ptr<TDataSkinBorder> UpDownVert;

    String SkinName;
    std::array<TSkinColour, SkinColourCount> SkinColours{};
    std::vector<TSkinColour> ExtraColours;
    std::array<TSkinColour, 10> CustomColors{};

private:
    friend class TSkinLoader;
    bool loading_ = true;
};

// Digit runs of text as red, green and blue, each modulo 256; fallback for an empty text.
TSkinColour ParseColourTriple(const String& text, TSkinColour fallback);

// The archive entry the file-name part of value names, when its extension is
// exactly ".bmp"; an empty image otherwise or when there is no such entry.
// Raises EInvalidGraphic for an entry that is no valid BMP file, EEmptyBitmap
// for one of 0 pixels wide or high; either message names the entry.
TRawImage LoadSkinBitmap(const TSkinReader& reader, const String& value);

}  // namespace vx
