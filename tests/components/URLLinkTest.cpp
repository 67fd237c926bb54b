// The hyperlink label's setter rules: what the label shows, its hint, and
// what a click opens.
#include "components/URLLink.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

// The rules with the label's text and hint recorded instead of shown.
class RecordingLink : public TURLLink {
public:
    // Each test starts from ltHTTP, so setting ltHTTP again is no change of type.
    RecordingLink() { InitLinkType(ltHTTP); }

    using TURLLink::LockCaption;
    using TURLLink::SetHandlerAvailable;

    String Caption;
    String Hint;
    int CaptionsShown = 0;
    int HandlerChecks = 0;

protected:
    // Records the shown text and counts each showing, so a test can tell a caption left alone from
    // one shown again with the same text.
    void ShowLinkCaption(const String& text) override {
        Caption = text;
        ++CaptionsShown;
    }
    void ShowLinkHint(const String& hint) override { Hint = hint; }
    // Only counted: the tests look at when a handler check happens, not at its outcome.
    void CheckHandler() override { ++HandlerChecks; }
};

TEST(URLLinkTest, TheAddressLosesOnlyAnHttpOrMailtoPrefix) {
    struct Case {
        const char* Value;
        const char* URL;
        TLinkType Type;
        const char* Target;
    } cases[] = {
        {"www.meridon.dk", "www.meridon.dk", ltHTTP, "http://www.meridon.dk"},
        {"http://www.meridon.dk", "www.meridon.dk", ltHTTP, "http://www.meridon.dk"},
        {"HTTP://www.meridon.dk", "www.meridon.dk", ltHTTP, "http://www.meridon.dk"},
        {"kurt@meridon.dk", "kurt@meridon.dk", ltMailTo, "mailto:kurt@meridon.dk"},
        {"MailTo:kurt@meridon.dk", "kurt@meridon.dk", ltMailTo, "mailto:kurt@meridon.dk"},
        // Other schemes stay in the address, and the link opens as it stands.
        {"https://www.meridon.dk", "https://www.meridon.dk", ltHTTP, "https://www.meridon.dk"},
        {"ftp://files.meridon.dk", "ftp://files.meridon.dk", ltHTTP, "ftp://files.meridon.dk"},
        {"http:/", "http:/", ltHTTP, "http://http:/"},
    };
    // A fresh link per case, since an address and its type carry over from one SetURL to the next.
    for (const Case& c : cases) {
        RecordingLink link;
        link.SetURL(c.Value);
        EXPECT_EQ(link.URL(), c.URL) << c.Value;
        EXPECT_EQ(link.LinkType(), c.Type) << c.Value;
        EXPECT_EQ(link.LinkTarget(), c.Target) << c.Value;
        EXPECT_EQ(link.Caption, c.URL) << c.Value;
        EXPECT_EQ(link.HandlerChecks, 0) << "an address never checks the handler: " << c.Value;
    }
}

// Setting the address the link already holds shows nothing again, so a caption changed meanwhile
// is kept.
TEST(URLLinkTest, TheSameAddressAgainChangesNothing) {
    RecordingLink link;
    link.SetURL("www.meridon.dk");
    link.Caption = "shown elsewhere";
    link.SetURL("www.meridon.dk");
    EXPECT_EQ(link.Caption, "shown elsewhere");
    EXPECT_EQ(link.CaptionsShown, 1);
}

TEST(URLLinkTest, ALockedCaptionStaysWhileTheTargetFollowsTheAddress) {
    RecordingLink link;
    link.SetURL("www.meridon.dk");
    // From here the caption is frozen while the displayed address and the target still track each
    // new address.
    link.LockCaption();
    link.SetURL("www.example.dk");
    EXPECT_EQ(link.Caption, "www.meridon.dk");
    EXPECT_EQ(link.DisplayURL(), "www.example.dk");
    EXPECT_EQ(link.LinkTarget(), "http://www.example.dk");
}

TEST(URLLinkTest, ThePrefixIsShownOnRequestExceptForNoLinkType) {
    RecordingLink link;
    link.SetURL("www.meridon.dk");
    link.SetShowPrefix(true);
    EXPECT_EQ(link.Caption, "http://www.meridon.dk");
    EXPECT_EQ(link.DisplayURL(), "http://www.meridon.dk");

    // With the prefix shown, ltNone leaves caption and displayed address as they were; only
    // turning the prefix off then shows the bare address.
    link.SetLinkType(ltNone);  // with the prefix shown, nothing changes at all
    EXPECT_EQ(link.Caption, "http://www.meridon.dk");
    EXPECT_EQ(link.DisplayURL(), "http://www.meridon.dk");
    link.SetShowPrefix(false);
    EXPECT_EQ(link.Caption, "www.meridon.dk");
}

TEST(URLLinkTest, TheHintFollowsTheShownAddressWhileURLAsHintIsOn) {
    RecordingLink link;
    link.SetURLAsHint(true);
    link.SetURL("www.meridon.dk");
    EXPECT_EQ(link.Hint, "www.meridon.dk");
    link.SetShowPrefix(true);
    EXPECT_EQ(link.Hint, "http://www.meridon.dk");
    // Turning URLAsHint off empties the hint, and later addresses leave it empty.
    link.SetURLAsHint(false);
    EXPECT_EQ(link.Hint, "");
    link.SetURL("www.example.dk");
    EXPECT_EQ(link.Hint, "");
}

TEST(URLLinkTest, OnlyANewLinkTypeChecksTheHandler) {
    RecordingLink link;
    // ltHTTP is already the type from the constructor, so there is no check; each of the two real
    // changes that follow checks once.
    link.SetLinkType(ltHTTP);
    EXPECT_EQ(link.HandlerChecks, 0);
    link.SetLinkType(ltMailTo);
    link.SetLinkType(ltFTP);
    EXPECT_EQ(link.HandlerChecks, 2);
    link.SetURL("kurt@meridon.dk");  // the address sets the type without a check
    EXPECT_EQ(link.LinkType(), ltMailTo);
    EXPECT_EQ(link.HandlerChecks, 2);
}

// The main window shows every record's homepage in one label: a mail
// address of one record must not make the next record's web address a mail
// link, and a type chosen outright is not undone by an address.
TEST(URLLinkTest, TheLinkTypeFollowsEachAddress) {
    struct Case {
        const char* Name;
        TLinkType Chosen;  // set outright after the first address; ltNone: not set
        std::vector<const char*> Values;
        TLinkType Type;
        const char* Target;
    } cases[] = {
        {"mail, then web", ltNone, {"kurt@meridon.dk", "www.meridon.dk"}, ltHTTP, "http://www.meridon.dk"},
        {"mail, mail, web", ltNone, {"kurt@meridon.dk", "mailto:ole@meridon.dk", "www.meridon.dk"}, ltHTTP,
         "http://www.meridon.dk"},
        {"web, mail, web again", ltNone, {"www.meridon.dk", "kurt@meridon.dk", "meridon.dk"}, ltHTTP,
         "http://meridon.dk"},
        {"mail, then an empty field", ltNone, {"kurt@meridon.dk", ""}, ltHTTP, "http://"},
        {"web, then mail", ltNone, {"www.meridon.dk", "kurt@meridon.dk"}, ltMailTo, "mailto:kurt@meridon.dk"},
        {"ftp chosen, mail, then a host", ltFTP, {"files.meridon.dk", "kurt@meridon.dk", "files.meridon.dk"}, ltFTP,
         "ftp://files.meridon.dk"},
        {"mail chosen outright stays", ltMailTo, {"www.meridon.dk", "kurt@meridon.dk", "meridon.dk"}, ltMailTo,
         "mailto:meridon.dk"},
        {"mail chosen while a mail address shows", ltMailTo, {"kurt@meridon.dk", "www.meridon.dk"}, ltMailTo,
         "mailto:www.meridon.dk"},
        {"chosen while a mail address shows", ltNews, {"kurt@meridon.dk", "dk.edb"}, ltNews, "news:dk.edb"},
    };
    // Chosen is applied once, right after the first address; later addresses then decide the type
    // unless a type was chosen outright, which holds even when it equals the mail type the address
    // had already given.
    for (const Case& c : cases) {
        RecordingLink link;
        for (std::size_t i = 0; i < c.Values.size(); ++i) {
            link.SetURL(c.Values[i]);
            if (i == 0 && c.Chosen != ltNone) link.SetLinkType(c.Chosen);
        }
        EXPECT_EQ(link.LinkType(), c.Type) << c.Name;
        EXPECT_EQ(link.LinkTarget(), c.Target) << c.Name;
    }
}

// Active opens without a handler, Passive does not open even with one, Auto opens only when a
// handler is available, and ltNone does not open even as Active with a handler.
TEST(URLLinkTest, AClickOpensByLabelTypeAndHandler) {
    struct Case {
        TLinkType Type;
        TLabelType Label;
        bool Handler;
        bool Opens;
    } cases[] = {
        {ltHTTP, TLabelType::Active, false, true},   {ltHTTP, TLabelType::Passive, true, false},
        {ltHTTP, TLabelType::Auto, true, true},      {ltHTTP, TLabelType::Auto, false, false},
        {ltNone, TLabelType::Active, true, false},   {ltMailTo, TLabelType::Auto, true, true},
    };
    for (const Case& c : cases) {
        RecordingLink link;
        link.SetLinkType(c.Type);
        // SetHandlerAvailable is the protected setter the subclass exposes, so the handler's
        // presence is fixed without a real check.
        link.SetHandlerAvailable(c.Handler);
        EXPECT_EQ(link.ClickOpens(c.Label), c.Opens)
            << LinkTypeInfo.Names[c.Type] << " " << LabelTypeInfo.Names[int(c.Label)] << " " << c.Handler;
    }
}

}  // namespace
}  // namespace vx
