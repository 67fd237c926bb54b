/*
 * Holds the about window's texts and picture and opens that window on demand. The texts start from
 * the Default functions. The class info publishes them, so a form description and the localizer
 * can set them, and Execute builds a TAboutWnd from the box each time.
 */
#include "components/AboutBox.h"

#include "components/AboutFormU.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Picture.h"

#include <memory>

namespace vx {

using namespace literals;

// The maker's own texts, in Danish as the program's forms are; the main
// window's localizer translates caption, rights notice and warning.
String DefaultAboutCaption() { return "Om %s ®"_cp; }
String DefaultCopyright() { return "Copyright © Meridon. Alle rettigheder forbeholdes."_cp; }
String DefaultAboutUrl() { return "http://www.meridon.dk"; }
String DefaultWarning() {
    return "Advarsel: Dette program er beskyttet af lov om ophavsret og internationale aftaler. "
           "Uautoriseret kopiering eller distribution af programmet eller dele af det kan medføre "
           "civilretligt og strafferetligt ansvar."_cp;
}

// Picture is published as an object, the texts as plain properties with their getters and setters.
const TClassInfo& TAboutBox::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TAboutBox>("TAboutBox", TComponent::StaticClassInfo())
                                       .Property("AppName", &TAboutBox::AppName, &TAboutBox::SetAppName)
                                       .Property("Caption", &TAboutBox::Caption, &TAboutBox::SetCaption)
                                       .Property("Copyright", &TAboutBox::Copyright, &TAboutBox::SetCopyright)
                                       .Object("Picture", &TAboutBox::Picture, &TAboutBox::SetPicture)
                                       .Property("Url", &TAboutBox::Url, &TAboutBox::SetUrl)
                                       .Property("Warning", &TAboutBox::Warning, &TAboutBox::SetWarning)
                                       .Creatable()
                                       .Build();
    return info;
}

TAboutBox::TAboutBox(TComponent* owner)
    : TComponent(owner),
      caption_(DefaultAboutCaption()),
      copyright_(DefaultCopyright()),
      picture_(std::make_unique<TPicture>()),
      url_(DefaultAboutUrl()),
      warning_(DefaultWarning()) {}

TAboutBox::~TAboutBox() { Destroying(); }

// Assign copies into the box's own picture, so the caller keeps the one it passed.
void TAboutBox::SetPicture(TPicture* value) { picture_->Assign(value); }

void TAboutBox::Execute() {
    // A fresh window for each call reads the box's values as they stand now; the unique_ptr frees
    // it once ShowModal returns.
    const auto window = std::make_unique<TAboutWnd>(this);
    window->ShowModal();
}

// Both classes are registered, the window's as well as the component's.
void RegisterAboutBox() {
    RegisterClassInfo(TAboutBox::StaticClassInfo());
    RegisterClassInfo(TAboutWnd::StaticClassInfo());
}

}  // namespace vx
