/*
 * Implements a bevelled container panel, a bevel shape, a picture control and a message-loop
 * timer, and describes each to the type registry. Each class builds its TClassInfo once in a
 * function-local static, pairing property names with getter and setter so properties can be set by
 * name. RegisterExtControls hands the four to the registry. The panel and bevel draw with
 * DrawEdge. The image repaints when its picture reports a change. Timers are thread timers, and
 * one shared table maps each timer id back to its TTimer for the single callback.
 */
#include "framework/win32/ExtCtrls.h"

#include "framework/portable/TypeInfo.h"
#include "framework/win32/Canvas.h"
#include "framework/win32/EntryGuard.h"
#include "framework/win32/GdiObjects.h"

#include <map>

namespace vx {

// The names follow the order of the enumerators declared in ExtCtrls.h, so a change to one list
// needs the same change to the other.
const TEnumInfo PanelBevelInfo{"TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};
const TEnumInfo BevelShapeInfo{"TBevelShape",
                               {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}};
const TEnumInfo BevelStyleInfo{"TBevelStyle", {"bsLowered", "bsRaised"}};

// ---- TPanel -------------------------------------------------------------

const TClassInfo& TPanel::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TPanel>("TPanel", TWinControl::StaticClassInfo())
            .Enum("BevelOuter", PanelBevelInfo, &TPanel::BevelOuter, &TPanel::SetBevelOuter)
            .Enum("BevelInner", PanelBevelInfo, &TPanel::BevelInner, &TPanel::SetBevelInner)
            .Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
            .Enum("Alignment", AlignmentInfo, &TPanel::Alignment, &TPanel::SetAlignment)
            .Creatable()
            .Build();
    return info;
}

// The comma operator sets both fields, giving a new panel a size of 185 by 41 until SetBounds
// changes it.
TPanel::TPanel(TComponent* owner) : TWinControl(owner) { width_ = 185, height_ = 41; }

// Each bevel other than bvNone takes bevelWidth_ pixels on every side, bvSpace included. A raised
// outer bevel and a lowered inner bevel of width 2 give 4.
int TPanel::BevelSize() const {
    return (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
}

// Children are laid out inside the bevels. A 185 by 41 panel with one 1-pixel bevel reports a
// rectangle shrunk by 1 on each side.
RECT TPanel::ClientRect() const {
    RECT r = TWinControl::ClientRect();
    int b = BevelSize();
    InflateRect(&r, -b, -b);
    return r;
}

void TPanel::Paint(HDC dc) {
    // This takes the base rectangle, not this class's ClientRect, because the bevels are drawn in
    // the band that ClientRect leaves out.
    RECT r = TWinControl::ClientRect();
    TGdiBrush face(CreateSolidBrush(ColorToRGB(Color())));
    FillRect(dc, &r, face);
    // Outer then inner, each drawn as bevelWidth_ one-pixel rings. The rectangle shrinks by 1 per
    // ring, so the caption is centred in what remains.
    for (TPanelBevel bevel : {bevelOuter_, bevelInner_}) {
        if (bevel == bvNone) continue;
        for (int i = 0; i < bevelWidth_; ++i) {
            // bvSpace still shrinks the rectangle, which leaves a ring of the face colour.
            if (bevel != bvSpace)
                DrawEdge(dc, &r, bevel == bvLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
            InflateRect(&r, -1, -1);
        }
    }
    String caption = Caption();
    if (caption.empty()) return;
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.SetFont(Font());
    // A clear brush keeps the text from filling its own background over the face that was just
    // painted.
    canvas.Brush()->SetStyle(bsClear);
    UINT align = alignment_ == taLeftJustify ? DT_LEFT : alignment_ == taRightJustify ? DT_RIGHT : DT_CENTER;
    // DrawText honours DT_VCENTER only together with DT_SINGLELINE.
    canvas.DrawText(caption, r, align | DT_VCENTER | DT_SINGLELINE);
}

// Tab and access keys reach the controls on the panel: the dialog manager
// looks into a window only when it is marked as holding controls.
void TPanel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ExStyle |= WS_EX_CONTROLPARENT;
}

void TPanel::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // WM_PAINT fills the whole client area itself, so reporting the erase as done avoids
        // painting it twice.
        m.Result = 1;
        return;
    case WM_PAINT: {
        const TPaintDC dc(HandleOrNull(), m.WParam);
        // Face first, then the controls without a window, then the marks over them. Any other
        // order would paint the face over the children.
        Paint(dc);
        PaintControls(dc);
        PaintOverControls(dc);
        return;
    }
    case WM_SIZE:
        // The bevels and a centred caption move with the size, so the whole area is repainted.
        // Erasing is skipped because WM_ERASEBKGND does nothing here.
        InvalidateRect(HandleOrNull(), nullptr, FALSE);
        break;
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    }
    TWinControl::WndProc(m);
}

// ---- TBevel -------------------------------------------------------------

const TClassInfo& TBevel::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TBevel>("TBevel", TGraphicControl::StaticClassInfo())
                                       .Enum("Shape", BevelShapeInfo, &TBevel::Shape, &TBevel::SetShape)
                                       .Enum("Style", BevelStyleInfo, &TBevel::Style, &TBevel::SetStyle)
                                       .Creatable()
                                       .Build();
    return info;
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { width_ = 50, height_ = 50; }

void TBevel::Paint() {
    HDC dc = Canvas()->Handle();
    RECT r = ClientRect();
    UINT edge = style_ == bsLowered ? EDGE_ETCHED : EDGE_BUMP;
    switch (shape_) {
    // A box uses a single border line like the panel bevels. The other shapes use the two-line
    // etched or bump edge on the sides named. bsSpacer only takes up room.
    case bsBox: DrawEdge(dc, &r, style_ == bsLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT); break;
    case bsFrame: DrawEdge(dc, &r, edge, BF_RECT); break;
    case bsTopLine: DrawEdge(dc, &r, edge, BF_TOP); break;
    case bsBottomLine: DrawEdge(dc, &r, edge, BF_BOTTOM); break;
    case bsLeftLine: DrawEdge(dc, &r, edge, BF_LEFT); break;
    case bsRightLine: DrawEdge(dc, &r, edge, BF_RIGHT); break;
    case bsSpacer: break;
    }
}

// ---- TImage -------------------------------------------------------------

const TClassInfo& TImage::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TImage>("TImage", TGraphicControl::StaticClassInfo())
                                       .Property("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize)
                                       .Property("Center", &TImage::Center, &TImage::SetCenter)
                                       .Object("Picture", &TImage::Picture, &TImage::SetPicture)
                                       .Property("Stretch", &TImage::Stretch, &TImage::SetStretch)
                                       .Property("Transparent", &TImage::Transparent, &TImage::SetTransparent)
                                       .Creatable()
                                       .Build();
    return info;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
    width_ = 105, height_ = 105;
    // The picture is owned through picture_, so it cannot call this lambda after the image is
    // gone.
    picture_->OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::SetAutoSize(bool value) {
    autoSize_ = value;
    PictureChanged();
}

void TImage::SetTransparent(bool value) {
    transparent_ = value;
    PictureChanged();
}

void TImage::PictureChanged() {
    if (TGraphic* g = picture_->Graphic()) {
        if (transparent_) g->SetTransparent(true);
        // Both sizes must be positive, so an empty graphic never shrinks the control to nothing.
        if (autoSize_ && g->Width() > 0 && g->Height() > 0) SetBounds(left_, top_, g->Width(), g->Height());
    }
    Invalidate();
}

void TImage::Paint() {
    TGraphic* g = picture_->Graphic();
    if (!g || g->Empty()) return;
    RECT r = ClientRect();
    if (stretch_) {
        Canvas()->StretchDraw(r, g);
        return;
    }
    // A 32-pixel graphic in a 105-pixel control starts at (105-32)/2 = 36. A graphic larger than
    // the control gets a negative offset and is cut equally on both sides.
    int x = center_ ? (width_ - g->Width()) / 2 : 0;
    int y = center_ ? (height_ - g->Height()) / 2 : 0;
    Canvas()->Draw(x, y, g);
}

// ---- TTimer -------------------------------------------------------------

namespace {
std::map<UINT_PTR, TTimer*>& Timers() {
    // Keyed by the id SetTimer returns. Being a function-local static, the map exists before any
    // timer first uses it.
    static std::map<UINT_PTR, TTimer*> timers;
    return timers;
}

void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    // An id missing from the map, or a timer without OnTimer, is ignored. The guard keeps an
    // exception from OnTimer from unwinding into the message dispatch.
    GuardedCall([id] {
        auto it = Timers().find(id);
        if (it != Timers().end() && it->second->OnTimer) it->second->OnTimer(it->second);
    });
}
}  // namespace

const TClassInfo& TTimer::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TTimer>("TTimer", TComponent::StaticClassInfo())
                                       .Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
                                       .Property("Interval", &TTimer::Interval, &TTimer::SetInterval)
                                       .Event("OnTimer", &TTimer::OnTimer)
                                       .Creatable()
                                       .Build();
    return info;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
    // Killing the timer and removing its entry before the object goes keeps TimerProc from
    // reaching a destroyed TTimer.
    enabled_ = false;
    Update();
}

void TTimer::SetEnabled(bool value) {
    enabled_ = value;
    Update();
}

void TTimer::SetInterval(int value) {
    interval_ = value;
    Update();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    // While loading, Update makes no timer, so the timer starts here once every property has been
    // read.
    Update();
}

// A thread timer without a window: the message loop calls TimerProc.
void TTimer::Update() {
    // Every change kills the running timer and drops its entry first, so a new Interval restarts
    // the count.
    if (id_) {
        KillTimer(nullptr, id_);
        Timers().erase(id_);
        id_ = 0;
    }
    // An Interval of zero or less means no timer, as does a component being loaded or destroyed.
    if (enabled_ && interval_ > 0 && !InState(csLoading | csDestroying)) {
        // With no window, SetTimer ignores the id argument and answers a new id, which is kept
        // here.
        id_ = SetTimer(nullptr, 0, UINT(interval_), TimerProc);
        // If SetTimer fails it answers 0, leaving the timer off with no table entry.
        if (id_) Timers()[id_] = this;
    }
}

void RegisterExtControls() {
    // Each StaticClassInfo call builds its info on first use, so registration also builds all
    // four.
    for (const TClassInfo* c : {&TPanel::StaticClassInfo(), &TBevel::StaticClassInfo(), &TImage::StaticClassInfo(),
                                &TTimer::StaticClassInfo()})
        RegisterClassInfo(*c);
}

}  // namespace vx
