// TAboutWnd: the about window of a TAboutBox, made anew for each showing.
// Its controls come from its form description (AboutFormU.dfm, compiled
// in as the resource TABOUTWND by ComponentResources.rc); the constructor
// fills them from the box, fits the window to the box's picture and the
// controls to their texts, and centres it on the form that opens it.
//
//   TAboutWnd     the dialog form
//   VersionText   "6.1 (Build: 0.0)" from the running program's version block
#pragma once

#include "framework/win32/ExtCtrls.h"
#include "framework/win32/Forms.h"

namespace vx {

class TAboutBox;

// Empty when the program has no readable version block.
String VersionText();

class TAboutWnd : public TForm {
    VX_CLASS(TAboutWnd, TForm)

    // Reads the description (running FormCreate), then shows B's content.
    explicit TAboutWnd(TAboutBox* box);

    TBevel* bvlOuter() const { return Child<TBevel>("bvlOuter"); }
    TImage* imgApp() const { return Child<TImage>("imgApp"); }
    TLabel* lblAppName() const { return Child<TLabel>("lblAppName"); }
    TLabel* lblVersionInfo() const { return Child<TLabel>("lblVersionInfo"); }
    TLabel* lblVersion() const { return Child<TLabel>("lblVersion"); }
    TLabel* lblCopyright() const { return Child<TLabel>("lblCopyright"); }
    TLabel* lblUrl() const { return Child<TLabel>("lblUrl"); }
    TLabel* lblWarning() const { return Child<TLabel>("lblWarning"); }
    TButton* btnSysInfo() const { return Child<TButton>("btnSysInfo"); }
    TButton* btnOk() const { return Child<TButton>("btnOk"); }

    void FormCreate(TObject* sender);
    // Starts the system information tool; tells the user when it cannot.
    void btnSysInfoClick(TObject* sender);
    // Opens the web address shown in the label's hint.
    void lblUrlClick(TObject* sender);

private:
    // Raises EComponentError when the description lacks the control.
    template <class T>
    T* Child(const char* name) const {
        if (T* child = dynamic_cast<T*>(FindComponent(name))) return child;
        throw EComponentError(String("The about window has no ") + name);
    }
    void ShowBox(const TAboutBox& box);
    void FitPicture(const TAboutBox& box);
    void CenterOnOpener(const TAboutBox& box);
};

}  // namespace vx
