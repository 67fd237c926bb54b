#include "components/AboutFormU.h"

#include "components/AboutBox.h"
#include "components/ShellOpen.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/ScopeGuard.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/GdiObjects.h"
#include "framework/win32/VersionInfo.h"

#include <algorithm>

namespace vx {

namespace {

const char kBuild[] = "Build";
const char kSysInfoFailed[] = "Could not execute system information!";
constexpr int kLabelGap = 4;      // between "Version:" and the version
constexpr int kButtonMargin = 8;  // each side of a button's caption

// The template with the application's name for "%s"; a template that does
// not fit (a translation with a stray "%d") is shown as it stands.
String FillTemplate(const String& pattern, const String& appName) {
    try {
        return Format(pattern, appName);
    } catch (const EConvertError&) {
        return pattern;
    }
}

// A button at least as wide as its caption and a margin each side; it
// grows to the left, keeping the right edge it is anchored to.
void FitToCaption(TButton& button) {
    const std::wstring text = AnsiToWide(button.Caption());
    RECT r{0, 0, 0, 0};
    {
        TWindowDC dc(nullptr);
        TSelectObject font(dc, button.Font()->Handle());
        DrawTextW(dc, text.c_str(), int(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
    }
    const int needed = int(r.right) + 2 * kButtonMargin;
    if (needed > button.Width())
        button.SetBounds(button.Left() + button.Width() - needed, button.Top(), needed, button.Height());
}

}  // namespace

String VersionText() {
    const std::optional<TFileVersion> v = ReadFileVersion();
    if (!v) return String();
    return Format("%d.%d (%s: %d.%d)", v->Major, v->Minor, kBuild, v->Release, v->Build);
}

const TClassInfo& TAboutWnd::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TAboutWnd>("TAboutWnd", TForm::StaticClassInfo())
                                       .Method("FormCreate", &TAboutWnd::FormCreate)
                                       .Method("btnSysInfoClick", &TAboutWnd::btnSysInfoClick)
                                       .Method("lblUrlClick", &TAboutWnd::lblUrlClick)
                                       .Build();
    return info;
}

TAboutWnd::TAboutWnd(TAboutBox* box) : TForm(box) {
    InitializeForm();
    ShowBox(*box);
}

void TAboutWnd::ShowBox(const TAboutBox& box) {
    // The box holds the caption's template (it follows the language), the
    // description the title's; both get the application's name.
    SetCaption(FillTemplate(box.Caption(), box.AppName()));
    lblAppName()->SetCaption(FillTemplate(lblAppName()->Caption(), box.AppName()));
    lblCopyright()->SetCaption(box.Copyright());
    lblWarning()->SetCaption(box.Warning());
    lblUrl()->SetCaption(box.Url());
    lblUrl()->SetHint(box.Url());
    // Form descriptions cannot name cursors, so the link's is set here.
    lblUrl()->SetCursor(crHandPoint);
    FitPicture(box);
    // The version follows its label at the label's measured width, whatever
    // the font makes of "Version:".
    lblVersion()->SetLeft(lblVersionInfo()->Left() + lblVersionInfo()->Width() + kLabelGap);
    FitToCaption(*btnSysInfo());
    CenterOnOpener(box);
}

// The window exists before it is shown (the picture's fitting needs it), so
// the form's own placement, which happens as its window is made, never
// applies: it is centred here on the form that opens it (the box's owner,
// else the active window), inside the work area of that form's monitor.
void TAboutWnd::CenterOnOpener(const TAboutBox& box) {
    auto* form = dynamic_cast<TCustomForm*>(box.Owner());
    HWND opener = form && form->HandleAllocated() && IsWindowVisible(form->Handle()) ? form->Handle()
                                                                                      : GetActiveWindow();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(opener, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    if (opener && !IsIconic(opener)) GetWindowRect(opener, &around);
    const int width = Width(), height = Height();
    const int left = (around.left + around.right - width) / 2, top = (around.top + around.bottom - height) / 2;
    SetBounds(std::clamp(left, int(work.left), std::max(int(work.left), int(work.right) - width)),
              std::clamp(top, int(work.top), std::max(int(work.top), int(work.bottom) - height)), width, height);
}

// The window grows or shrinks with the picture's width, and grows with a
// picture taller than the image's place; the controls anchored to the right
// and bottom edges follow, which needs the window to exist.
void TAboutWnd::FitPicture(const TAboutBox& box) {
    TImage* image = imgApp();
    int designWidth = image->Width(), designHeight = image->Height();
    if (box.Picture()->Graphic()) {
        image->Picture()->Assign(box.Picture());
        image->SetWidth(box.Picture()->Width());
        if (box.Picture()->Height() > image->Height()) image->SetHeight(box.Picture()->Height());
    } else {
        image->SetBounds(image->Left(), image->Top(), 0, 0);
        designWidth = designHeight = 0;
        bvlOuter()->Hide();
    }
    HandleNeeded();
    SetClientWidth(ClientWidth() + image->Width() - designWidth);
    SetClientHeight(ClientHeight() + image->Height() - designHeight);
    bvlOuter()->SetWidth(image->Width() + 2);
}

void TAboutWnd::FormCreate(TObject*) {
    const String version = VersionText();
    lblVersion()->SetCaption(version);
    lblVersionInfo()->SetVisible(!version.empty());
}

void TAboutWnd::btnSysInfoClick(TObject*) {
    if (ShellOpen("MSInfo32.EXE", SW_SHOWNORMAL) <= 32) ShowMessageBox(kSysInfoFailed, MB_OK | MB_ICONERROR);
}

// Nothing is reported when the address cannot be opened.
void TAboutWnd::lblUrlClick(TObject*) {
    Screen->SetCursor(crHourGlass);
    const auto controlsCursors = ScopeExit([] { Screen->SetCursor(crDefault); });
    ShellOpen(lblUrl()->Hint(), SW_SHOWMAXIMIZED);
}

}  // namespace vx
