/*
 * Builds a TSkinElements from a skin blob. LoadSkin has a TSkinReader decode the archive, then a
 * TSkinLoader reads the first entry whose name contains ".ini" and fills the elements in a fixed
 * order. The colours come before the buttons and single elements because their state colours fall
 * back on the ButtonText colour. The frame counts come last because they overwrite counts on
 * elements that already exist and measure the check and radio images. Images that hold no pixels
 * are dropped and reported once through OnMessage. A damaged image still raises an exception.
 */
#include "WinSkinData.h"

#include "ImgUtil.h"
#include "SkinRead.h"
#include "WinSkinIni.h"
#include "framework/portable/BmpImage.h"
#include "framework/portable/PixelOps.h"
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"

#include <algorithm>

namespace vx {

namespace {

constexpr TSkinColour clWindowText = SkinSystemColour(8);
constexpr TSkinColour clWhite = 0xFFFFFF;

// Each component is cut to 8 bits, with red in the lowest byte: Rgb(255, 0, 128) gives 0x8000FF.
TSkinColour Rgb(int red, int green, int blue) { return TSkinColour((red & 255) | (green & 255) << 8 | (blue & 255) << 16); }

// rfind from position 0 can only match at the very start.
bool StartsWith(const String& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Takes up to three runs of digits, each reduced modulo 256, separated by any other characters.
// For example, "12,300,7" gives (12, 44, 7). A final run that is not followed by a separator
// counts only as the third component, so "10 20" gives (10, 0, 0) and "1,2,3,4" drops the 4.
TSkinColour ParseColourTriple(const String& text, TSkinColour fallback) {
    if (text.empty()) return fallback;
    int parts[3] = {0, 0, 0};
    int found = 0;
    int run = -1;  // the digits read since the last other character, modulo 256
    for (const char c : Trim(text)) {
        if (c >= '0' && c <= '9') {
            run = ((run < 0 ? 0 : run) * 10 + (c - '0')) % 256;
            continue;
        }
        // Further runs have no component to go to and are left out.
        if (run >= 0 && found < 3) parts[found++] = run;
        run = -1;
    }
    if (run >= 0 && found == 2) parts[found++] = run;
    return Rgb(parts[0], parts[1], parts[2]);
}

TRawImage LoadSkinBitmap(const TSkinReader& reader, const String& value) {
    const String fileName = ExtractFileName(value);
    const size_t dot = value.rfind('.');
    // The extension test starts at the last dot and is case-sensitive, so "a.BMP" and "a.bmp.x"
    // both give an empty image. The entry lookup itself ignores case.
    if (fileName.empty() || dot == String::npos || value.compare(dot, String::npos, ".bmp") != 0) return {};
    TMemoryStream entry;
    reader.ExtractEntry(fileName, entry);
    // A missing entry leaves the stream empty, so it counts as no image rather than an error.
    if (entry.Size() == 0) return {};
    // The bitmap's own complaint says what is wrong, not where: the entry is named.
    try {
        return DecodeBmp(entry.Memory(), size_t(entry.Size()));
    } catch (const EEmptyBitmap& e) {
        throw EEmptyBitmap(Format("its image \"%s\": %s", fileName, e.Message()));
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic(Format("its image \"%s\": %s", fileName, e.Message()));
    }
}

TSkinElements::TSkinElements() {
    BorderLeft.Name = "Left";
    BorderRight.Name = "Right";
    BorderTop.Name = "Top";
    BorderBottom.Name = "Bottom";
    Title.Name = "Title";
    Buttons.Name = "Buttons";
}

// One load: the archive, its INI, and the order in which the elements are read.
class TSkinLoader {
public:
    // Without an INI entry the text stays empty, so every later read returns its fallback.
    TSkinLoader(TSkinElements& skin, const TSkinReader& reader) : skin_(skin), reader_(reader) {
        TMemoryStream text;
        String name;
        reader.ExtractEntryContaining(".ini", text, name);
        ini_.LoadFromStream(&text);
    }

    void Run() {
        skin_.SkinName = ini_.ReadString("TitlebarSkin", "SkinName", "");
        ReadBorder(skin_.BorderLeft, false);
        ReadBorder(skin_.BorderRight, false);
        ReadBorder(skin_.BorderTop, true);
        ReadBorder(skin_.BorderBottom, true);
        ReadColours();
        ReadSysButtons();
        ReadButtons();
        ReadTitle();
        ReadSingleElements();
        ApplyFrameCounts();
    }

private:
    String Text(const String& section, const String& key) const { return ini_.ReadString(section, key, ""); }
    int Int(const String& section, const String& key, int fallback) const {
        return ini_.ReadInteger(section, key, fallback);
    }
    TSkinColour Colour(const String& section, const String& key, TSkinColour fallback) const {
        return ParseColourTriple(Text(section, key), fallback);
    }
    // An image without pixels is left out like a missing one, so the rest of
    // the skin still shows; Run's caller is told which images went.
    TRawImage Bitmap(const String& section, const String& key) {
        try {
            return LoadSkinBitmap(reader_, Text(section, key));
        } catch (const EEmptyBitmap&) {
            // The file name is read again from the INI because the exception carries only a
            // message. Duplicate names are recorded once.
            const String name = ExtractFileName(Text(section, key));
            if (std::find(emptyImages_.begin(), emptyImages_.end(), name) == emptyImages_.end())
                emptyImages_.push_back(name);
            return {};
        }
    }

    void ReadBorder(TDataSkinBorder& border, bool horizontal) {
        const String& name = border.Name;
        border.Image = Bitmap("Personality", name);
        const int top = Int("Personality", name + "TopHeight", 0);
        const int bottom = Int("Personality", name + "BotHeight", 0);
        // The top and bottom strips keep their corner sizes as left and right margins.
        border.LeftWidth = horizontal ? top : 0;
        border.RightWidth = horizontal ? bottom : 0;
        border.TopHeight = horizontal ? 0 : top;
        border.BottomHeight = horizontal ? 0 : bottom;
        border.FrameCount = Int("Personality", name + "Frame", 1);
        border.Tile = Int("Personality", name + "Stretch", 1);
        border.Trans = Int("Personality", name + "Trans", 1);
    }

    void ReadColours() {
        struct Key {
            const char* name;
            TSkinColour fallback;  // scMenubar falls back on the ButtonFace colour instead
        };
        static const Key keys[SkinColourCount] = {
            {"WindowText", clWindowText},           {"ButtonFace", SkinSystemColour(15)},
            {"Scrollbar", SkinSystemColour(0)},     {"HilightText", SkinSystemColour(14)},
            {"Hilight", SkinSystemColour(13)},      {"Menubar", 0},
            {"Menu", SkinSystemColour(4)},          {"MenuText", SkinSystemColour(7)},
            {"ButtonText", SkinSystemColour(18)},   {"ButtonHilight", SkinSystemColour(20)},
            {"Buttonlight", SkinSystemColour(20)},  {"ButtonShadow", SkinSystemColour(16)},
            {"ButtonDkShadow", SkinSystemColour(21)}, {"MenuBarText", SkinSystemColour(7)},
            {"TitleTextActive", SkinSystemColour(9)}, {"TitleTextNoActive", SkinSystemColour(19)},
        };
        for (int k = 0; k < SkinColourCount; ++k) {
            // scMenubar takes whatever ButtonFace value SkinColours holds at that moment in the
            // loop.
            const TSkinColour fallback = k == scMenubar ? skin_.SkinColours[scButtonFace] : keys[k].fallback;
            skin_.SkinColours[k] = Colour("Colours", keys[k].name, fallback);
        }
        TStringList sections;
        ini_.ListSections(sections);
        skin_.ExtraColours.clear();
        for (int i = 0; i < sections.Count(); ++i) {
            const String upper = UpperCase(sections[i]);
            // Each "Colour…" section other than COLOURS adds one colour, in the order the sections
            // are listed. A missing color key yields the window-text fallback.
            if (StartsWith(upper, "COLOUR") && upper != "COLOURS")
                skin_.ExtraColours.push_back(Colour(sections[i], "color", clWindowText));
        }
        // Ten custom colours, keys Color0 to Color9, each white when absent.
        for (int i = 0; i < 10; ++i) skin_.CustomColors[size_t(i)] = Colour("Customcolors", "Color" + IntToStr(i), clWhite);
    }

    bool IsCaptionButton(const String& section) const {
        const String upper = UpperCase(section);
        if (!StartsWith(upper, "BUTTON") || upper == "BUTTON" || upper == "BUTTONS" || upper == "BUTTON.RADIO" ||
            upper == "BUTTON.CHECKBOX")
            return false;
        // Hidden buttons stay out unless they say they are visible as 0.
        return !(Int(section, "Action", 0) == -1 && Int(section, "Visibility", -1) != 0);
    }

    void ReadSysButtons() {
        TStringList sections;
        ini_.ListSections(sections);
        skin_.SysButtons.clear();
        for (int i = 0; i < sections.Count(); ++i) {
            const String& section = sections[i];
            if (!IsCaptionButton(section)) continue;
            TDataSkinSysButton& button = skin_.SysButtons.emplace_back();
            button.Name = UpperCase(section);
            button.Action = Int(section, "Action", 0);
            button.Align = Int(section, "Align", 0);
            button.XCoord = Int(section, "Xcoord", 0);
            button.YCoord = Int(section, "Ycoord", 0);
            button.Visibility = Int(section, "Visibility", 0);
            // Buttons with Action -1 default Visibility1 to -1, all others to 0.
            button.Visibility1 = Int(section, "Visibility1", button.Action == -1 ? -1 : 0);
            button.CombineOp = Int(section, "CombineOp", -1);
            button.FrameCount = Int(section, "frame", 0);
            button.Image = Bitmap(section, "ButtonImage");
            // A frame key of 0 or a missing one means the count is guessed from the image. A 54×18
            // strip has a ratio of 3.0 and gets 3 frames, while a 108×18 strip keeps 6.
            if (button.FrameCount == 0) {
                button.FrameCount = 6;
                // Three frames (normal, pressed, hot) for a strip at most 3.8 frames wide.
                if (!button.Image.Empty() && double(button.Image.Width) / button.Image.Height <= 3.8)
                    button.FrameCount = 3;
                if (button.Action < 0) button.FrameCount = 6;
            }
            // The system menu and help buttons are drawn by the engine, not from the skin.
            if (button.Action == 3 || button.Action == 11) button.Image = {};
        }
        // The MDI buttons are appended after the caption buttons, whether or not the INI has an
        // MDICONTROLS section.
        ReadMdiButtons();
    }

    void ReadMdiButtons() {
        const TRawImage strip = Bitmap("MDICONTROLS", "Image");
        // The strip is taken as 12 equal columns, 4 per button. A 120-pixel strip gives w = 10, so
        // the buttons (actions 7, 8 and 9) take columns 0–39, 40–79 and 80–119 at XCoord 42, 28
        // and 14.
        const int w = strip.Width / 12;
        for (int k = 0; k < 3; ++k) {
            TDataSkinSysButton& button = skin_.SysButtons.emplace_back();
            button.Action = 7 + k;
            button.Align = button.Visibility = button.Visibility1 = 100;
            button.FrameCount = 4;
            // Without a strip the three buttons are still added, with no image and their XCoord
            // left at its default.
            if (strip.Empty()) continue;
            button.Image = CopyColumns(strip, 4 * w * k, 4 * w);
            button.XCoord = (w + 4) * (3 - k);
        }
    }

    void ReadButtons() {
        TDataSkinButton& b = skin_.Buttons;
        const String s = "Buttons";
        b.LeftWidth = Int(s, "LeftWidth", 0);
        b.RightWidth = Int(s, "RightWidth", 0);
        b.TopHeight = Int(s, "TopHeight", 0);
        b.BottomHeight = Int(s, "BottomHeight", 0);
        b.Trans = Int(s, "Trans", 0);
        b.Image = Bitmap(s, "Bitmap");
        b.Tile = Int(s, "Tile", 0);
        b.CheckImage = Bitmap(s, "CheckButton");
        b.RadioImage = Bitmap(s, "RadioButton");
        b.RadioFrameCount = Int(s, "RadioButtonFrame", 0);
        b.CheckFrameCount = Int(s, "CheckButtonFrame", 0);
        // The flags record whether the key was present, because ReadStateColours fills a missing
        // second colour with the ButtonText colour and presence can no longer be told from the
        // value.
        b.HasNormalColour2 = !Text(s, "NormalColour2").empty();
        b.HasMouseOverColour2 = !Text(s, "MouseOverColour2").empty();
        b.HasPressedColour2 = !Text(s, "PressedColour2").empty();
        ReadStateColours(b, s);
    }

    void ReadStateColours(TDataSkinObject& element, const String& section) {
        const TSkinColour text = skin_.SkinColours[scButtonText];
        // The first colour of each state is a plain integer, -1 when absent. The second is a
        // parsed triple that falls back on ButtonText.
        element.NormalColour = Int(section, "NormalColour", -1);
        element.MouseOverColour = Int(section, "MouseOverColour", -1);
        element.PressedColour = Int(section, "PressedColour", -1);
        element.NormalColour2 = Colour(section, "NormalColour2", text);
        element.MouseOverColour2 = Colour(section, "MouseOverColour2", text);
        element.PressedColour2 = Colour(section, "PressedColour2", text);
    }

    TSkinColour TextColour(const String& prefix) const {
        const int r = Int("Personality", prefix + "R", -1);
        const int g = Int("Personality", prefix + "G", -1);
        const int b = Int("Personality", prefix + "B", -1);
        // All three components are needed. Any one missing gives SkinNoTextColour, and values
        // above 255 are cut by Rgb, so R=300 reads as 44.
        return r >= 0 && g >= 0 && b >= 0 ? Rgb(r, g, b) : SkinNoTextColour;
    }

    void ReadTitle() {
        TDataSkinTitle& t = skin_.Title;
        const String s = "Personality";
        t.Image = Bitmap(s, "TextBack");
        t.LeftWidth = Int(s, "TextShift", 0);
        t.TopHeight = Int(s, "TextShiftVert", 0);
        t.RightWidth = Int(s, "TextRightClip", 0);
        t.BottomHeight = 0;
        t.TextAlignment = Int(s, "TextAlignment", 0);
        t.TextBackground = Int(s, "Textbackground", 0);
        t.FontHeight = Int("Fonts", "FontHeight", 14);
        t.TextBackLeft = Int(s, "TXTBackleft", 0);
        t.TextBackRight = Int(s, "TXTBackRight", 0);
        t.ActiveTextColour = TextColour("ActiveText");
        t.InactiveTextColour = TextColour("InActiveText");
    }

    // ---- single elements ----------------------------------------------------------

    // The element of a section with the given image key, or nullptr when that image is missing.
    template <class T>
    std::unique_ptr<T> Element(const String& section, const String& imageKey) {
        TRawImage image = Bitmap(section, imageKey);
        // A missing or pixel-less image makes the whole element absent, and none of its section's
        // other keys are read.
        if (image.Empty()) return nullptr;
        auto element = std::make_unique<T>();
        element->Name = section;
        element->Image = std::move(image);
        return element;
    }

    void ReadMargins(TDataSkinObject& e, const String& section) const {
        e.LeftWidth = Int(section, "LeftWidth", 0);
        e.RightWidth = Int(section, "RightWidth", 0);
        e.TopHeight = Int(section, "TopHeight", 0);
        e.BottomHeight = Int(section, "BottomHeight", 0);
        e.Trans = Int(section, "Trans", 0);
        e.Tile = Int(section, "Tile", 0);
    }

    template <class T = TDataSkinObject>
    std::unique_ptr<T> Plain(const String& section, bool withStyle = true) {
        std::unique_ptr<T> e = Element<T>(section, "Image");
        if (!e) return e;
        if (withStyle) e->Style = Int(section, "Style", 0);
        ReadMargins(*e, section);
        ReadStateColours(*e, section);
        // Tile values above 1 are turned into 0, so a Plain element keeps only 0, 1 or a negative
        // value.
        if (e->Tile > 1) e->Tile = 0;
        return e;
    }

    std::unique_ptr<TDataSkinBorder> TwoImage(const String& section, const String& secondKey) {
        // Two-image elements read no Style.
        std::unique_ptr<TDataSkinBorder> e = Plain<TDataSkinBorder>(section, false);
        if (e) e->Image2 = Bitmap(section, secondKey);
        return e;
    }

    std::unique_ptr<TDataSkinBoxLabel> BoxLabel(const String& section) {
        std::unique_ptr<TDataSkinBoxLabel> e = Plain<TDataSkinBoxLabel>(section);
        if (!e) return e;
        e->BackgroundAlignment = Int(section, "BackgroundAlignment", 0);
        e->BackgroundLeftShift = Int(section, "BackgroundLeftShift", 0);
        e->BackgroundRightShift = Int(section, "BackgroundRightShift", 0);
        return e;
    }

    std::unique_ptr<TDataSkinBorder> Progress() {
        // Progress reads its main image under "Bitmap" and its second under "Chunk". It takes no
        // state colours, and its Tile is not clamped the way Plain clamps it.
        std::unique_ptr<TDataSkinBorder> e = Element<TDataSkinBorder>("Progress", "Bitmap");
        if (!e) return e;
        e->Image2 = Bitmap("Progress", "Chunk");
        e->Style = Int("Progress", "Style", 0);
        ReadMargins(*e, "Progress");
        return e;
    }

    std::unique_ptr<TDataSkinObject> MenuBar() {
        std::unique_ptr<TDataSkinObject> e = Element<TDataSkinObject>("Personality", "menuBar");
        if (!e) return e;
        e->Tile = Int("Personality", "TileMenu", 0);
        // Both menu margins default to 1 rather than 0.
        e->LeftWidth = Int("Personality", "TileLeftMenu", 1);
        e->RightWidth = Int("Personality", "TileRightMenu", 1);
        return e;
    }

    void ReadSingleElements() {
        TSkinElements& s = skin_;
        s.Progress = Progress();
        s.MenuBar = MenuBar();
        s.GroupBoxEdge = Plain("GroupBoxEdge");
        s.GroupBox = BoxLabel("GroupBox");
        s.Toolbars = Plain("Toolbars");
        s.Tabs = TwoImage("Tabs", "Border");
        s.StatusBarEdges = Plain("StatusBarEdges");
        // No skin has this key: the second image is the first one mirrored.
        s.ComboButton = TwoImage("ComboButton", "****");
        if (s.ComboButton) {
            // The mirrored copy is made from a 24-bit conversion of the first image.
            s.ComboButton->Image2 = ConvertPixelFormat(s.ComboButton->Image, 24);
            MirrorHorizontal(s.ComboButton->Image2);
        }
        s.SunkEdge = Plain("SunkEdge");
        s.ExtraImages = Plain("ExtraImages");
        s.Headerbar = Plain("Headerbar");
        s.MenuItem = Plain("MenuItem");
        s.MenuBackground = Plain("MenuBackground");
        s.Scrollbar = Plain("Scrollbar");
        s.HorzScroll = Plain("HorzScroll");
        s.VertScroll = Plain("VertScroll");
        s.HorzScrollThumb = Plain("HorzScrollThumb");
        s.VertScrollThumb = Plain("VertScrollThumb");
        s.TrackbarThumbHorz = Plain("Trackbar.ThumbHorz");
        s.TrackbarThumbVert = Plain("Trackbar.ThumbVert");
        s.TrackbarThumbLeft = Plain("Trackbar.ThumbLeft");
        s.TrackbarThumbRight = Plain("Trackbar.ThumbRight");
        s.TrackbarThumbUp = Plain("Trackbar.ThumbUp");
        s.TrackbarThumbDown = Plain("Trackbar.ThumbDown");
        s.UpDownHorz = TwoImage("UpDown.Horz", "GlyphImage");
        s.UpDownVert = TwoImage("UpDown.Vert", "GlyphImage");
    }

    // ---- frame counts ---------------------------------------------------------------

    // Glyphs under 16 pixels high are taken as 13 pixels wide, taller ones as 16.
    static int GlyphFrames(const TRawImage& glyphs) {
        // For example, a 52×13 glyph strip gives 4 frames and a 96×16 one gives 6. No image, with
        // width 0, gives the minimum of 4.
        return std::max(glyphs.Width / (glyphs.Height < 16 ? 13 : 16), 4);
    }

    void ApplyFrameCounts() {
        TSkinElements& s = skin_;
        s.Buttons.FrameCount = 5;
        s.Title.FrameCount = 2;
        // Only the two scroll thumbs take their count from the INI, defaulting to 3. Every other
        // count is fixed.
        const std::pair<TDataSkinObject*, int> counts[] = {
            {s.Progress.get(), 2},
            {s.MenuBar.get(), 2},
            {s.GroupBoxEdge.get(), 2},
            {s.GroupBox.get(), 1},
            {s.Toolbars.get(), 5},
            {s.Tabs.get(), 5},
            {s.StatusBarEdges.get(), 3},
            {s.ComboButton.get(), 4},
            {s.SunkEdge.get(), 4},
            {s.ExtraImages.get(), 5},
            {s.Headerbar.get(), 5},
            {s.MenuItem.get(), 5},
            {s.MenuBackground.get(), 1},
            {s.Scrollbar.get(), 23},
            {s.HorzScroll.get(), 4},
            {s.VertScroll.get(), 4},
            {s.HorzScrollThumb.get(), Int("HorzScrollThumb", "FrameCount", 3)},
            {s.VertScrollThumb.get(), Int("VertScrollThumb", "FrameCount", 3)},
            {s.TrackbarThumbHorz.get(), 5},
            {s.TrackbarThumbVert.get(), 5},
            {s.TrackbarThumbLeft.get(), 5},
            {s.TrackbarThumbRight.get(), 5},
            {s.TrackbarThumbUp.get(), 5},
            {s.TrackbarThumbDown.get(), 5},
            {s.UpDownHorz.get(), 8},
            {s.UpDownVert.get(), 8},
        };
        for (const auto& [slot, frames] : counts)
            if (slot) slot->FrameCount = frames;
        // A count of 0 in the INI, or none at all, means the count is derived from the glyph
        // strip.
        if (s.Buttons.RadioFrameCount == 0) s.Buttons.RadioFrameCount = GlyphFrames(s.Buttons.RadioImage);
        if (s.Buttons.CheckFrameCount == 0) s.Buttons.CheckFrameCount = GlyphFrames(s.Buttons.CheckImage);
    }

public:
    // The message naming the images left out for holding no pixels; "" when none were.
    String EmptyImagesMessage() const {
        if (emptyImages_.empty()) return String();
        String names;
        // For the images a.bmp and b.bmp the list reads "a.bmp", "b.bmp".
        for (const String& name : emptyImages_) names += (names.empty() ? "\"" : ", \"") + name + "\"";
        return "The skin is shown without its images that hold no pixels: " + names;
    }

private:
    TSkinElements& skin_;
    const TSkinReader& reader_;
    TQuickIni ini_;
    std::vector<String> emptyImages_;
};

bool TSkinElements::LoadSkin(const uint8_t* blob, size_t length) {
    loading_ = true;
    TSkinReader reader;
    // The reader reports another archive version through the same callback and then answers false,
    // which LoadSkin passes on. Decoding and directory errors propagate as exceptions.
    reader.OnMessage = OnMessage;
    if (!reader.LoadBlob(blob, length)) return false;
    TSkinLoader loader(*this, reader);
    loader.Run();
    loading_ = false;
    // The empty-image notice comes only after the whole skin has loaded, so it never stops a load.
    if (const String message = loader.EmptyImagesMessage(); !message.empty() && OnMessage) OnMessage(message);
    return true;
}

}  // namespace vx
