/*
 * Paints the bitmaps for a skin's standard controls and records their settings in a TSkinDraft.
 * PaintControlArt makes one TArt holding the scheme, palette and draft, and calls one member per
 * control family. Each family paints a frame per state, joins the frames side by side with
 * JoinHorizontal and stores the strip with SetBitmap under its own section. It then writes
 * margins, flags and sometimes text colours. Several families share ButtonFrame for their bodies,
 * and vertical variants are Transposed copies of horizontal ones. WriteSkinColours writes the
 * palette into the Colours and Customcolors sections.
 */
#include "ControlArt.h"

#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// The states most control images hold, in the frame order the painters use.
enum TLookState { lsNormal, lsPressed, lsDisabled, lsHot, lsDefault };

// TArt holds references only, so it must not outlive the arguments of PaintControlArt. Its members
// are const yet still write through the draft reference.
struct TArt {
    const TSkinScheme& scheme;
    const TPalette& p;
    TSkinDraft& draft;

    // The scheme's corner radius, capped for small parts: with ControlRadius 10, Radius(4) gives
    // 4; with ControlRadius 2 it gives 2.
    double Radius(double limit) const { return std::min<double>(scheme.ControlRadius, limit); }

    void Margins(const String& section, int left, int top, int right, int bottom) const {
        draft.Set(section, "LeftWidth", left);
        draft.Set(section, "TopHeight", top);
        draft.Set(section, "RightWidth", right);
        draft.Set(section, "BottomHeight", bottom);
    }
    void Flags(const String& section, int trans, int tile) const {
        draft.Set(section, "Trans", trans);
        draft.Set(section, "Tile", tile);
    }
    void TextColours(const String& section, TRgb normal, TRgb hot, TRgb pressed) const {
        draft.SetColour(section, "NormalColour2", normal);
        draft.SetColour(section, "MouseOverColour2", hot);
        draft.SetColour(section, "PressedColour2", pressed);
    }

    // A button body of the scheme's look; backdrop is what shows round its corners.
    TPaintImage ButtonFrame(int w, int h, TLookState state, TRgb backdrop, double radius, bool keyed) const {
        TPaintImage frame(w, h, backdrop);
        const TOutline outline = RoundRect(0, 0, w, h, radius);
        // Each state adjusts the base and border from the normal values. Only one branch runs,
        // since state holds one value.
        TRgb base = p.ButtonBase, border = Mix(p.Face, p.Text, 0.38);
        if (state == lsPressed) base = Darken(Mix(base, p.Accent, 0.12), 0.1), border = Mix(border, p.Accent, 0.4);
        if (state == lsDisabled) base = Mix(base, p.Face, 0.6), border = Mix(border, p.Face, 0.55);
        if (state == lsHot) base = Mix(Lighten(base, 0.2), p.Accent, 0.12), border = p.Accent;
        if (state == lsDefault) border = Mix(p.Accent, p.Text, 0.2);
        TPaint body = ButtonPaint(scheme.Look, base, 0, h);
        // A pressed Bevel button swaps in a gradient from darker to lighter, the reverse of the
        // Bevel body.
        if (state == lsPressed && scheme.Look == TButtonLook::Bevel) body = VerticalGradient(0, h, Darken(base, 0.1), Lighten(base, 0.15));
        frame.Fill(outline, body);
        frame.Fill(Stroke(outline, 1), border);
        // The default button gets a second accent ring one pixel inside the border, at 45%
        // opacity.
        if (state == lsDefault) frame.Fill(Stroke(RoundRect(1, 1, w - 1, h - 1, std::max(radius - 1, 0.0)), 1), p.Accent, 0.45);
        // Unpressed Bevel buttons get a white line at 70% on that inner ring, limited to the upper
        // half by intersecting it with a half-height box.
        if (scheme.Look == TButtonLook::Bevel && state != lsPressed)
            frame.Fill(Intersect(Stroke(RoundRect(1, 1, w - 1, h - 1, std::max(radius - 1, 0.0)), 1), Box(0, 0, w, h / 2.0)),
                       TRgb{1, 1, 1}, 0.7);
        if (keyed) frame.KeyOutside(outline);
        return frame;
    }

    std::vector<TPaintImage> Frames(std::initializer_list<TLookState> states, int w, int h, TRgb backdrop, double radius,
                                    bool keyed) const {
        // One frame per state in the order given, which becomes their order in the joined strip.
        std::vector<TPaintImage> frames;
        for (const TLookState state : states) frames.push_back(ButtonFrame(w, h, state, backdrop, radius, keyed));
        return frames;
    }

    // ---- buttons and glyphs ---------------------------------------------------------

    void PushButtons() const {
        // The margin follows the raw ControlRadius, at least 2, plus 2, while the painted corner
        // is capped at 8. Radius 3 gives 5, radius 0 gives 4, and radius 12 gives 14 around an
        // 8-pixel corner.
        const int margin = std::max(scheme.ControlRadius, 2) + 2;
        // Five 24 x 24 frames in TLookState order, keyed against the face colour.
        const auto frames = Frames({lsNormal, lsPressed, lsDisabled, lsHot, lsDefault}, 24, 24, p.Face, Radius(8), true);
        draft.SetBitmap("Buttons", "Bitmap", "push-button.bmp", JoinHorizontal(frames));
        Margins("Buttons", margin, margin, margin, margin);
        Flags("Buttons", 1, 0);
        draft.SetBitmap("Buttons", "CheckButton", "check.bmp", Glyphs(false));
        // Four frames, matching the four that Glyphs paints.
        draft.Set("Buttons", "CheckButtonFrame", 4);
        draft.SetBitmap("Buttons", "RadioButton", "radio.bmp", Glyphs(true));
        draft.Set("Buttons", "RadioButtonFrame", 4);
        TextColours("Buttons", p.Text, Darken(p.Accent, 0.35), p.Text);
    }

    // Unchecked, checked, unchecked disabled, checked disabled.
    TPaintImage Glyphs(bool radio) const {
        // Bevel schemes draw checked boxes unfilled with an accent mark. The others fill them with
        // the accent and put a white mark on top.
        const bool filled = scheme.Look != TButtonLook::Bevel;
        std::vector<TPaintImage> frames;
        for (int k = 0; k < 4; ++k) {
            // k runs unchecked, checked, then the same two disabled, so k 3 is checked and
            // disabled.
            const bool checked = k % 2 == 1, disabled = k >= 2;
            TPaintImage frame(13, 13, p.Face);
            // In the 13 x 13 frame the radio is a circle of radius 6.3 about the centre, and the
            // box is inset by 0.2.
            const TOutline outline = radio ? Circle(6.5, 6.5, 6.3) : RoundRect(0.2, 0.2, 12.8, 12.8, Radius(3));
            const TRgb accent = disabled ? Mix(p.Accent, p.Face, 0.6) : p.Accent;
            TRgb border = disabled ? Mix(p.Shadow, p.Face, 0.5) : Mix(p.Face, p.Text, 0.5);
            if (checked && filled) border = Darken(accent, 0.15);
            const TRgb fill = disabled ? Mix(p.Window, p.Face, 0.6) : p.Window;
            frame.Fill(outline, checked && filled ? VerticalGradient(0, 13, Lighten(accent, 0.15), accent)
                                                  : VerticalGradient(0, 13, Mix(fill, p.Shadow, 0.12), fill));
            frame.Fill(Stroke(outline, 1), border);
            if (checked) {
                const TRgb mark = filled ? TRgb{1, 1, 1} : accent;
                if (radio)
                    frame.Fill(Circle(6.5, 6.5, filled ? 2.4 : 3.0), mark);
                else
                    DrawGlyph(frame, TGlyph::Check, 6.5, 6.3, 8.5, mark);
            }
            frame.KeyOutside(outline);
            frames.push_back(frame);
        }
        return JoinHorizontal(frames);
    }

    // ---- menus --------------------------------------------------------------------------

    void Menus() const {
        const int w = 24, h = 20;
        std::vector<TPaintImage> frames;
        // Of the five frames, 0 and 2 stay plain magenta, 1 is the separator, and 3 and 4 are
        // highlighted bodies, 4 the lighter.
        for (int k = 0; k < 5; ++k) {
            TPaintImage frame(w, h, Magenta);
            if (k == 1) {
                // The separator: a groove low in the frame, so short items keep it.
                frame.FillRect(0, 13, w, 1, Mix(p.Menu, p.Shadow, 0.7));
                frame.FillRect(0, 14, w, 1, p.Window);
            } else if (k >= 3) {
                const TOutline outline = RoundRect(1, 1, w - 1, h - 1, Radius(4));
                frame.FillRect(0, 0, w, h, p.Menu);
                const TRgb base = k == 3 ? p.Accent : Lighten(p.Accent, 0.2);
                // Flat schemes use a solid accent. The other looks shade it with ButtonPaint
                // between rows 1 and h - 1, the outline's own extent.
                frame.Fill(outline, scheme.Look == TButtonLook::Flat ? Solid(base) : ButtonPaint(scheme.Look, base, 1, h - 1));
                frame.Fill(Stroke(outline, 1), Darken(base, 0.2), 0.6);
                frame.KeyOutside(outline);
            }
            frames.push_back(frame);
        }
        draft.SetBitmap("MenuItem", "Image", "menu-item.bmp", JoinHorizontal(frames));
        Margins("MenuItem", 4, 3, 4, 3);
        Flags("MenuItem", 1, 0);

        // The popup border, with a tinted column for the item glyphs.
        const int gutter = 26;
        TPaintImage back(48, 32, p.Menu);
        // The tinted column covers x 3 to 24, closed by a one-pixel line at x 25. The left margin
        // equals the gutter width.
        back.FillRect(3, 0, gutter - 3, 32, Mix(p.Menu, p.Face, 0.7));
        back.FillRect(gutter - 1, 0, 1, 32, Mix(p.Menu, p.Shadow, 0.35));
        back.Fill(Stroke(Box(0, 0, 48, 32), 1), Mix(p.Shadow, p.Accent, 0.25));
        draft.SetBitmap("MenuBackground", "Image", "menu-back.bmp", back);
        Margins("MenuBackground", gutter, 3, 3, 3);
        Flags("MenuBackground", 0, 0);
    }

    // ---- scroll bars ------------------------------------------------------------------

    // One arrow button of the scroll bar, drawn on magenta so the track colour shows round it.
    TPaintImage Arrow(TGlyph glyph, TLookState state) const {
        const int s = 16;
        TPaintImage frame = ButtonFrame(s, s, state == lsDisabled ? lsDisabled : state, p.ScrollTrack, Radius(4), false);
        // A Flat normal arrow has no button body, just the bare track square under the glyph.
        if (scheme.Look == TButtonLook::Flat && state == lsNormal) {
            frame = TPaintImage(s, s, p.ScrollTrack);
        }
        const TRgb colour = state == lsDisabled ? p.Shadow : state == lsHot ? p.Accent : Mix(p.Text, p.Face, 0.25);
        // A pressed arrow shifts its glyph half a pixel right and down.
        DrawGlyph(frame, glyph, s / 2.0 + (state == lsPressed ? 0.5 : 0), s / 2.0 + (state == lsPressed ? 0.5 : 0), 7,
                  colour);
        frame.KeyOutside(RoundRect(0, 0, s, s, Radius(4)));
        return frame;
    }

    void ScrollBars() const {
        std::vector<TPaintImage> frames;
        // Sixteen arrow frames, four per glyph in the order normal, pressed, hot, disabled, which
        // differs from the TLookState order.
        for (const TGlyph glyph : {TGlyph::ArrowLeft, TGlyph::ArrowRight, TGlyph::ArrowUp, TGlyph::ArrowDown})
            for (const TLookState state : {lsNormal, lsPressed, lsHot, lsDisabled}) frames.push_back(Arrow(glyph, state));
        // Frames 17 to 23: the size box and spare track squares.
        for (int k = 16; k < 23; ++k) {
            TPaintImage frame(16, 16, p.ScrollTrack);
            if (k == 16) frame.FillRect(0, 0, 16, 16, p.Face);
            frames.push_back(frame);
        }
        draft.SetBitmap("Scrollbar", "Image", "scroll-arrows.bmp", JoinHorizontal(frames));
        Flags("Scrollbar", 1, 0);

        std::vector<TPaintImage> tracks;
        for (int k = 0; k < 4; ++k) {
            // Four track frames, the second darker. Each gets a subtle gradient and a one-pixel
            // shadow line along its top.
            const TRgb base = k == 1 ? Mix(p.ScrollTrack, p.Shadow, 0.3) : p.ScrollTrack;
            TPaintImage track(16, 16, base);
            track.Fill(Box(0, 0, 16, 16), VerticalGradient(0, 16, Darken(base, 0.06), Lighten(base, 0.08)));
            track.FillRect(0, 0, 16, 1, Mix(base, p.Shadow, 0.5));
            tracks.push_back(track);
        }
        std::vector<TPaintImage> vertical;
        // Vertical tracks are the horizontal frames transposed, so the top line becomes a left
        // line.
        for (const TPaintImage& track : tracks) vertical.push_back(Transposed(track));
        draft.SetBitmap("HorzScroll", "Image", "scroll-track-h.bmp", JoinHorizontal(tracks));
        Margins("HorzScroll", 2, 2, 2, 2);
        Flags("HorzScroll", 0, 0);
        draft.SetBitmap("VertScroll", "Image", "scroll-track-v.bmp", JoinHorizontal(vertical));
        Margins("VertScroll", 2, 2, 2, 2);
        Flags("VertScroll", 0, 0);

        std::vector<TPaintImage> thumbs, verticalThumbs;
        // Three thumb states. Each 32 x 16 thumb has a rounded body and three one-pixel grip lines
        // at x 12, 15 and 18.
        for (const TLookState state : {lsNormal, lsPressed, lsHot}) {
            TPaintImage thumb(32, 16, Magenta);
            const TOutline outline = RoundRect(0.5, 2, 31.5, 14, Radius(6));
            const TRgb base = state == lsPressed ? p.Accent : state == lsHot ? Mix(p.Accent, p.ButtonBase, 0.45)
                                                                             : Mix(p.Shadow, p.ButtonBase, 0.35);
            thumb.FillRect(0, 0, 32, 16, p.ScrollTrack);
            thumb.Fill(outline, ButtonPaint(scheme.Look, base, 2, 14));
            thumb.Fill(Stroke(outline, 1), Darken(base, 0.25));
            for (int i = -1; i <= 1; ++i) thumb.FillRect(15 + 3 * i, 5, 1, 6, Lighten(base, 0.45));
            thumb.KeyOutside(outline);
            thumbs.push_back(thumb);
            verticalThumbs.push_back(Transposed(thumb));
        }
        // Vertical thumbs are transposed, so their margins are swapped and side goes to top and
        // bottom. With ControlRadius 6, side is 8.
        const int side = std::max(scheme.ControlRadius, 3) + 2;
        draft.SetBitmap("HorzScrollThumb", "Image", "scroll-thumb-h.bmp", JoinHorizontal(thumbs));
        Margins("HorzScrollThumb", side, 3, side, 3);
        Flags("HorzScrollThumb", 1, 0);
        draft.Set("HorzScrollThumb", "FrameCount", 3);
        draft.SetBitmap("VertScrollThumb", "Image", "scroll-thumb-v.bmp", JoinHorizontal(verticalThumbs));
        Margins("VertScrollThumb", 3, side, 3, side);
        Flags("VertScrollThumb", 1, 0);
        draft.Set("VertScrollThumb", "FrameCount", 3);
    }

    // ---- combo box, edges, tabs ---------------------------------------------------------

    void ComboBox() const {
        // Four 18 x 20 frames on the window colour, unkeyed.
        const auto frames = Frames({lsNormal, lsPressed, lsDisabled, lsHot}, 18, 20, p.Window, Radius(3), false);
        draft.SetBitmap("ComboButton", "Image", "combo-button.bmp", JoinHorizontal(frames));
        Margins("ComboButton", 3, 3, 3, 3);
        Flags("ComboButton", 0, 0);

        std::vector<TPaintImage> edges;
        for (const TLookState state : {lsNormal, lsPressed, lsDisabled, lsHot}) {
            TPaintImage edge(12, 12, state == lsDisabled ? Mix(p.Window, p.Face, 0.6) : p.Window);
            // Hot and pressed edges take the accent border, disabled ones the shadow.
            const TRgb border = state == lsHot || state == lsPressed ? p.Accent : state == lsDisabled ? p.Shadow
                                                                                                      : Mix(p.Shadow, p.Text, 0.2);
            edge.Fill(Stroke(Box(0, 0, 12, 12), 1), border);
            // A shadow line along row 1, just inside the top border.
            edge.Fill(Box(1, 1, 11, 2), Mix(p.Window, p.Shadow, 0.35));
            edges.push_back(edge);
        }
        draft.SetBitmap("SunkEdge", "Image", "sunk-edge.bmp", JoinHorizontal(edges));
        Margins("SunkEdge", 2, 2, 2, 2);
        Flags("SunkEdge", 0, 0);

        // Frames 1 to 4: the combo arrow by state; 5: the size grip.
        std::vector<TPaintImage> extras;
        // Arrow colours follow ComboButton's order: normal, pressed, disabled, hot.
        const TRgb arrows[] = {p.Text, p.Text, p.Shadow, p.Accent};
        for (const TRgb colour : arrows) {
            TPaintImage extra(12, 12, Magenta);
            DrawGlyph(extra, TGlyph::ArrowDown, 6, 6.5, 8, colour);
            extras.push_back(extra);
        }
        TPaintImage grip(12, 12, Magenta);
        // Row i of the grip has i + 1 dots, six in all, filling the lower-right triangle. Each dot
        // is a 2 x 2 shadow square drawn over a hilight square one pixel down and right. i = 0
        // puts the corner dot at (9, 9); i = 2 puts dots at (9, 3), (6, 6) and (3, 9).
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j <= i; ++j) {
                grip.FillRect(9 - 3 * j + 1, 9 - 3 * (i - j) + 1, 2, 2, p.Hilight);
                grip.FillRect(9 - 3 * j, 9 - 3 * (i - j), 2, 2, p.Shadow);
            }
        extras.push_back(grip);
        draft.SetBitmap("ExtraImages", "Image", "extra-glyphs.bmp", JoinHorizontal(extras));
        Flags("ExtraImages", 1, 0);
    }

    void Tabs() const {
        const int w = 28, h = 24;
        const double r = Radius(6);
        std::vector<TPaintImage> frames;
        for (const TLookState state : {lsNormal, lsHot, lsDisabled, lsPressed, lsDefault}) {
            // In this painter only lsHot is the front tab: it starts higher, is lighter and gets a
            // 3-pixel accent band on top.
            const bool front = state == lsHot;
            TPaintImage frame(w, h, p.Face);
            // The outline runs 4 pixels past the frame's bottom, so its lower edge falls outside
            // and the tab stays open there.
            const TOutline outline = RoundRect(0.5, front ? 0.5 : 2.5, w - 0.5, h + 4, r + 0.5, 0);
            const TRgb base = front ? p.Light : state == lsDisabled ? p.Face : Mix(p.Face, p.Shadow, 0.18);
            frame.Fill(outline, VerticalGradient(0, h, Lighten(base, 0.25), base));
            frame.Fill(Stroke(outline, 1), Mix(p.Shadow, p.Text, 0.1));
            if (front) frame.Fill(Intersect(outline, Box(0, 0, w, 3)), p.Accent);
            frames.push_back(frame);
        }
        draft.SetBitmap("Tabs", "Image", "tabs.bmp", JoinHorizontal(frames));
        // With r = 6 the sides and top get 9 pixels, the bottom only 3.
        Margins("Tabs", int(r) + 3, int(r) + 3, int(r) + 3, 3);
        Flags("Tabs", 0, 0);
        TextColours("Tabs", Mix(p.Text, p.Face, 0.2), p.Text, p.Text);

        TPaintImage border(16, 16, p.Light);
        border.Fill(Stroke(Box(0, 0, 16, 16), 1), Mix(p.Shadow, p.Text, 0.1));
        // A second ring one pixel inside, in the hilight colour at 80%.
        border.Fill(Stroke(Box(1, 1, 15, 15), 1), p.Hilight, 0.8);
        draft.SetBitmap("Tabs", "Border", "tab-page.bmp", border);
    }

    // ---- progress, group box, bars ----------------------------------------------------

    void Progress() const {
        const int w = 24, h = 14;
        // The radius may reach half the height, 7, but no more.
        const double r = std::min<double>(scheme.ControlRadius, h / 2.0);
        const TOutline outline = RoundRect(0.5, 0.5, w - 0.5, h - 0.5, r);
        TPaintImage track(w, h, p.Face);
        track.Fill(outline, VerticalGradient(0, h, Mix(p.Window, p.Shadow, 0.3), p.Window));
        track.Fill(Stroke(outline, 1), Mix(p.Shadow, p.Text, 0.15));
        track.KeyOutside(outline);
        TPaintImage fill(w, h, p.Face);
        // The fill is Glossy unless the scheme is Flat.
        fill.Fill(outline, ButtonPaint(scheme.Look == TButtonLook::Flat ? TButtonLook::Flat : TButtonLook::Glossy, p.Accent, 0, h));
        fill.Fill(Stroke(outline, 1), Darken(p.Accent, 0.3));
        fill.KeyOutside(outline);
        // A chunk is 9 x 10, its background taken from the track's pixel at (12, 2) inside the
        // track outline. The shaded part covers 7 columns, leaving a 2-pixel gap.
        TPaintImage chunk(9, h - 4, track.At(w / 2, 2));
        chunk.Fill(Box(0, 0, 7, h - 4), ButtonPaint(TButtonLook::Glossy, p.Accent, 0, h - 4));
        // With chunks the bitmap is the track alone; otherwise it is track and fill side by side.
        // Style records which.
        draft.SetBitmap("Progress", "Bitmap", "progress.bmp", scheme.ProgressChunks ? track : JoinHorizontal({track, fill}));
        draft.SetBitmap("Progress", "Chunk", "progress-chunk.bmp", chunk);
        draft.Set("Progress", "Style", scheme.ProgressChunks ? 1 : 0);
        Margins("Progress", int(r) + 2, 2, int(r) + 2, 2);
        Flags("Progress", 1, 0);
    }

    void GroupBox() const {
        std::vector<TPaintImage> edges;
        for (const bool enabled : {true, false}) {
            TPaintImage edge(16, 16, p.Face);
            const TOutline outline = RoundRect(0.5, 0.5, 15.5, 15.5, Radius(5));
            edge.Fill(Stroke(outline, 1), enabled ? Mix(p.Shadow, p.Accent, 0.2) : Mix(p.Shadow, p.Face, 0.4));
            // A hilight ring offset one pixel down and right. It reaches past the 16-pixel frame,
            // so only its top and left sides show.
            edge.Fill(Stroke(RoundRect(1.5, 1.5, 16.5, 16.5, Radius(5)), 1), p.Hilight, 0.6);
            edges.push_back(edge);
        }
        draft.SetBitmap("GroupBoxEdge", "Image", "group-edge.bmp", JoinHorizontal(edges));
        Margins("GroupBoxEdge", 6, 6, 6, 6);
        Flags("GroupBoxEdge", 0, 0);

        TPaintImage label(24, 18, p.Face);
        // Radius(7.5) is half the band's 15-pixel height, so the band can end in full
        // half-circles.
        const TOutline band = RoundRect(0.5, 1.5, 23.5, 16.5, Radius(7.5));
        label.Fill(band, Mix(p.Face, p.Accent, 0.14));
        label.Fill(Stroke(band, 1), Mix(p.Face, p.Accent, 0.35));
        draft.SetBitmap("GroupBox", "Image", "group-label.bmp", label);
        Margins("GroupBox", 8, 0, 8, 0);
        Flags("GroupBox", 0, 0);
        TextColours("GroupBox", Darken(p.Accent, 0.3), Darken(p.Accent, 0.3), Darken(p.Accent, 0.3));
    }

    void ToolBar() const {
        std::vector<TPaintImage> frames;
        for (const TLookState state : {lsNormal, lsPressed, lsDisabled, lsHot, lsDefault}) {
            // Normal and disabled toolbar frames are plain gradient squares. Only pressed, hot and
            // default get a button body.
            if (state == lsNormal || state == lsDisabled) {
                TPaintImage frame(24, 24, p.Face);
                frame.Fill(Box(0, 0, 24, 24), VerticalGradient(0, 24, Lighten(p.Face, 0.3), p.Face));
                frames.push_back(frame);
            } else {
                frames.push_back(ButtonFrame(24, 24, state, p.Face, Radius(4), false));
            }
        }
        draft.SetBitmap("Toolbars", "Image", "tool-bar.bmp", JoinHorizontal(frames));
        Margins("Toolbars", 4, 4, 4, 4);
        Flags("Toolbars", 0, 0);
    }

    void StatusBar() const {
        std::vector<TPaintImage> frames;
        // Frame 0 is dark top-left and light bottom-right, frame 1 the reverse, and frame 2 plain
        // face.
        for (int k = 0; k < 3; ++k) {
            TPaintImage frame(16, 18, p.Face);
            if (k < 2) {
                const TRgb dark = Mix(p.Shadow, p.Face, 0.2), light = p.Hilight;
                frame.FillRect(0, 0, 16, 1, k == 0 ? dark : light);
                frame.FillRect(0, 0, 1, 18, k == 0 ? dark : light);
                frame.FillRect(0, 17, 16, 1, k == 0 ? light : dark);
                frame.FillRect(15, 0, 1, 18, k == 0 ? light : dark);
            }
            frames.push_back(frame);
        }
        draft.SetBitmap("StatusBarEdges", "Image", "status-bar.bmp", JoinHorizontal(frames));
        Margins("StatusBarEdges", 2, 2, 2, 2);
        Flags("StatusBarEdges", 0, 0);
        TextColours("StatusBarEdges", p.Text, p.Text, p.Text);
    }

    void Header() const {
        std::vector<TPaintImage> frames;
        // Frames run normal, pressed, hot, disabled, default. Hot adds an accent line at row 18,
        // just above the bottom line.
        for (const TLookState state : {lsNormal, lsPressed, lsHot, lsDisabled, lsDefault}) {
            const TRgb base = state == lsPressed ? Mix(p.Face, p.Shadow, 0.3) : state == lsHot ? Mix(p.Light, p.Accent, 0.12) : p.Light;
            TPaintImage frame(24, 20, base);
            frame.Fill(Box(0, 0, 24, 20), VerticalGradient(0, 20, Lighten(base, 0.4), base));
            frame.FillRect(0, 19, 24, 1, Mix(p.Shadow, p.Face, 0.2));
            frame.FillRect(23, 3, 1, 14, Mix(p.Shadow, p.Face, 0.3));
            if (state == lsHot) frame.FillRect(0, 18, 24, 1, p.Accent);
            frames.push_back(frame);
        }
        draft.SetBitmap("Headerbar", "Image", "header.bmp", JoinHorizontal(frames));
        Margins("Headerbar", 3, 2, 3, 3);
        Flags("Headerbar", 0, 0);
        TextColours("Headerbar", p.Text, p.Text, p.Text);
    }

    // ---- track bar and up-down --------------------------------------------------------

    // A thumb standing upright, 11 x 20; pointing 1 ends it in a point at the bottom.
    TPaintImage Thumb(TLookState state, bool pointing) const {
        const int w = 11, h = 20;
        TPaintImage frame(w, h, p.Face);
        // The pointing outline is a convex pentagon: straight sides down to 6 pixels above the
        // bottom, then a point at (5.5, 19.5).
        const TOutline outline = pointing ? Polygon({{0.5, 0.5}, {w - 0.5, 0.5}, {w - 0.5, h - 6.0}, {w / 2.0, h - 0.5}, {0.5, h - 6.0}})
                                        : RoundRect(0.5, 0.5, w - 0.5, h - 0.5, Radius(4));
        const TRgb base = state == lsPressed ? p.Accent : state == lsHot ? Mix(p.Accent, p.ButtonBase, 0.4)
                          : state == lsDisabled ? Mix(p.ButtonBase, p.Face, 0.6) : Mix(p.ButtonBase, p.Accent, 0.25);
        frame.Fill(outline, ButtonPaint(scheme.Look, base, 0, h));
        frame.Fill(Stroke(outline, 1), Darken(base, 0.35));
        frame.KeyOutside(outline);
        return frame;
    }

    void TrackBar() const {
        struct Kind {
            const char* section;
            const char* file;
            bool pointing, flip, turn;
        };
        // Six thumb sections come from one painter. flip mirrors the rows so the point faces up,
        // turn transposes so the point faces right, and both together make it face left, since
        // flip runs before turn.
        const Kind kinds[] = {
            {"Trackbar.ThumbHorz", "track-thumb-h.bmp", false, false, false},
            {"Trackbar.ThumbVert", "track-thumb-v.bmp", false, false, true},
            {"Trackbar.ThumbDown", "track-thumb-down.bmp", true, false, false},
            {"Trackbar.ThumbUp", "track-thumb-up.bmp", true, true, false},
            {"Trackbar.ThumbRight", "track-thumb-right.bmp", true, false, true},
            {"Trackbar.ThumbLeft", "track-thumb-left.bmp", true, true, true},
        };
        for (const Kind& kind : kinds) {
            std::vector<TPaintImage> frames;
            for (const TLookState state : {lsNormal, lsPressed, lsDisabled, lsHot, lsDefault}) {
                TPaintImage thumb = Thumb(state, kind.pointing);
                if (kind.flip) thumb = FlipRows(thumb);
                frames.push_back(kind.turn ? Transposed(thumb) : thumb);
            }
            draft.SetBitmap(kind.section, "Image", kind.file, JoinHorizontal(frames));
            Flags(kind.section, 1, 0);
        }
    }

    static TPaintImage FlipRows(const TPaintImage& image) {
        TPaintImage result(image.Width(), image.Height(), Magenta);
        // Row y goes to row Height - 1 - y: in a 20-row thumb, row 0 lands at 19.
        for (int y = 0; y < image.Height(); ++y) result.Paste(image.Crop(0, y, image.Width(), 1), 0, image.Height() - 1 - y);
        return result;
    }

    void UpDown() const {
        const int w = 16, h = 11;
        std::vector<TPaintImage> bodies, glyphs;
        for (const bool up : {true, false})
            for (const TLookState state : {lsNormal, lsPressed, lsDisabled, lsHot}) {
                // Each half is a button frame 4 rows taller, cropped so one end is cut away. The
                // up half keeps the top 11 rows and the down half the bottom 11, so the halves
                // meet on a straight edge.
                TPaintImage body = ButtonFrame(w, h + 4, state, p.Face, Radius(3), false).Crop(0, up ? 0 : 4, w, h);
                // The keying outline matches that crop: the down half's shape is moved up by the
                // same 4 pixels.
                const TOutline outline = up ? RoundRect(0, 0, w, h + 4, Radius(3), 0) : RoundRect(0, -4, w, h, 0, Radius(3));
                body.KeyOutside(outline);
                bodies.push_back(body);
                TPaintImage glyph(w, h, Magenta);
                const TRgb colour = state == lsDisabled ? p.Shadow : state == lsHot ? p.Accent : p.Text;
                DrawGlyph(glyph, up ? TGlyph::ArrowUp : TGlyph::ArrowDown, w / 2.0, h / 2.0, 6, colour);
                glyphs.push_back(glyph);
            }
        std::vector<TPaintImage> turnedBodies, turnedGlyphs;
        // Horizontal up-down images are the vertical ones transposed, frame for frame.
        for (size_t i = 0; i < bodies.size(); ++i) {
            turnedBodies.push_back(Transposed(bodies[i]));
            turnedGlyphs.push_back(Transposed(glyphs[i]));
        }
        draft.SetBitmap("UpDown.Vert", "Image", "updown-v.bmp", JoinHorizontal(bodies));
        draft.SetBitmap("UpDown.Vert", "GlyphImage", "updown-v-glyphs.bmp", JoinHorizontal(glyphs));
        Flags("UpDown.Vert", 1, 0);
        draft.SetBitmap("UpDown.Horz", "Image", "updown-h.bmp", JoinHorizontal(turnedBodies));
        draft.SetBitmap("UpDown.Horz", "GlyphImage", "updown-h-glyphs.bmp", JoinHorizontal(turnedGlyphs));
        Flags("UpDown.Horz", 1, 0);
    }
};

}  // namespace

void PaintControlArt(const TSkinScheme& scheme, const TPalette& palette, TSkinDraft& draft) {
    // Each call writes its own sections; no two families write the same one.
    const TArt art{scheme, palette, draft};
    art.PushButtons();
    art.Menus();
    art.ScrollBars();
    art.ComboBox();
    art.Tabs();
    art.Progress();
    art.GroupBox();
    art.ToolBar();
    art.StatusBar();
    art.Header();
    art.TrackBar();
    art.UpDown();
}

void WriteSkinColours(const TSkinScheme& scheme, const TPalette& p, TSkinDraft& draft) {
    // Sixteen named colours go to the Colours section, keys spelled as they stand here.
    const std::pair<const char*, TRgb> colours[] = {
        {"WindowText", p.Text},       {"ButtonFace", p.Face},         {"Scrollbar", p.ScrollTrack},
        {"HilightText", p.AccentText}, {"Hilight", p.Accent},          {"Menubar", p.MenuBar},
        {"Menu", p.Menu},             {"MenuText", p.Text},           {"ButtonText", p.Text},
        {"ButtonHilight", p.Hilight}, {"Buttonlight", p.Light},       {"ButtonShadow", p.Shadow},
        {"ButtonDkShadow", p.DkShadow}, {"MenuBarText", p.Text},      {"TitleTextActive", scheme.CaptionText},
        {"TitleTextNoActive", p.InactiveText},
    };
    for (const auto& [key, colour] : colours) draft.SetColour("Colours", key, colour);
    const TRgb custom[] = {scheme.CaptionTop, scheme.CaptionBottom, scheme.Frame, scheme.Face, scheme.Accent,
                           p.Light,           p.Shadow,             p.Menu,       p.Window,    scheme.Text};
    // Ten more colours, mixing the scheme's base colours with derived ones, go to Customcolors as
    // Color0 to Color9. The loop bound matches the array's ten entries.
    for (int i = 0; i < 10; ++i) draft.SetColour("Customcolors", "Color" + IntToStr(i), custom[i]);
}

}  // namespace vx
