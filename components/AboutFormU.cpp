#include "components/AboutFormU.h"

#include "components/AboutBox.h"
#include "components/ShellOpen.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/VersionInfo.h"

namespace vx {

namespace {

const char kBuild[] = "Build";
const char kSysInfoFailed[] = "Could not execute system information!";

// Puts the screen's cursor back to the controls' own when it goes.
class TScreenCursor {
public:
    explicit TScreenCursor(TCursor cursor) { Screen->SetCursor(cursor); }
    ~TScreenCursor() { Screen->SetCursor(crDefault); }
    TScreenCursor(const TScreenCursor&) = delete;
    TScreenCursor& operator=(const TScreenCursor&) = delete;
};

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
    // The description holds the templates; both get the application's name.
    SetCaption(Format(Caption(), box.AppName()));
    lblAppName()->SetCaption(Format(lblAppName()->Caption(), box.AppName()));
    lblCopyright()->SetCaption(box.Copyright());
    lblWarning()->SetCaption(box.Warning());
    lblUrl()->SetCaption(box.Url());
    lblUrl()->SetHint(box.Url());
    // Form descriptions cannot name cursors, so the link's is set here.
    lblUrl()->SetCursor(crHandPoint);
    FitPicture(box);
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
    if (ShellOpen("MSInfo32.EXE", SW_SHOWNORMAL) <= 32)
        MessageBoxW(Handle(), AnsiToWide(kSysInfoFailed).c_str(), L"Error", MB_OK | MB_ICONERROR);
}

// Nothing is reported when the address cannot be opened.
void TAboutWnd::lblUrlClick(TObject*) {
    TScreenCursor hourglass(crHourGlass);
    ShellOpen(lblUrl()->Hint(), SW_SHOWMAXIMIZED);
}

}  // namespace vx
