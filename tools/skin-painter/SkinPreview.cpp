/*
 * Paints a window preview from a loaded skin into a magenta-filled image. WindowPreview takes the
 * four border thicknesses from the border images' frame sizes and stores them in TPreview. It then
 * paints in a fixed order: the client area and its controls, the borders, the caption, the caption
 * buttons and the menu bar. Every drawing method shares the image and the fl, ft, fr and fb
 * thicknesses, so those must be set first. Skin parts that are missing, as empty images or null
 * element pointers, are skipped or replaced by flat skin colours.
 */
#include "SkinPreview.h"

#include "ArtStyle.h"
#include "PixelFont.h"
#include "ProgramArt.h"
#include "SliceDraw.h"

#include <algorithm>

namespace vx {

namespace {

constexpr int kMenuHeight = 20;  // the system menu-bar height the program uses
constexpr int kToolBarHeight = 28, kToolButtonWidth = 30, kStatusHeight = 20;

// Red is the low byte, then green, then blue. For example, 0x00FF8000 gives red 0, green 128/255
// and blue 1.
TRgb Colour(TSkinColour colour) {
    return {double(colour & 255) / 255, double(colour >> 8 & 255) / 255, double(colour >> 16 & 255) / 255};
}

TMargins MarginsOf(const TDataSkinObject& element) {
    return {element.LeftWidth, element.TopHeight, element.RightWidth, element.BottomHeight};
}

// One frame of an element, side by side, at a size; keyed when the element is transparent.
void DrawElement(TPaintImage& target, const TDataSkinObject& element, int frame, int x, int y, int width, int height) {
    // An element without an image draws nothing, so its area keeps whatever was painted before.
    if (element.Image.Empty()) return;
    // Tile == 1 repeats the centre and any other value stretches it. A nonzero Trans pastes with
    // the magenta key.
    const TPaintImage slice = NineSlice(FrameOf(element.Image, element.FrameCount, frame), MarginsOf(element), width,
                                        height, element.Tile == 1);
    target.Paste(slice, x, y, element.Trans != 0);
}

// Holds the skin, the image being painted and the border thicknesses: fl left, ft top, fr right,
// fb bottom, all set by WindowPreview before drawing.
struct TPreview {
    const TSkinElements& skin;
    TPaintImage image;
    int fl, ft, fr, fb;

    TRgb SkinColour(TSkinColourKey key) const { return Colour(skin.SkinColours[key]); }

    // The side borders run the full image height with only their top and bottom ends kept. The top
    // and bottom bands fill only the width between the sides, so the side images form the corners.
    void Borders() {
        const int w = image.Width(), h = image.Height();
        // Side borders use frame 1 of a strip whose frames lie side by side; Tile values other
        // than 1 repeat the middle.
        const auto side = [&](const TDataSkinBorder& border, int x, int width) {
            image.Paste(NineSlice(FrameOf(border.Image, border.FrameCount, 1), {0, border.TopHeight, 0, border.BottomHeight},
                                  width, h, border.Tile != 1),
                        x, 0);
        };
        side(skin.BorderLeft, 0, fl);
        side(skin.BorderRight, w - fr, fr);
        const auto band = [&](const TDataSkinBorder& border, int y, int height) {
            // Top and bottom band images hold their frames stacked vertically, so frame 1 is cut
            // by height.
            image.Paste(NineSlice(FrameOf(border.Image, border.FrameCount, 1, true),
                                  {border.LeftWidth, 0, border.RightWidth, 0}, w - fl - fr, height, border.Tile != 1),
                        fl, y);
        };
        band(skin.BorderBottom, h - fb, fb);
        band(skin.BorderTop, 0, ft);
    }

    void Caption(const String& caption) {
        const TDataSkinTitle& title = skin.Title;
        // One space before and two after the caption widen the text background around the words.
        const String text = " " + caption + "  ";
        const int stripWidth = image.Width() - fl - fr;
        // The text background is as wide as the text plus both fixed end caps of the title image.
        const int width = TextWidth(text, 1, true) + title.TextBackLeft + title.TextBackRight;
        // Alignment 1 centres within the strip between the side borders, 2 ends RightWidth short
        // of the strip's right edge, and 0 starts after LeftWidth. For example, a strip of 300
        // with width 120 centres at x 90.
        int x = title.TextAlignment == 1 ? (stripWidth - width) / 2
                : title.TextAlignment == 2 ? stripWidth - title.RightWidth - width
                                            : title.LeftWidth;
        // Any other alignment value puts the caption at the strip's left edge.
        if (title.TextAlignment != 0 && title.TextAlignment != 1 && title.TextAlignment != 2) x = 0;
        if (!title.Image.Empty()) {
            // A three-part strip: both ends kept, the middle repeated.
            const TPaintImage frame = FrameOf(title.Image, 2, 1, true);
            image.Paste(NineSlice(frame, {title.TextBackLeft, 0, title.TextBackRight, 0}, width, ft, true), fl + x, 0,
                        true);
        }
        // The text is centred in the top border and then moved down by half the title's TopHeight.
        const int y = (ft - PixelFontHeight) / 2 + title.TopHeight / 2;
        DrawText(image, text, fl + x + title.TextBackLeft, y, SkinColour(scTitleTextActive), 1, true);
    }

    void CaptionButtons() {
        for (const TDataSkinSysButton& button : skin.SysButtons) {
            const bool shown = button.Visibility == 0 || button.Visibility == 2;  // a normal, active window
            if (!shown) continue;
            // Align 1 counts XCoord from the right edge: with an image 400 wide and XCoord 30, the
            // button sits at x 370.
            const int x = button.Align == 1 ? image.Width() - button.XCoord : button.XCoord;
            // Actions 3 and 11 get a 12-pixel lock glyph 8 pixels in from the button's position
            // instead of a button image.
            if (button.Action == 3 || button.Action == 11) {
                // The window's own icon goes here: the padlock of the program.
                DrawGlyph(image, TGlyph::Lock, x + 8, button.YCoord + 8, 12, SkinColour(scTitleTextActive));
                continue;
            }
            if (button.Image.Empty()) continue;
            image.Paste(FrameOf(button.Image, button.FrameCount, 1), x, button.YCoord, true);
        }
    }

    void MenuBar() {
        const int width = image.Width() - fl - fr;
        int x = 6;
        // With a menu-bar element, items start 4 pixels past its left margin. Without one, the bar
        // is a flat fill and items start at 6.
        if (skin.MenuBar) {
            DrawElement(image, *skin.MenuBar, 1, fl, ft, width, kMenuHeight);
            x = skin.MenuBar->LeftWidth + 4;
        } else {
            image.FillRect(fl, ft, width, kMenuHeight, SkinColour(scMenubar));
        }
        for (const char* item : {"Funktioner", "Sprog", "Hj\xE6lp"}) {
            // Each item takes its text width plus 10, with the text 5 pixels in.
            const int itemWidth = TextWidth(item) + 10;
            DrawText(image, item, fl + x + 5, ft + (kMenuHeight - PixelFontHeight) / 2, SkinColour(scMenuBarText));
            x += itemWidth;
        }
    }

    void PushButton(const String& text, int frame, int x, int y, int width, int height) {
        DrawElement(image, skin.Buttons, frame, x, y, width, height);
        // The text uses the element's NormalColour2 when it has one, otherwise the skin's
        // button-text colour.
        const TRgb colour = skin.Buttons.HasNormalColour2 ? Colour(skin.Buttons.NormalColour2) : SkinColour(scButtonText);
        DrawText(image, text, x + (width - TextWidth(text)) / 2, y + (height - PixelFontHeight) / 2, colour);
    }

    void Glyph(const TRawImage& strip, int frames, int frame, int x, int y, const String& label) {
        if (!strip.Empty()) image.Paste(FrameOf(strip, frames, frame), x, y, true);
        // The label sits 18 pixels right of the glyph and is centred on the strip's height.
        DrawText(image, label, x + 18, y + (strip.Height - PixelFontHeight) / 2, SkinColour(scWindowText));
    }

    void ScrollBar(int x, int y, int height) {
        // The track runs between the two 16-pixel arrow boxes: it starts 16 below y and is 32
        // shorter than the bar.
        if (skin.VertScroll) DrawElement(image, *skin.VertScroll, 1, x, y + 16, 16, height - 32);
        if (skin.Scrollbar) {
            // The up and down arrows are frames 9 and 13 of a 23-frame strip, scaled to 16 by 16.
            const TPaintImage up = FrameOf(skin.Scrollbar->Image, 23, 9), down = FrameOf(skin.Scrollbar->Image, 23, 13);
            image.Paste(Stretched(up, 16, 16), x, y, true);
            image.Paste(Stretched(down, 16, 16), x, y + height - 16, true);
        }
        // The thumb sits 6 pixels into the track and is a third of its length.
        if (skin.VertScrollThumb) DrawElement(image, *skin.VertScrollThumb, 1, x, y + 16 + 6, 16, (height - 32) / 3);
    }

    void ListBox(int x, int y, int width, int height) {
        const TRgb window = Lighten(SkinColour(scButtonFace), 0.8);
        // The shadow colour fills the whole box, and the lighter fill inside leaves a 1-pixel
        // outline.
        image.FillRect(x, y, width, height, SkinColour(scButtonShadow));
        image.FillRect(x + 1, y + 1, width - 2, height - 2, window);
        const char* rows[] = {"Netbank", "Mail", "Alarm", "Wifi", "Bibliotek", "Forsikring", "Kontor"};
        int row = 0;
        // Rows are 13 apart and are drawn while a 12-pixel row fits inside the bottom edge, up to
        // the seven names. A height of 60 gives four rows, at offsets 3, 16, 29 and 42. Row 1 is
        // shown selected.
        for (int top = y + 3; top + 12 <= y + height - 2 && row < 7; top += 13, ++row) {
            if (row == 1) image.FillRect(x + 2, top - 1, width - 20, 12, SkinColour(scHilight));
            DrawText(image, rows[row], x + 5, top + 2, SkinColour(row == 1 ? scHilightText : scWindowText));
        }
        // The scroll bar sits just inside the box's right edge, over the last 17 pixels.
        ScrollBar(x + width - 17, y + 1, height - 2);
    }

    void Progress(int x, int y, int width, int height, int percent) {
        // Nothing is drawn when the skin has no progress element.
        if (!skin.Progress) return;
        const TDataSkinBorder& bar = *skin.Progress;
        // For example, a width of 200 at 62 percent fills 124 pixels.
        const int filled = width * percent / 100;
        // Style 1 draws the background once and then repeats Image2 from the left margin while a
        // whole block fits within the filled width. A partly covered block is left out.
        if (bar.Style == 1) {
            image.Paste(NineSlice(FrameOf(bar.Image, 1, 1), MarginsOf(bar), width, height, false), x, y, true);
            for (int cx = x + bar.LeftWidth; cx + bar.Image2.Width <= x + filled; cx += bar.Image2.Width)
                image.Paste(FromRaw(bar.Image2), cx, y + (height - bar.Image2.Height) / 2, true);
            return;
        }
        DrawElement(image, bar, 1, x, y, width, height);
        // Other styles slice frame 2 of a two-frame strip to the full size and crop it to the
        // filled width, over frame 1 drawn as the background.
        TPaintImage fill = NineSlice(FrameOf(bar.Image, 2, 2), MarginsOf(bar), width, height, false);
        image.Paste(fill.Crop(0, 0, filled, height), x, y, true);
    }

    // An etched line between groups of tool buttons.
    void Separator(int x, int y, int height) {
        // A shadow line with a highlight line just right of it gives the etched look.
        image.FillRect(x, y, 1, height, SkinColour(scButtonShadow));
        image.FillRect(x + 1, y, 1, height, SkinColour(scButtonHilight));
    }

    // The main window's tool bar: flat buttons, the second one under the mouse.
    void ToolBar(int y) {
        int x = fl + 4;
        const int top = y + 3, height = kToolBarHeight - 6;
        int index = 0;
        for (const TToolIcon icon : ToolIcons) {
            // A separator comes before every icon except the third, so the second and third share
            // a group; each separator adds 8 pixels.
            if (index != 2) {
                Separator(x + 2, top + 2, height - 4);
                x += 8;
            }
            // Only the second button gets a background, button frame 4, inset 1 pixel.
            if (index == 1) DrawElement(image, skin.Buttons, 4, x + 1, top + 1, kToolButtonWidth - 2, height - 2);
            // The 16-pixel icon is centred in the 30 by 22 button.
            image.Paste(vx::ToolIcon(icon), x + (kToolButtonWidth - 16) / 2, top + (height - 16) / 2, true);
            x += kToolButtonWidth;
            ++index;
        }
        Separator(x + 2, top + 2, height - 4);
    }

    void StatusBar(int y) {
        const int x0 = fl, x1 = image.Width() - fr;
        const TRgb text = skin.StatusBarEdges ? Colour(skin.StatusBarEdges->NormalColour2) : SkinColour(scWindowText);
        // The first panel takes 60 percent of the width between the borders: 400 pixels inside
        // splits at x0 + 240.
        const int split = x0 + (x1 - x0) * 6 / 10;
        const auto panel = [&](int left, int right, const String& caption) {
            // Each panel starts 2 below the bar's top, and the split leaves a 1-pixel gap on each
            // side.
            if (skin.StatusBarEdges) DrawElement(image, *skin.StatusBarEdges, 1, left, y + 2, right - left, kStatusHeight - 2);
            DrawText(image, caption, left + 5, y + 2 + (kStatusHeight - 2 - PixelFontHeight) / 2, text);
        };
        panel(x0 + 2, split - 1, "7 poster");
        panel(split + 1, x1 - 2, "Dansk");
        if (skin.ExtraImages) {
            // The size grip is frame 5 of the extra images, drawn 1 pixel in from the bar's
            // bottom-right corner.
            const TPaintImage grip = FrameOf(skin.ExtraImages->Image, skin.ExtraImages->FrameCount, 5);
            image.Paste(grip, x1 - grip.Width() - 1, y + kStatusHeight - grip.Height() - 1, true);
        }
    }

    void Client() {
        // The client area runs from below the menu bar to above the bottom border and is filled
        // with the face colour before any control.
        const int top = ft + kMenuHeight, bottom = image.Height() - fb;
        image.FillRect(fl, top, image.Width() - fl - fr, bottom - top, SkinColour(scButtonFace));
        ToolBar(top);
        StatusBar(bottom - kStatusHeight);
        const int x0 = fl, y0 = top + kToolBarHeight, x1 = image.Width() - fr, y1 = bottom - kStatusHeight;
        // The list takes 45 percent of the inner width: 400 pixels gives 180.
        const int listWidth = (x1 - x0) * 45 / 100;
        ListBox(x0 + 8, y0 + 8, listWidth, y1 - y0 - 16);
        // The right-hand column starts 8 pixels past the list.
        const int cx = x0 + 16 + listWidth;
        const int right = x1 - 8;
        Glyph(skin.Buttons.CheckImage, skin.Buttons.CheckFrameCount, 2, cx, y0 + 10, "Husk kode");
        Glyph(skin.Buttons.RadioImage, skin.Buttons.RadioFrameCount, 2, cx, y0 + 28, "Dansk");
        Glyph(skin.Buttons.RadioImage, skin.Buttons.RadioFrameCount, 1, cx, y0 + 44, "English");
        Progress(cx, y0 + 64, right - cx, 14, 62);
        // The two buttons split the column less a 6-pixel gap, are 23 high, and sit 8 above the
        // status bar. OK uses frame 5 and Annuller frame 1.
        const int buttonWidth = (right - cx - 6) / 2, buttonTop = y1 - 8 - 23;
        PushButton("OK", 5, cx, buttonTop, buttonWidth, 23);
        PushButton("Annuller", 1, right - buttonWidth, buttonTop, buttonWidth, 23);
    }
};

}  // namespace

TPaintImage WindowPreview(const TSkinElements& skin, const String& caption, int width, int height) {
    // The image starts all magenta, so pixels that are never painted read as outside the window.
    TPreview preview{skin, TPaintImage(width, height, Magenta), 0, 0, 0, 0};
    // A border's thickness is one frame of its image. Side strips are divided across and top and
    // bottom strips down, and a FrameCount below 1 counts as 1. For example, a left border 24 wide
    // with 3 frames is 8 thick.
    const auto across = [](const TDataSkinBorder& b) { return b.Image.Width / std::max(b.FrameCount, 1); };
    const auto down = [](const TDataSkinBorder& b) { return b.Image.Height / std::max(b.FrameCount, 1); };
    preview.fl = across(skin.BorderLeft);
    preview.fr = across(skin.BorderRight);
    preview.ft = down(skin.BorderTop);
    preview.fb = down(skin.BorderBottom);
    // The client is painted first, so the borders, caption and menu bar are drawn over its area.
    preview.Client();
    preview.Borders();
    preview.Caption(caption);
    preview.CaptionButtons();
    preview.MenuBar();
    return std::move(preview.image);
}

}  // namespace vx
