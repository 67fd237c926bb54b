#include "components/URLLink.h"

#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <cctype>

namespace vx {

const TEnumInfo LabelTypeInfo{"TLabelType", {"Auto", "Passive", "Active"}};
const TEnumInfo LinkTypeInfo{"TLinkType",
                             {"ltFile", "ltFTP", "ltGopher", "ltHTTP", "ltMailTo", "ltNews", "ltTelNet", "ltNone"}};

const char* LinkPrefix(TLinkType type) {
    static const char* const prefixes[] = {"file://", "ftp://", "gopher://", "http://", "mailto:", "news:", "telnet:"};
    return type >= ltFile && type < ltNone ? prefixes[type] : "";
}

void TURLLink::SetLinkType(TLinkType value) {
    // A type chosen outright stays, whatever addresses come after; so does
    // ltMailTo chosen while an e-mail address holds it.
    typeBeforeMail_.reset();
    if (value == linkType_) return;
    linkType_ = value;
    CheckHandler();
    UpdateCaption();
}

// Only these two prefixes are taken off; an address with any other scheme
// keeps it, and a click still puts the link type's prefix in front.
//
// The link type follows each value: the main window shows every record's
// homepage in the same label, so one record's e-mail address must not turn
// the next record's web address into a mail link. Neither switch checks the
// handler: the type given back is the one the handler was last checked for.
void TURLLink::SetURL(const String& value) {
    if (value == url_) return;
    if (value.find('@') != String::npos) {
        if (linkType_ != ltMailTo) typeBeforeMail_ = linkType_;
        linkType_ = ltMailTo;
    } else if (typeBeforeMail_) {
        linkType_ = *typeBeforeMail_;
        typeBeforeMail_.reset();
    }
    const String head = LowerCase(value.substr(0, 7));
    url_ = head == "mailto:" || head == "http://" ? value.substr(7) : value;
    UpdateCaption();
}

void TURLLink::SetShowPrefix(bool value) {
    showPrefix_ = value;
    UpdateCaption();
}

void TURLLink::SetURLAsHint(bool value) {
    if (value == urlAsHint_) return;
    urlAsHint_ = value;
    UpdateHint();
}

namespace {

bool NamesItsScheme(const String& address) {
    const std::size_t end = address.find("://");
    if (end == String::npos || end == 0) return false;
    return std::all_of(address.begin(), address.begin() + std::ptrdiff_t(end), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

String TURLLink::LinkTarget() const { return NamesItsScheme(url_) ? url_ : LinkPrefix(linkType_) + url_; }

bool TURLLink::ClickOpens(TLabelType labelType) const {
    if (linkType_ == ltNone) return false;
    return labelType == TLabelType::Active || (labelType == TLabelType::Auto && handlerAvailable_);
}

void TURLLink::UpdateCaption() {
    String shown = url_;
    if (showPrefix_) {
        if (linkType_ == ltNone) return;
        shown = LinkPrefix(linkType_) + url_;
    }
    if (!captionLocked_) ShowLinkCaption(shown);
    displayURL_ = shown;
    UpdateHint();
}

void TURLLink::UpdateHint() { ShowLinkHint(urlAsHint_ ? displayURL_ : String()); }

}  // namespace vx
