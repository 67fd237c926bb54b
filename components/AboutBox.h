// TAboutBox: holds what the about window shows (application name, rights
// notice, web address, legal warning, picture) and opens that window.
//
//   TAboutBox          the component
//   DefaultAboutCaption,
//   DefaultCopyright,
//   DefaultAboutUrl,
//   DefaultWarning     the texts a new box starts with
#pragma once

#include "framework/portable/Component.h"

#include <memory>

namespace vx {

class TPicture;

String DefaultAboutCaption();
String DefaultCopyright();
String DefaultAboutUrl();
String DefaultWarning();

class TAboutBox : public TComponent {
    VX_CLASS(TAboutBox, TComponent)

    explicit TAboutBox(TComponent* owner);
    ~TAboutBox() override;

    const String& AppName() const { return appName_; }
    void SetAppName(const String& value) { appName_ = value; }
    // The window's caption, "%s" standing for AppName; published, so that a
    // form localizer translates it with the rest of its form.
    const String& Caption() const { return caption_; }
    void SetCaption(const String& value) { caption_ = value; }
    const String& Copyright() const { return copyright_; }
    void SetCopyright(const String& value) { copyright_ = value; }
    // Shown at the window's left edge; an empty picture leaves it out.
    TPicture* Picture() const { return picture_.get(); }
    // Copies value.
    void SetPicture(TPicture* value);
    const String& Url() const { return url_; }
    void SetUrl(const String& value) { url_ = value; }
    const String& Warning() const { return warning_; }
    void SetWarning(const String& value) { warning_ = value; }

    // Shows a new about window modally and frees it afterwards.
    void Execute();

private:
    String appName_;
    String caption_;
    String copyright_;
    std::unique_ptr<TPicture> picture_;
    String url_;
    String warning_;
};

void RegisterAboutBox();

}  // namespace vx
