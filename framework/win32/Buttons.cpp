/*
 * TSpeedButton is a graphic control that paints itself: a face, an edge that depends on Flat and
 * the pressed look, then a slice of its glyph strip and its caption. The state it shows combines
 * Enabled, the lasting down_ flag of grouped buttons, and the pressed_ flag set by mouse messages.
 * Buttons under one parent that share a nonzero GroupIndex act as a group, because SetDown lets
 * the others up. The glyph is an owned bitmap whose changes repaint the button.
 */
#include "framework/win32/Buttons.h"

#include "framework/portable/TypeInfo.h"
#include "framework/win32/Canvas.h"

#include <algorithm>

namespace vx {

// Identifier order follows the enumerators. For states it is also the order of the images in a
// glyph strip (up, disabled, down, exclusive).
const TEnumInfo ButtonLayoutInfo{"TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};
const TEnumInfo ButtonStateInfo{"TButtonState", {"bsUp", "bsDisabled", "bsDown", "bsExclusive"}};

// State is registered without a setter, so it is read-only by name; Creatable lets the form reader
// build the button by class name.
const TClassInfo& TSpeedButton::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TSpeedButton>("TSpeedButton", TGraphicControl::StaticClassInfo())
            .Property("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
            .Property("Down", &TSpeedButton::Down, &TSpeedButton::SetDown)
            .Property("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
            .Object("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph)
            .Property("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex)
            .Enum("Layout", ButtonLayoutInfo, &TSpeedButton::Layout, &TSpeedButton::SetLayout)
            .Property("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin)
            .Property("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs)
            .Property("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing)
            .Enum("State", ButtonStateInfo, &TSpeedButton::State)
            .Property("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent)
            .Creatable()
            .Build();
    return info;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
    // The default size is 23 by 22 pixels.
    width_ = 23, height_ = 22;
    // Any change to the glyph bitmap repaints the button; the glyph is owned by the button, so the
    // captured this outlives the handler.
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() = default;

TButtonState TSpeedButton::State() const {
    // Disabled takes priority over down. A grouped down button shows as bsExclusive, an ungrouped
    // one as bsDown.
    if (!Enabled()) return bsDisabled;
    if (down_) return groupIndex_ ? bsExclusive : bsDown;
    return pressed_ ? bsDown : bsUp;
}

// Pressing a button of a group lets the others of its group up.
void TSpeedButton::SetDown(bool value) {
    // A button outside any group can never stay down.
    if (groupIndex_ == 0) value = false;
    if (value == down_) return;
    // When AllowAllUp is off, the down button cannot be let up, except while the form is loading
    // and its stored values are being applied.
    if (!value && !allowAllUp_ && !InState(csLoading)) return;
    down_ = value;
    // Only siblings under the same parent are checked. They are let up directly, not through
    // SetDown, so no recursion or AllowAllUp check runs for them.
    if (value && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
            if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
                other->down_ = false;
                other->Invalidate();
            }
        }
    Invalidate();
}

void TSpeedButton::Click() {
    // Down changes before the base Click runs, so click handlers already see the new value.
    if (groupIndex_) SetDown(allowAllUp_ ? !down_ : true);
    TGraphicControl::Click();
}

// Mouse down and up set and clear the transient pressed look; the other listed messages only
// repaint. Every message still reaches the base class.
void TSpeedButton::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
        pressed_ = true;
        Invalidate();
        break;
    case WM_LBUTTONUP:
        pressed_ = false;
        Invalidate();
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    }
    TGraphicControl::WndProc(m);
}

void TSpeedButton::Paint() {
    RECT r = ClientRect();
    HDC dc = Canvas()->Handle();
    bool pressed = State() == bsDown || State() == bsExclusive;
    // The face is filled unless the button is both transparent and flat.
    if (!transparent_ || !flat_) {
        Canvas()->Brush()->SetColor(Color());
        Canvas()->Brush()->SetStyle(bsSolid);
        Canvas()->FillRect(r);
    }
    if (!flat_) {
        DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    } else if (pressed || (MouseInside() && Enabled())) {
        DrawEdge(dc, &r, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    DrawGlyphAndCaption(r, pressed);
}

// Places glyph and caption by Layout, Margin and Spacing, as a block
// centred in the button unless Margin says otherwise.
void TSpeedButton::DrawGlyphAndCaption(const RECT& client, bool pressed) {
    TCanvas& canvas = *Canvas();
    canvas.SetFont(Font());
    String caption = Caption();
    SIZE text = caption.empty() ? SIZE{0, 0} : canvas.TextExtent(caption);
    // Each image is the strip width divided by NumGlyphs; for example, a 64-pixel strip with
    // NumGlyphs 4 gives 16-pixel images.
    int gw = glyph_->Empty() ? 0 : glyph_->Width() / numGlyphs_, gh = glyph_->Empty() ? 0 : glyph_->Height();
    bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    // Spacing counts only when there is both a glyph and a caption.
    int gap = (gw && text.cx) ? spacing_ : 0;
    int blockW = horizontal ? gw + gap + text.cx : std::max(gw, int(text.cx));
    int blockH = horizontal ? std::max(gh, int(text.cy)) : gh + gap + text.cy;
    int w = client.right - client.left, h = client.bottom - client.top;
    // A non-negative Margin fixes the start along the layout's axis; otherwise the block is
    // centred. Example: w=75 and blockW=16+4+40=60 give x=7.
    int x = margin_ >= 0 && horizontal ? margin_ : (w - blockW) / 2;
    int y = margin_ >= 0 && !horizontal ? margin_ : (h - blockH) / 2;
    int offset = pressed ? 1 : 0;
    POINT glyphAt{}, textAt{};
    switch (layout_) {
    case blGlyphLeft: glyphAt = {x, (h - gh) / 2}; textAt = {x + gw + gap, (h - int(text.cy)) / 2}; break;
    case blGlyphRight: textAt = {x, (h - int(text.cy)) / 2}; glyphAt = {x + int(text.cx) + gap, (h - gh) / 2}; break;
    case blGlyphTop: glyphAt = {(w - gw) / 2, y}; textAt = {(w - int(text.cx)) / 2, y + gh + gap}; break;
    case blGlyphBottom: textAt = {(w - int(text.cx)) / 2, y}; glyphAt = {(w - gw) / 2, y + int(text.cy) + gap}; break;
    }
    if (gw) {
        // The image index follows the state order of the strip, and it falls back to image 0 when
        // the strip has fewer images.
        int index = State() == bsDisabled ? 1 : State() == bsDown ? 2 : State() == bsExclusive ? 3 : 0;
        if (index >= numGlyphs_) index = 0;
        // The slice is copied into its own bitmap. Transparent mode is left at tmAuto, so the
        // slice's own bottom-left pixel becomes the colour to leave out.
        TBitmap part;
        part.SetPixelFormat(glyph_->PixelFormat());
        part.SetSize(gw, gh);
        RECT source{index * gw, 0, index * gw + gw, gh}, dest{0, 0, gw, gh};
        part.Canvas()->CopyRect(dest, *glyph_->Canvas(), source);
        part.SetTransparent(true);
        // The glyph and caption shift by one pixel while pressed, so the face looks pushed in.
        canvas.Draw(glyphAt.x + offset, glyphAt.y + offset, &part);
    }
    if (!caption.empty()) {
        canvas.Brush()->SetStyle(bsClear);
        // The caption of a disabled button is drawn in clGrayText; otherwise it uses the font's
        // own colour.
        canvas.Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
        canvas.TextOut(textAt.x + offset, textAt.y + offset, caption);
    }
}

// Registers the class info, so the button can be found by name.
void RegisterButtonControls() { RegisterClassInfo(TSpeedButton::StaticClassInfo()); }

}  // namespace vx
