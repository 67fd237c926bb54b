// Colours and the GDI objects the canvas and the controls draw with.
//
//   TColor           an RGB value 0x00BBGGRR, or a system colour 0xFF0000nn (clBtnFace ...)
//   TGraphicsObject  base of the three below: a description with a GDI object made on demand
//   TFont            a font: name, height, style, colour, character set
//   TBrush           a fill: colour and style (solid, clear, hatched)
//   TPen             a line: colour, width and style
//   EInvalidGraphicOperation  a drawing request the object cannot carry out
#pragma once

#include "framework/portable/Events.h"
#include "framework/portable/Persistent.h"
#include "framework/win32/GdiObjects.h"

namespace vx {

VX_EXCEPTION(EInvalidGraphicOperation, Exception);

using TColor = int32_t;
constexpr TColor SystemColor(int index) { return TColor(0xFF000000u | unsigned(index)); }
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080;
constexpr TColor clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR), clMenu = SystemColor(COLOR_MENU);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW), clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clMenuText = SystemColor(COLOR_MENUTEXT), clCaptionText = SystemColor(COLOR_CAPTIONTEXT);
constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT), clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE), clBtnShadow = SystemColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT), clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT);
constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT), cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = SystemColor(COLOR_3DLIGHT), clInfoText = SystemColor(COLOR_INFOTEXT);
constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);

// System colours are looked up now; clNone reads as white.
COLORREF ColorToRGB(TColor color);

class TGraphicsObject : public TPersistent {
    VX_CLASS(TGraphicsObject, TPersistent)

    // Told after every change; a listener that selected the old GDI object may still use it here.
    TNotifyEvent OnChange;

protected:
    // Puts replacement in place of the GDI object (nullptr: made again when
    // next asked for) and tells OnChange; the old object is deleted after that.
    void Changed(HGDIOBJ replacement = nullptr);
    // Sets field and calls Changed, unless it already holds value.
    template <class T>
    void Update(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    TGdiObject handle_;
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = unsigned;  // bit i is TFontStyle i
extern const TEnumInfo FontStyleInfo;

class TFont : public TGraphicsObject {
    VX_CLASS(TFont, TGraphicsObject)

    TFont() = default;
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
    // A font that cannot be read goes with the argument.
    void SetHandle(TGdiFont font);

    void Assign(const TPersistent* source) override;

private:
    String name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
    uint8_t charset_ = DEFAULT_CHARSET;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
extern const TEnumInfo BrushStyleInfo;

class TBrush : public TGraphicsObject {
    VX_CLASS(TBrush, TGraphicsObject)

    TBrush() = default;
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;

    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle value);

    // Owned by the brush; bsClear gives the stock hollow brush.
    HBRUSH Handle();

    void Assign(const TPersistent* source) override;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
extern const TEnumInfo PenStyleInfo;

class TPen : public TGraphicsObject {
    VX_CLASS(TPen, TGraphicsObject)

    TPen() = default;
    TPen(const TPen&) = delete;
    TPen& operator=(const TPen&) = delete;

    TColor Color() const { return color_; }
    void SetColor(TColor value);
    int Width() const { return width_; }
    void SetWidth(int value);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle value);

    HPEN Handle();  // owned by the pen

    void Assign(const TPersistent* source) override;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

// Registers clXXX, XXX_CHARSET and the copy modes cmXXX for form descriptions.
void RegisterGraphicsIdents();
// Makes the graphics classes form descriptions may create (TImageList) known by name.
void RegisterGraphicsClasses();

}  // namespace vx
