/*
 * Implements the font, brush and pen wrappers that canvases draw with. Each keeps its attributes
 * in plain fields and builds its GDI object in Handle() only while no handle is held. Changed
 * swaps the held handle for a replacement and raises OnChange so holders can react. Assign copies
 * another object's fields and then calls Changed. The file also holds the enumeration names and
 * named constants used in form descriptions, and registers them together with the image list
 * class.
 */
#include "framework/win32/Graphics.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Canvas.h"
#include "framework/win32/ImageList.h"

#include <cmath>

namespace vx {

// Names used to read and write these enumerations and sets in form descriptions.
const TEnumInfo FontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
const TEnumInfo BrushStyleInfo{"TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                                               "bsBDiagonal", "bsCross", "bsDiagCross"}};
const TEnumInfo PenStyleInfo{"TPenStyle",
                             {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};

// A negative colour names a system colour by its low byte: a value whose low byte is 5 calls
// GetSysColor(5). Any other colour keeps only its low three bytes, so a non-negative colour's top
// byte is dropped.
COLORREF ColorToRGB(TColor color) {
    if (color < 0) return GetSysColor(int(color & 0xFF));
    return COLORREF(color) & 0xFFFFFF;
}

// ---- TGraphicsObject ----------------------------------------------------

const TClassInfo& TGraphicsObject::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TGraphicsObject>("TGraphicsObject", TPersistent::StaticClassInfo()).Build();
    return info;
}

// old owns the detached handle, so the previous object is deleted when this method returns, after
// OnChange has run.
void TGraphicsObject::Changed(HGDIOBJ replacement) {
    // A canvas or a window may still have the old object selected; it lets
    // go of it in OnChange, and only then may the object be deleted.
    TGdiObject old(handle_.Detach());
    handle_.Attach(replacement);
    if (OnChange) OnChange(this);
}

// ---- TFont --------------------------------------------------------------

const TClassInfo& TFont::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFont>("TFont", TGraphicsObject::StaticClassInfo())
                                       .Property("Charset", &TFont::Charset, &TFont::SetCharset)
                                       .Property("Color", &TFont::Color, &TFont::SetColor)
                                       .Property("Height", &TFont::Height, &TFont::SetHeight)
                                       .Property("Name", &TFont::Name, &TFont::SetName)
                                       .Property("Size", &TFont::Size, &TFont::SetSize)
                                       .Set("Style", FontStyleInfo, &TFont::Style, &TFont::SetStyle)
                                       .Build();
    return info;
}

// An empty name is ignored, so the font always keeps a face name.
void TFont::SetName(const String& value) {
    if (!value.empty()) Update(name_, value);
}

void TFont::SetHeight(int value) { Update(height_, value); }

// The height is in pixels at 96 per inch, and a negative height means character height. A height
// of -16 gives -lround(-16 * 72 / 96) = 12 points, while a positive height gives a negative size.
int TFont::Size() const { return -int(std::lround(height_ * 72.0 / 96.0)); }

// The inverse of Size: 12 points gives -lround(12 * 96 / 72) = -16 pixels.
void TFont::SetSize(int points) { SetHeight(-int(std::lround(points * 96.0 / 72.0))); }

void TFont::SetStyle(TFontStyles value) { Update(style_, value); }

void TFont::SetColor(TColor value) {
    if (value == color_) return;
    color_ = value;
    if (OnChange) OnChange(this);  // the colour is drawn, not part of the GDI font
}

void TFont::SetCharset(uint8_t value) { Update(charset_, value); }

// Only the normal and bold weights are produced.
HFONT TFont::Handle() {
    if (!handle_) {
        LOGFONTW lf{};
        lf.lfHeight = height_;
        lf.lfWeight = (style_ & (1u << fsBold)) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (style_ & (1u << fsItalic)) != 0;
        lf.lfUnderline = (style_ & (1u << fsUnderline)) != 0;
        lf.lfStrikeOut = (style_ & (1u << fsStrikeOut)) != 0;
        lf.lfCharSet = charset_;
        lf.lfQuality = DEFAULT_QUALITY;
        // The face is cut to LF_FACESIZE - 1 characters, and copy adds no terminator. The
        // zero-initialised lfFaceName therefore keeps a terminating zero.
        std::wstring face = AnsiToWide(name_).substr(0, LF_FACESIZE - 1);
        face.copy(lf.lfFaceName, face.size());
        handle_.Attach(CreateFontIndirectW(&lf));
    }
    return static_cast<HFONT>(handle_.Handle());
}

// Takes ownership of font. A null font, or one GetObjectW cannot read, changes nothing, and font's
// destructor releases a non-null handle on return.
void TFont::SetHandle(TGdiFont font) {
    LOGFONTW lf{};
    if (font.Handle() == handle_.Handle()) {
        font.Detach();  // ours already
        return;
    }
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return;
    name_ = WideToAnsi(lf.lfFaceName);
    height_ = lf.lfHeight;
    charset_ = lf.lfCharSet;
    // Any weight below FW_BOLD reads as not bold, so a weight of 600 drops the bold style. The
    // colour is left as it was.
    style_ = (lf.lfWeight >= FW_BOLD ? 1u << fsBold : 0) | (lf.lfItalic ? 1u << fsItalic : 0) |
             (lf.lfUnderline ? 1u << fsUnderline : 0) | (lf.lfStrikeOut ? 1u << fsStrikeOut : 0);
    Changed(font.Detach());
}

// Copies colour as well as the font fields. Sources that are not fonts go to TPersistent::Assign.
void TFont::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TFont*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    name_ = other->name_;
    height_ = other->height_;
    style_ = other->style_;
    color_ = other->color_;
    charset_ = other->charset_;
    Changed();
}

// ---- TBrush -------------------------------------------------------------

const TClassInfo& TBrush::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TBrush>("TBrush", TGraphicsObject::StaticClassInfo())
                                       .Property("Color", &TBrush::Color, &TBrush::SetColor)
                                       .Enum("Style", BrushStyleInfo, &TBrush::Style, &TBrush::SetStyle)
                                       .Build();
    return info;
}

void TBrush::SetColor(TColor value) { Update(color_, value); }

void TBrush::SetStyle(TBrushStyle value) { Update(style_, value); }

HBRUSH TBrush::Handle() {
    // A clear brush uses the stock null brush and never stores it, so there is no handle of its
    // own to delete.
    if (style_ == bsClear) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    if (!handle_) {
        LOGBRUSH lb{BS_SOLID, ColorToRGB(color_), 0};
        if (style_ != bsSolid) {
            lb.lbStyle = BS_HATCHED;
            // The hatched styles follow the HS_ constants in order. For example, bsDiagCross is
            // five past bsHorizontal and gives HS_HORIZONTAL + 5.
            lb.lbHatch = ULONG_PTR(style_ - bsHorizontal) + HS_HORIZONTAL;
        }
        handle_.Attach(CreateBrushIndirect(&lb));
    }
    return static_cast<HBRUSH>(handle_.Handle());
}

// Copies colour and style only. Sources that are not brushes go to TPersistent::Assign.
void TBrush::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TBrush*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    color_ = other->color_;
    style_ = other->style_;
    Changed();
}

// ---- TPen ---------------------------------------------------------------

const TClassInfo& TPen::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TPen>("TPen", TGraphicsObject::StaticClassInfo())
                                       .Property("Color", &TPen::Color, &TPen::SetColor)
                                       .Property("Width", &TPen::Width, &TPen::SetWidth)
                                       .Enum("Style", PenStyleInfo, &TPen::Style, &TPen::SetStyle)
                                       .Build();
    return info;
}

void TPen::SetColor(TColor value) { Update(color_, value); }

// Negative widths are ignored, so the pen keeps its previous width.
void TPen::SetWidth(int value) {
    if (value >= 0) Update(width_, value);
}

void TPen::SetStyle(TPenStyle value) { Update(style_, value); }

HPEN TPen::Handle() {
    // The pen styles are declared in the order of the PS_ constants.
    if (!handle_) handle_.Attach(CreatePen(int(style_), width_, ColorToRGB(color_)));
    return static_cast<HPEN>(handle_.Handle());
}

// Copies colour, width and style. Sources that are not pens go to TPersistent::Assign.
void TPen::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TPen*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    color_ = other->color_;
    width_ = other->width_;
    style_ = other->style_;
    Changed();
}

// ---- registration -------------------------------------------------------

void RegisterGraphicsIdents() {
    // Names that form descriptions may use in place of numbers: colours, character sets and copy
    // modes.
    static const struct {
        const char* Name;
        int64_t Value;
    } idents[] = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clNone", clNone}, {"clScrollBar", clScrollBar}, {"clMenu", clMenu}, {"clWindow", clWindow},
        {"clWindowText", clWindowText}, {"clMenuText", clMenuText}, {"clCaptionText", clCaptionText},
        {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
        {"clInactiveCaptionText", clInactiveCaptionText}, {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clInfoText", clInfoText},
        {"clInfoBk", clInfoBk},
        {"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"SYMBOL_CHARSET", SYMBOL_CHARSET},
        {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET}, {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
        {"GREEK_CHARSET", GREEK_CHARSET}, {"TURKISH_CHARSET", TURKISH_CHARSET}, {"BALTIC_CHARSET", BALTIC_CHARSET},
        {"OEM_CHARSET", OEM_CHARSET},
        {"cmSrcCopy", cmSrcCopy}, {"cmSrcPaint", cmSrcPaint}, {"cmSrcAnd", cmSrcAnd},
        {"cmSrcInvert", cmSrcInvert}, {"cmNotSrcCopy", cmNotSrcCopy}, {"cmMergeCopy", cmMergeCopy},
        {"cmPatCopy", cmPatCopy}, {"cmBlackness", cmBlackness}, {"cmWhiteness", cmWhiteness},
    };
    // Each name is registered with its value through RegisterIdentConst.
    for (const auto& i : idents) RegisterIdentConst(i.Name, i.Value);
}

// Of the classes in this file's area, only the image list class is registered here.
void RegisterGraphicsClasses() { RegisterClassInfo(TImageList::StaticClassInfo()); }

}  // namespace vx
