// Graphic objects the controls draw with.
//
//   TColor  an RGB value, or a system colour (clBtnFace ...) with the high bit set
//   TFont   a font description with a lazily made GDI font
#pragma once

#include "framework/portable/Events.h"
#include "framework/portable/Persistent.h"

#include <windows.h>

namespace vx {

using TColor = int32_t;
constexpr TColor SystemColor(int index) { return TColor(0x80000000u | unsigned(index)); }
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clBlue = 0xFF0000, clRed = 0x0000FF;
constexpr TColor clNavy = 0x800000, clGreen = 0x008000, clSilver = 0xC0C0C0, clGray = 0x808080;
constexpr TColor clFuchsia = 0xFF00FF, clNone = 0x1FFFFFFF;
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE), clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT), clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT), clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
COLORREF ColorToRGB(TColor color);

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = unsigned;  // bit i is TFontStyle i
extern const TEnumInfo FontStyleInfo;

class TFont : public TPersistent {
    VX_CLASS(TFont, TPersistent)

    TFont();
    ~TFont() override;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const String& Name() const { return name_; }
    void SetName(const String& value);
    // Negative: character height in pixels; positive: cell height.
    int Height() const { return height_; }
    void SetHeight(int value);
    int Size() const;  // points at 96 dots per inch
    void SetSize(int points);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    uint8_t Charset() const { return charset_; }
    void SetCharset(uint8_t value);

    // Made when first asked for, remade after a change; owned by the font.
    HFONT Handle();
    // Takes over a font made elsewhere: its description becomes this font's.
    void SetHandle(HFONT font);

    void Assign(const TPersistent* source) override;
    TNotifyEvent OnChange;

private:
    void Changed();
    String name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
    uint8_t charset_ = DEFAULT_CHARSET;
    HFONT handle_ = nullptr;
};

// Registers clXXX and XXX_CHARSET for form descriptions.
void RegisterGraphicsIdents();

}  // namespace vx
