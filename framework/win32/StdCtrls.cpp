/*
 * Wraps the standard Windows STATIC, EDIT and BUTTON window classes as framework controls. Each
 * control names its window class and styles in CreateParams and stores property values in fields.
 * When the window already exists, a change is pushed to it by message or by restyling, or the
 * window is recreated for styles that only count at creation. Notifications reflected from the
 * parent arrive as CN_ messages in WndProc, where colour messages return a brush and command
 * messages become Click or Change. TMemo's Lines is a TStrings view that parses and rewrites the
 * control's text on every call.
 */
#include "framework/win32/StdCtrls.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Forms.h"

namespace vx {

// Value names listed in the order of the enum values, used when streaming the Alignment and
// ScrollBars properties.
const TEnumInfo AlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo ScrollStyleInfo{"TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};

// Starts with the control itself, so a form passed in is its own parent form.
TCustomForm* GetParentForm(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (auto* form = dynamic_cast<const TCustomForm*>(c)) return const_cast<TCustomForm*>(form);
    return nullptr;
}

// ---- TLabel -------------------------------------------------------------

const TClassInfo& TLabel::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TLabel>("TLabel", TWinControl::StaticClassInfo())
            .Enum("Alignment", AlignmentInfo, &TLabel::Alignment, &TLabel::SetAlignment)
            .Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
            .Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
            .Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
            .Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
            .Creatable()
            .Build();
    return info;
}

TLabel::TLabel(TComponent* owner) : TWinControl(owner) { width_ = 65, height_ = 13; }

// SS_NOTIFY is needed for the STN_CLICKED that WndProc turns into Click.
void TLabel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassName = L"STATIC";
    params.Style |= SS_NOTIFY;
    if (!showAccelChar_) params.Style |= SS_NOPREFIX;
    // The alignment styles exclude each other, and SS_LEFTNOWORDWRAP only applies to
    // left-justified text, so turning WordWrap off takes effect only there.
    if (alignment_ == taRightJustify) params.Style |= SS_RIGHT;
    else if (alignment_ == taCenter) params.Style |= SS_CENTER;
    else if (!wordWrap_) params.Style |= SS_LEFTNOWORDWRAP;
}

// Recomputes the full style from CreateParams, writes it into the live window and repaints so text
// and colour changes show. Without a window, only the size is adjusted.
void TLabel::Restyle() {
    if (HandleAllocated()) {
        TCreateParams params;
        CreateParams(params);
        SetWindowLongPtrW(HandleOrNull(), GWL_STYLE, LONG_PTR(params.Style));
        InvalidateRect(HandleOrNull(), nullptr, TRUE);
    }
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment value) { alignment_ = value, Restyle(); }
void TLabel::SetShowAccelChar(bool value) { showAccelChar_ = value, Restyle(); }
void TLabel::SetWordWrap(bool value) { wordWrap_ = value, Restyle(); }
void TLabel::SetTransparent(bool value) { transparent_ = value, Restyle(); }
// AutoSize changes no window style, so only the size is recalculated.
void TLabel::SetAutoSize(bool value) { autoSize_ = value, AdjustSize(); }

// AdjustSize does nothing during loading, so it runs here once all streamed properties are in.
void TLabel::Loaded() {
    TWinControl::Loaded();
    AdjustSize();
}

void TLabel::InitializeWnd() {
    TWinControl::InitializeWnd();
    AdjustSize();
}

// Fits the label to its caption; a right-aligned label keeps its right edge.
void TLabel::AdjustSize() {
    if (!autoSize_ || InState(csLoading)) return;
    std::wstring text = AnsiToWide(Caption());
    // An empty caption is measured as a space so the label keeps one line of height.
    if (text.empty()) text = L" ";
    // With WordWrap the width is kept and DT_WORDBREAK only finds the height; otherwise
    // DT_CALCRECT returns both.
    RECT r{0, 0, wordWrap_ ? width_ : 0, 0};
    UINT flags = DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE) | (showAccelChar_ ? 0 : DT_NOPREFIX);
    {
        const TWindowDC screen(nullptr);
        const TSelectObject font(screen, Font()->Handle());
        DrawTextW(screen, text.c_str(), int(text.size()), &r, flags);
    }
    int w = wordWrap_ ? width_ : int(r.right), h = int(r.bottom);
    // A right-aligned single-line label keeps its right edge: left 10, width 65 and a new width of
    // 40 give a left of 10 + 65 - 40 = 35.
    int l = alignment_ == taRightJustify && !wordWrap_ ? left_ + width_ - w : left_;
    SetBounds(l, top_, w, h);
}

void TLabel::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CN_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(m.WParam);
        SetTextColor(dc, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
        // Transparent lets the parent show through a hollow brush. Otherwise the stock DC brush is
        // set to the label's colour and returned, so no brush object has to be made or freed.
        if (transparent_) {
            SetBkMode(dc, TRANSPARENT);
            m.Result = reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
        } else {
            SetBkColor(dc, ColorToRGB(Color()));
            SetDCBrushColor(dc, ColorToRGB(Color()));
            m.Result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        }
        // Returns without the base WndProc; the brush in m.Result is the answer.
        return;
    }
    case CN_COMMAND:
        if (HIWORD(m.WParam) == STN_CLICKED) Click();
        return;
    // Text and font changes alter the measured size; these messages still go on to the base
    // WndProc.
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        AdjustSize();
        break;
    }
    TWinControl::WndProc(m);
}

// ---- TCustomEdit --------------------------------------------------------

const TClassInfo& TCustomEdit::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TCustomEdit>("TCustomEdit", TWinControl::StaticClassInfo())
            .Property("Text", &TCustomEdit::Text, &TCustomEdit::SetTextValue)
            .Property("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar)
            .Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength)
            .Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly)
            .Event("OnChange", &TCustomEdit::OnChange)
            .Build();
    return info;
}

const TClassInfo& TEdit::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TEdit>("TEdit", TCustomEdit::StaticClassInfo()).Creatable().Build();
    return info;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    width_ = 121, height_ = 21;
    SetTabStop(true);
    SetColor(clWindow);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassName = L"EDIT";
    params.Style |= ES_AUTOHSCROLL | (readOnly_ ? ES_READONLY : 0);
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

// What was set before the window existed goes to the new window.
void TCustomEdit::InitializeWnd() {
    TWinControl::InitializeWnd();
    // Zero values are the window's own defaults, so only non-zero ones are sent.
    if (passwordChar_) SetPasswordChar(passwordChar_);
    if (maxLength_) SetMaxLength(maxLength_);
}

void TCustomEdit::SetPasswordChar(char value) {
    passwordChar_ = value;
    if (HandleAllocated()) {
        // The ANSI character goes through AnsiToWide so the wide edit control shows the same
        // character; 0 turns masking off.
        std::wstring wide = AnsiToWide(String(1, value));
        SendMessageW(HandleOrNull(), EM_SETPASSWORDCHAR, value ? WPARAM(wide[0]) : 0, 0);
        InvalidateRect(HandleOrNull(), nullptr, TRUE);
    }
}

void TCustomEdit::SetMaxLength(int value) {
    maxLength_ = value;
    // EM_LIMITTEXT with 0 lets the edit take the largest amount of text it can hold.
    if (HandleAllocated()) SendMessageW(HandleOrNull(), EM_LIMITTEXT, WPARAM(value), 0);
}

void TCustomEdit::SetReadOnly(bool value) {
    readOnly_ = value;
    if (HandleAllocated()) SendMessageW(HandleOrNull(), EM_SETREADONLY, value, 0);
}

bool TCustomEdit::Modified() const {
    // Always false when there is no window, since the flag lives only in the control.
    return HandleAllocated() && SendMessageW(HandleOrNull(), EM_GETMODIFY, 0, 0) != 0;
}

void TCustomEdit::SetModified(bool value) {
    if (HandleAllocated()) SendMessageW(HandleOrNull(), EM_SETMODIFY, value, 0);
}

void TCustomEdit::SelectAll() {
    // A start of 0 and an end of -1 select all the text.
    if (HandleAllocated()) SendMessageW(HandleOrNull(), EM_SETSEL, 0, -1);
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

void TCustomEdit::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CN_COMMAND:
        // Text set while loading does not fire OnChange.
        if (HIWORD(m.WParam) == EN_CHANGE && !InState(csLoading)) Change();
        return;
    case CN_CTLCOLOREDIT:
    // A read-only or disabled edit asks for its colours with WM_CTLCOLORSTATIC, so both messages
    // give the same colours.
    case CN_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(m.WParam);
        SetTextColor(dc, ColorToRGB(Font()->Color()));
        SetBkColor(dc, ColorToRGB(Color()));
        SetDCBrushColor(dc, ColorToRGB(Color()));
        m.Result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        return;
    }
    }
    TWinControl::WndProc(m);
}

// ---- TMemo --------------------------------------------------------------

namespace {
// The memo's lines, read from and written to the control's text, so the
// list and the window never disagree.
class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TMemo* memo) : memo_(memo) {}
    // Each call parses the whole control text afresh, so every Count or Get costs a full parse.
    int Count() const override {
        TStringList lines;
        Read(lines);
        return lines.Count();
    }
    String Get(int index) const override {
        TStringList lines;
        Read(lines);
        return lines.Get(index);
    }
    void Put(int index, const String& s) override { Edit([&](TStringList& l) { l.Put(index, s); }); }
    void Insert(int index, const String& s) override { Edit([&](TStringList& l) { l.Insert(index, s); }); }
    void Delete(int index) override { Edit([&](TStringList& l) { l.Delete(index); }); }
    void Clear() override { memo_->SetTextValue(String()); }
    void SetText(const String& text) override { memo_->SetTextValue(Normalised(text)); }

private:
    void Read(TStringList& lines) const { lines.SetText(memo_->Text()); }
    template <class F>
    void Edit(F change) {
        TStringList lines;
        Read(lines);
        change(lines);
        String text = lines.Text();
        if (text.size() >= 2) text.resize(text.size() - 2);  // no line break after the last line
        memo_->SetTextValue(text);
    }
    // A text ending in a line-feed or carriage-return character keeps the list's trailing line
    // break; any other text loses it.
    static String Normalised(const String& text) {
        TStringList lines;
        lines.SetText(text);
        String joined = lines.Text();
        if (joined.size() >= 2 && (text.empty() || (text.back() != '\n' && text.back() != '\r')))
            joined.resize(joined.size() - 2);
        return joined;
    }
    TMemo* memo_;
};
}  // namespace

const TClassInfo& TMemo::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TMemo>("TMemo", TCustomEdit::StaticClassInfo())
            .Object("Lines", &TMemo::Lines, &TMemo::SetLines)
            .Enum("ScrollBars", ScrollStyleInfo, &TMemo::ScrollBars, &TMemo::SetScrollBars)
            .Property("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
            .Property("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs)
            .Creatable()
            .Build();
    return info;
}

// The lines view keeps a pointer to this memo and is owned by it.
TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), lines_(std::make_unique<TMemoStrings>(this)) {
    width_ = 185, height_ = 89;
}

TMemo::~TMemo() = default;

void TMemo::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    // A multi-line edit without ES_AUTOHSCROLL wraps words, so the flag taken from TCustomEdit is
    // cleared. It is set again only when wrapping is off or a horizontal scroll bar is wanted.
    params.Style &= ~DWORD(ES_AUTOHSCROLL);
    params.Style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    if (!wordWrap_ || scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) params.Style |= ES_AUTOHSCROLL;
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) params.Style |= WS_VSCROLL;
    if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) params.Style |= WS_HSCROLL;
}

// A multi-line edit asks the dialog manager for every key, Tab included;
// without WantTabs, Tab (and Ctrl+Tab, Shift+Tab) leave the memo as they
// leave any other control.
void TMemo::WndProc(TMessage& m) {
    // The base handler runs first, so the edit's own dialog code is in m.Result to be trimmed.
    TCustomEdit::WndProc(m);
    if (m.Msg != WM_GETDLGCODE || wantTabs_) return;
    m.Result &= ~LRESULT(DLGC_WANTTAB);
    const auto* message = reinterpret_cast<const MSG*>(m.LParam);
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_TAB) m.Result &= ~LRESULT(DLGC_WANTMESSAGE);
}

void TMemo::SetScrollBars(TScrollStyle value) {
    if (value == scrollBars_) return;
    scrollBars_ = value;
    // Scroll bar and wrapping styles only count when the window is made, so it is recreated; the
    // equality check avoids needless recreation.
    RecreateWnd();
}

void TMemo::SetWordWrap(bool value) {
    if (value == wordWrap_) return;
    wordWrap_ = value;
    RecreateWnd();
}

// ---- TButton ------------------------------------------------------------

const TClassInfo& TButton::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TButton>("TButton", TWinControl::StaticClassInfo())
                                       .Property("Default", &TButton::Default, &TButton::SetDefault)
                                       .Property("Cancel", &TButton::Cancel, &TButton::SetCancel)
                                       .Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
                                       .Creatable()
                                       .Build();
    return info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    width_ = 75, height_ = 25;
    SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.ClassName = L"BUTTON";
    // BS_DEFPUSHBUTTON gives the button the default-button border.
    params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool value) {
    default_ = value;
    // TRUE in lParam redraws the button in its new style.
    if (HandleAllocated())
        SendMessageW(HandleOrNull(), BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
    TWinControl::Click();
    // The modal result goes to the nearest form after the base Click; zero leaves the form's
    // result alone.
    if (modalResult_ != 0)
        if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
}

void TButton::WndProc(TMessage& m) {
    if (m.Msg == CN_COMMAND) {
        // Any other command code is swallowed.
        if (HIWORD(m.WParam) == BN_CLICKED) Click();
        return;
    }
    TWinControl::WndProc(m);
}

void RegisterStandardControls() {
    // TCustomEdit is not registered; TEdit is its creatable form.
    for (const TClassInfo* c : {&TLabel::StaticClassInfo(), &TEdit::StaticClassInfo(), &TMemo::StaticClassInfo(),
                                &TButton::StaticClassInfo()})
        RegisterClassInfo(*c);
}

}  // namespace vx
