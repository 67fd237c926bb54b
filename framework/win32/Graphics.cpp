#include "framework/win32/Graphics.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/TypeInfo.h"

#include <cmath>

namespace vx {

const TEnumInfo FontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};

COLORREF ColorToRGB(TColor color) {
    if (color < 0) return GetSysColor(int(color & 0xFF));
    return COLORREF(color);
}

const TClassInfo& TFont::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFont>("TFont", TPersistent::StaticClassInfo())
                                       .Property("Charset", &TFont::Charset, &TFont::SetCharset)
                                       .Property("Color", &TFont::Color, &TFont::SetColor)
                                       .Property("Height", &TFont::Height, &TFont::SetHeight)
                                       .Property("Name", &TFont::Name, &TFont::SetName)
                                       .Property("Size", &TFont::Size, &TFont::SetSize)
                                       .Set("Style", FontStyleInfo, &TFont::Style, &TFont::SetStyle)
                                       .Build();
    return info;
}

TFont::TFont() = default;

TFont::~TFont() {
    if (handle_) DeleteObject(handle_);
}

void TFont::Changed() {
    if (handle_) {
        DeleteObject(handle_);
        handle_ = nullptr;
    }
    if (OnChange) OnChange(this);
}

void TFont::SetName(const String& value) {
    if (value == name_ || value.empty()) return;
    name_ = value;
    Changed();
}

void TFont::SetHeight(int value) {
    if (value == height_) return;
    height_ = value;
    Changed();
}

int TFont::Size() const { return -int(std::lround(height_ * 72.0 / 96.0)); }

void TFont::SetSize(int points) { SetHeight(-int(std::lround(points * 96.0 / 72.0))); }

void TFont::SetStyle(TFontStyles value) {
    if (value == style_) return;
    style_ = value;
    Changed();
}

void TFont::SetColor(TColor value) {
    if (value == color_) return;
    color_ = value;
    if (OnChange) OnChange(this);  // the colour is drawn, not part of the GDI font
}

void TFont::SetCharset(uint8_t value) {
    if (value == charset_) return;
    charset_ = value;
    Changed();
}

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
        std::wstring face = AnsiToWide(name_).substr(0, LF_FACESIZE - 1);
        face.copy(lf.lfFaceName, face.size());
        handle_ = CreateFontIndirectW(&lf);
    }
    return handle_;
}

void TFont::SetHandle(HFONT font) {
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return;
    if (handle_) DeleteObject(handle_);
    handle_ = font;
    name_ = WideToAnsi(lf.lfFaceName);
    height_ = lf.lfHeight;
    charset_ = lf.lfCharSet;
    style_ = (lf.lfWeight >= FW_BOLD ? 1u << fsBold : 0) | (lf.lfItalic ? 1u << fsItalic : 0) |
             (lf.lfUnderline ? 1u << fsUnderline : 0) | (lf.lfStrikeOut ? 1u << fsStrikeOut : 0);
    if (OnChange) OnChange(this);
}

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

void RegisterGraphicsIdents() {
    static const struct {
        const char* Name;
        int64_t Value;
    } idents[] = {
        {"clBlack", clBlack}, {"clWhite", clWhite}, {"clBlue", clBlue}, {"clRed", clRed},
        {"clNavy", clNavy}, {"clGreen", clGreen}, {"clSilver", clSilver}, {"clGray", clGray},
        {"clFuchsia", clFuchsia}, {"clNone", clNone}, {"clBtnFace", clBtnFace}, {"clWindow", clWindow},
        {"clWindowText", clWindowText}, {"clBtnText", clBtnText}, {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
        {"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"SYMBOL_CHARSET", SYMBOL_CHARSET},
        {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET}, {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
        {"GREEK_CHARSET", GREEK_CHARSET}, {"TURKISH_CHARSET", TURKISH_CHARSET}, {"BALTIC_CHARSET", BALTIC_CHARSET},
        {"OEM_CHARSET", OEM_CHARSET},
    };
    for (const auto& i : idents) RegisterIdentConst(i.Name, i.Value);
}

}  // namespace vx
