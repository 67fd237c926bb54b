// The link a hyperlink label shows and opens: its kind, the address
// without its prefix, the text shown and the hint, kept by the label's
// rules whatever window shows them.
//
//   TLabelType   when the label looks like a link and opens it (Auto, Passive, Active)
//   TLinkType    the kind of link, each with its prefix ("http://", "mailto:" ...)
//   LinkPrefix   the prefix of a kind ("" for ltNone)
//   TURLLink     the setter rules; a label shows what they decide through
//                ShowLinkCaption and ShowLinkHint
#pragma once

#include "framework/portable/Object.h"

#include <optional>

namespace vx {

enum class TLabelType { Auto, Passive, Active };
enum TLinkType { ltFile, ltFTP, ltGopher, ltHTTP, ltMailTo, ltNews, ltTelNet, ltNone };
extern const TEnumInfo LabelTypeInfo, LinkTypeInfo;

const char* LinkPrefix(TLinkType type);

class TURLLink {
public:
    TURLLink() = default;
    virtual ~TURLLink() = default;
    TURLLink(const TURLLink&) = delete;
    TURLLink& operator=(const TURLLink&) = delete;

    TLinkType LinkType() const { return linkType_; }
    // A new type: CheckHandler, then the caption again.
    void SetLinkType(TLinkType value);
    // Without its prefix when it came with "http://" or "mailto:".
    const String& URL() const { return url_; }
    // A value with "@" anywhere makes the link an e-mail address; a later
    // value without one gives the link back the type it had before.
    void SetURL(const String& value);
    bool ShowPrefix() const { return showPrefix_; }
    void SetShowPrefix(bool value);
    bool URLAsHint() const { return urlAsHint_; }
    void SetURLAsHint(bool value);

    // The text last shown as the address (the hint's source).
    const String& DisplayURL() const { return displayURL_; }
    // Whether the system can open links of this kind, as CheckHandler found.
    bool HandlerAvailable() const { return handlerAvailable_; }
    // Set once the caption was assigned directly: the address no longer changes it.
    bool CaptionLocked() const { return captionLocked_; }
    // What a click hands to the system: the prefix and the address. An
    // address that names its own scheme ("https://...") goes as it stands,
    // since a prefix in front of it would make a link that leads nowhere.
    String LinkTarget() const;
    // A passive label never opens; an automatic one only when a handler exists.
    bool ClickOpens(TLabelType labelType) const;

protected:
    // Initial values that the setters' rules do not apply to.
    void InitLinkType(TLinkType value) { linkType_ = value; }
    void LockCaption() { captionLocked_ = true; }
    // URLAsHint off without touching the hint: it keeps the address it shows.
    void StopURLAsHint() { urlAsHint_ = false; }
    void SetHandlerAvailable(bool value) { handlerAvailable_ = value; }

    // The label's text becomes text (only while the caption is not locked).
    virtual void ShowLinkCaption(const String& text) = 0;
    virtual void ShowLinkHint(const String& hint) = 0;
    // Finds out HandlerAvailable for the link type; kinds it cannot tell keep the old value.
    virtual void CheckHandler() = 0;

    void UpdateCaption();
    void UpdateHint();

private:
    TLinkType linkType_ = ltFile;
    // The type an e-mail address replaced, while the address holds it.
    std::optional<TLinkType> typeBeforeMail_;
    String url_;
    String displayURL_;
    bool showPrefix_ = false;
    bool urlAsHint_ = false;
    bool handlerAvailable_ = false;
    bool captionLocked_ = false;
};

}  // namespace vx
