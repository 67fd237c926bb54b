// TSpeedButton: a small button without a window of its own (it never takes
// the focus), with a glyph strip and a caption, flat or raised, and an
// optional down state shared by a group.
#pragma once

#include "framework/win32/Bitmap.h"
#include "framework/win32/Controls.h"

namespace vx {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
extern const TEnumInfo ButtonLayoutInfo;

class TSpeedButton : public TGraphicControl {
    VX_CLASS(TSpeedButton, TGraphicControl)

    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;

    bool Flat() const { return flat_; }
    void SetFlat(bool value) { flat_ = value, Invalidate(); }
    // A strip of NumGlyphs images: up, disabled, down, down-and-exclusive.
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* value) { glyph_->Assign(value); }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value) { numGlyphs_ = value < 1 ? 1 : value > 4 ? 4 : value, Invalidate(); }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout value) { layout_ = value, Invalidate(); }
    int Margin() const { return margin_; }
    void SetMargin(int value) { margin_ = value, Invalidate(); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int value) { spacing_ = value, Invalidate(); }
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { groupIndex_ = value; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool value) { allowAllUp_ = value; }
    bool Down() const { return down_; }
    void SetDown(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { transparent_ = value, Invalidate(); }
    // What the button shows now: up, disabled, down or exclusive.
    TButtonState State() const;

    void Click() override;

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;

private:
    void DrawGlyphAndCaption(const RECT& client, bool pressed);
    std::unique_ptr<TBitmap> glyph_;
    bool flat_ = false;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool transparent_ = true;
    bool pressed_ = false;  // the mouse holds it down right now
};

void RegisterButtonControls();

}  // namespace vx
