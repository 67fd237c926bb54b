/*
 * Paints a skin's window frame art and records each piece with its INI keys in the draft.
 * PaintFrameArt sizes one sample window from FrameMetrics, and TWindowDraft renders it whole in
 * its active and inactive states. The four border strips are cut from that render, and the title
 * band, caption buttons and icon button take its caption gradient, offset to their own vertical
 * position. The MDI buttons, menu bar and caption text colours come from the palette alone. Each
 * painter only adds bitmaps and keys to the shared TSkinDraft.
 */
#include "FrameArt.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// Section that holds every window-wide key, shared by the borders, title band, text layout and
// menu bar.
constexpr const char* kPersonality = "Personality";

// A whole window, frame and caption, from which the four border strips are cut.
struct TWindowDraft {
    // Held by reference, so the scheme and palette must outlive the window draft; PaintFrameArt
    // keeps both alive for the whole paint.
    const TSkinScheme& scheme;
    const TPalette& palette;
    TFrameMetrics m;
    int width, height;
    // Bottom corners are half as round as the top ones, e.g. CornerRadius 8 gives 4.
    int bottomRadius() const { return scheme.CornerRadius / 2; }

    // The gradient runs from row 1 to CaptionHeight - 1, so pieces painted elsewhere can sample it
    // at any y to match the caption behind them.
    TPaint CaptionPaint(bool active) const {
        return VerticalGradient(1, m.CaptionHeight - 1, active ? palette.CaptionTop : palette.InactiveTop,
                                active ? palette.CaptionBottom : palette.InactiveBottom);
    }

    // Layers, bottom to top: edge colour, the frame inside a one-pixel rim, the caption gradient,
    // an optional gloss, highlight and shadow lines, and the client face; then everything outside
    // the rounded outline is keyed out.
    TPaintImage Paint(bool active) const {
        const int r = scheme.CornerRadius, rb = bottomRadius();
        const int ch = m.CaptionHeight, fw = m.FrameWidth, fb = m.FrameBottom;
        const TRgb frame = active ? palette.Frame : palette.InactiveFrame;
        TPaintImage image(width, height, palette.Edge);
        const TOutline outline = RoundRect(0, 0, width, height, r, rb);
        // Radii shrink by one for the one-pixel inset and are clamped at zero so a square scheme
        // stays valid.
        const TOutline inner = RoundRect(1, 1, width - 1, height - 1, std::max(r - 1, 0), std::max(rb - 1, 0));
        image.Fill(inner, frame);
        const TOutline caption = Intersect(inner, Box(0, 0, width, ch));
        image.Fill(caption, CaptionPaint(active));
        if (scheme.Look == TButtonLook::Glossy)
            image.Fill(Intersect(inner, Box(0, 0, width, ch * 0.48)), TRgb{1, 1, 1}, active ? 0.16 : 0.1);
        // A light rim just inside the outline gives the caption its edge.
        image.Fill(Intersect(Stroke(inner, 1), Box(0, 0, width, ch)), TRgb{1, 1, 1}, 0.22);
        // A darker line on the caption's last row separates caption from border.
        image.Fill(Box(1, ch - 1, width - 1, ch), Darken(active ? palette.CaptionBottom : palette.InactiveBottom, 0.25));
        // Bevel lines need at least four pixels of border to fit between the outer rim and the
        // client separator.
        if (scheme.Look == TButtonLook::Bevel && fw >= 4) {
            image.Fill(Intersect(Stroke(inner, 1), Box(0, ch, width, height)), Lighten(frame, 0.35));
            image.Fill(Stroke(Box(fw - 2, ch - 1, width - fw + 2, height - fb + 2), 1), Darken(frame, 0.2));
        }
        // The line that parts the border from the client area.
        image.Fill(Stroke(Box(fw - 1, ch - 1, width - fw + 1, height - fb + 1), 1), Darken(frame, 0.3));
        // The client area is filled last so it covers any frame lines that crossed into it.
        image.FillRect(fw, ch, width - 2 * fw, height - ch - fb, palette.Face);
        image.KeyOutside(outline);
        return image;
    }
};

// Each border strip holds both states side by side (left and right) or stacked (top and bottom),
// and its margins mark the ends that must not stretch.
void PaintBorders(const TWindowDraft& window, TSkinDraft& draft) {
    const TFrameMetrics& m = window.m;
    const TPaintImage active = window.Paint(true), inactive = window.Paint(false);
    const int w = window.width, h = window.height;
    // The side margin must clear the bottom curve, e.g. FrameBottom 4 and CornerRadius 10 give
    // max(4, 5 + 1) = 6.
    const int sideBottom = std::max(m.FrameBottom, window.bottomRadius() + 1);
    // The top strip starts after the left border, so only the part of the corner beyond FrameWidth
    // stays fixed, plus 2: radius 10 and width 4 give 8.
    const int topCorner = std::max(window.scheme.CornerRadius - m.FrameWidth, 0) + 2;
    const int bottomCorner = std::max(window.bottomRadius() - m.FrameWidth, 0) + 2;
    struct Strip {
        const char* name;
        const char* file;
        int x, y, width, height;
        bool stacked;
        int topMargin, bottomMargin;
    };
    const Strip strips[] = {
        {"Left", "frame-left.bmp", 0, 0, m.FrameWidth, h, false, m.CaptionHeight, sideBottom},
        {"Right", "frame-right.bmp", w - m.FrameWidth, 0, m.FrameWidth, h, false, m.CaptionHeight, sideBottom},
        {"Top", "frame-top.bmp", m.FrameWidth, 0, w - 2 * m.FrameWidth, m.CaptionHeight, true, topCorner, topCorner},
        {"Bottom", "frame-bottom.bmp", m.FrameWidth, h - m.FrameBottom, w - 2 * m.FrameWidth, m.FrameBottom, true,
         bottomCorner, bottomCorner},
    };
    // Both states are cropped at the same rectangle, so their pixels line up inside the joined
    // bitmap.
    for (const Strip& s : strips) {
        const std::vector<TPaintImage> frames = {active.Crop(s.x, s.y, s.width, s.height),
                                                 inactive.Crop(s.x, s.y, s.width, s.height)};
        const String name = s.name;
        draft.SetBitmap(kPersonality, name, s.file, s.stacked ? JoinVertical(frames) : JoinHorizontal(frames));
        draft.Set(kPersonality, name + "TopHeight", s.topMargin);
        draft.Set(kPersonality, name + "BotHeight", s.bottomMargin);
        // Matches the two state images joined in each strip.
        draft.Set(kPersonality, name + "Frame", 2);
        draft.Set(kPersonality, name + "Stretch", 1);
        draft.Set(kPersonality, name + "Trans", 1);
    }
}

// A rounded band behind the caption text, drawn over the caption itself so its edges blend.
int PaintTitleBack(const TWindowDraft& window, TSkinDraft& draft) {
    // The band spans rows 5 to ch - 5, so its height is 2 * radius (plus one when ch is odd) and
    // its ends are fully round; e.g. ch 24 gives radius 7, side 10 and width 26.
    const int ch = window.m.CaptionHeight;
    const int radius = (ch - 10) / 2;
    const int side = radius + 3;
    const int width = 2 * side + 6;
    const double strength = window.scheme.Look == TButtonLook::Glossy ? 0.22 : 0.13;
    std::vector<TPaintImage> frames;
    // Active state first, then inactive, stacked in that order.
    for (const bool active : {true, false}) {
        TPaintImage frame(width, ch, Magenta);
        frame.Fill(Box(0, 0, width, ch), window.CaptionPaint(active));
        const TRgb middle = Mix(active ? window.palette.CaptionTop : window.palette.InactiveTop,
                                active ? window.palette.CaptionBottom : window.palette.InactiveBottom, 0.5);
        // The tint is chosen by the luminance of the gradient's midpoint, white above 0.55 and
        // black otherwise.
        const TRgb tint = Luminance(middle) > 0.55 ? TRgb{1, 1, 1} : TRgb{0, 0, 0};
        const TOutline band = RoundRect(1, 5, width - 1, ch - 5, radius);
        // The inactive band is drawn at 60 percent of the active strength.
        frame.Fill(band, tint, strength * (active ? 1 : 0.6));
        frame.Fill(Stroke(band, 1), tint, strength * 0.8);
        frame.KeyOutside(band);
        frames.push_back(frame);
    }
    draft.SetBitmap(kPersonality, "TextBack", "title-back.bmp", JoinVertical(frames));
    draft.Set(kPersonality, "TXTBackleft", side);
    draft.Set(kPersonality, "TXTBackRight", side);
    draft.Set(kPersonality, "Textbackground", 1);
    // Returns the fixed end width written to TXTBackleft and TXTBackRight.
    return side;
}

// ---- caption buttons ----------------------------------------------------------------

enum TState { sNormal, sPressed, sHot, sInactive };

// One caption button: its INI section and bitmap name, its symbol, the action and visibility
// values written out, and the colour it takes when placed on the left.
struct TCaptionButton {
    const char* section;
    const char* file;
    TGlyph glyph;
    int action, visibility;
    TRgb signal;  // the signal colour of left-placed buttons
};

// Shapes are inset half a pixel so one-pixel strokes land on whole pixels; Circle, and any value
// the switch does not return for, falls through to the circle.
TOutline ButtonOutline(TCaptionButtonShape shape, double size) {
    switch (shape) {
        case TCaptionButtonShape::Square:
            return RoundRect(0.5, 0.5, size - 0.5, size - 0.5, 1);
        case TCaptionButtonShape::Rounded:
            return RoundRect(0.5, 0.5, size - 0.5, size - 0.5, size * 0.26);
        case TCaptionButtonShape::Circle:
            break;
    }
    return Circle(size / 2, size / 2, size / 2 - 0.5);
}

// Produces one state frame; the background samples the caption gradient shifted by top, so keyed
// corners blend with the caption the button sits on.
TPaintImage CaptionButtonFrame(const TWindowDraft& window, const TCaptionButton& button, TState state, int top) {
    const TSkinScheme& scheme = window.scheme;
    const TPalette& p = window.palette;
    const int size = window.m.ButtonSize;
    TPaintImage frame(size, size, Magenta);
    const TPaint caption = window.CaptionPaint(state != sInactive);
    frame.Fill(Box(0, 0, size, size), [&](double x, double y) { return caption(x, y + top); });
    const TOutline outline = ButtonOutline(scheme.ButtonShape, size);
    // Action 0 marks the close button, which gets its own colours on hover and press.
    const bool close = button.action == 0;
    const TRgb middle = state == sInactive ? Mix(p.InactiveTop, p.InactiveBottom, 0.5) : Mix(p.CaptionTop, p.CaptionBottom, 0.5);
    TRgb glyph = state == sInactive ? p.InactiveText : scheme.CaptionText;
    bool showGlyph = true;
    if (scheme.ButtonsLeft) {
        // Signal colours; the symbol shows only under the mouse.
        const TRgb body = state == sInactive ? Mix(p.InactiveTop, p.Face, 0.5)
                          : state == sPressed ? Darken(button.signal, 0.2)
                                              : button.signal;
        // The slightly lighter top and darker bottom of the gradient give the signal dot some
        // depth.
        frame.Fill(outline, VerticalGradient(0, size, Lighten(body, 0.15), Darken(body, 0.05)));
        frame.Fill(Stroke(outline, 1), Darken(body, 0.3), 0.8);
        glyph = Darken(button.signal, 0.6);
        showGlyph = state == sHot || state == sPressed;
    } else {
        TRgb body = Lighten(middle, 0.16);
        double alpha = 0.55;
        // Hover and press use fixed close colours and near-opaque fills; the other buttons lighten
        // or darken the caption midpoint.
        if (state == sHot) body = close ? Hex(0xD8343D) : Lighten(middle, 0.34), alpha = 0.95;
        if (state == sPressed) body = close ? Hex(0x9E1F27) : Darken(middle, 0.25), alpha = 0.95;
        if (state == sInactive) alpha = 0.3;
        if (close && (state == sHot || state == sPressed)) glyph = TRgb{1, 1, 1};
        frame.Fill(outline, ButtonPaint(scheme.Look, body, 0, size), alpha);
        // The rim is darkened more on dark captions so it still shows.
        const TRgb rim = Luminance(middle) > 0.55 ? Darken(middle, 0.35) : Darken(middle, 0.45);
        frame.Fill(Stroke(outline, 1), rim, state == sInactive ? 0.35 : 0.7);
        if (scheme.Look == TButtonLook::Bevel && state != sPressed)
            frame.Fill(Intersect(Stroke(outline, 2), Box(0, 0, size, size / 2.0)), TRgb{1, 1, 1}, 0.25);
    }
    if (showGlyph) {
        const double offset = state == sPressed ? 0.5 : 0;
        // Glyphs are smaller in circles, e.g. size 17 gives round(7.82) = 8 and a circle of size
        // 14 gives round(5.88) = 6.
        const double glyphSize = std::round(size * (scheme.ButtonShape == TCaptionButtonShape::Circle ? 0.42 : 0.46));
        // A pressed glyph moves half a pixel down and right.
        DrawGlyph(frame, button.glyph, size / 2.0 + offset, size / 2.0 + offset, glyphSize, glyph);
    }
    frame.KeyOutside(outline);
    return frame;
}

// The icon button: its picture is the window's own icon in the program, the padlock elsewhere.
TPaintImage IconButtonImage(const TWindowDraft& window, int top) {
    TPaintImage image(16, 16, Magenta);
    const TPaint caption = window.CaptionPaint(true);
    image.Fill(Box(0, 0, 16, 16), [&](double x, double y) { return caption(x, y + top); });
    DrawGlyph(image, TGlyph::Lock, 8, 8, 13, window.scheme.CaptionText);
    // A radius slightly over 8 keeps the whole 16-pixel square's edge pixels inside the key.
    image.KeyOutside(Circle(8, 8, 8.2));
    return image;
}

void PaintCaptionButtons(const TWindowDraft& window, TSkinDraft& draft) {
    const TSkinScheme& scheme = window.scheme;
    const TFrameMetrics& m = window.m;
    const int size = m.ButtonSize;
    // Centres the button vertically, e.g. caption 24 and size 15 give top 4.
    const int top = (m.CaptionHeight - size) / 2;
    const int gap = scheme.ButtonShape == TCaptionButtonShape::Circle ? 5 : 2;
    const TCaptionButton buttons[] = {
        {"Button0", "button-close.bmp", TGlyph::Close, 0, 0, Hex(0xEC5F5A)},
        {"Button1", "button-maximize.bmp", TGlyph::Maximize, 1, 2, Hex(0x5FC454)},
        {"Button2", "button-restore.bmp", TGlyph::Restore, 1, 1, Hex(0x5FC454)},
        {"Button3", "button-minimize.bmp", TGlyph::Minimize, 2, 0, Hex(0xF4BE4F)},
    };
    // Slots from the outer edge: close, then maximize or restore, then minimize
    // (left-placed buttons keep the order close, minimize, maximize).
    const int slots[] = {0, scheme.ButtonsLeft ? 2 : 1, scheme.ButtonsLeft ? 2 : 1, scheme.ButtonsLeft ? 1 : 2};
    // Farthest pixel reached by any button from its own edge, used to keep the title clear of
    // them.
    int buttonsEnd = 0;
    for (size_t i = 0; i < 4; ++i) {
        const TCaptionButton& button = buttons[i];
        std::vector<TPaintImage> frames;
        // Frame order in each bitmap follows this list: normal, pressed, hot, inactive.
        for (const TState state : {sNormal, sPressed, sHot, sInactive})
            frames.push_back(CaptionButtonFrame(window, button, state, top));
        const String section = button.section;
        draft.SetBitmap(section, "ButtonImage", button.file, JoinHorizontal(frames));
        draft.Set(section, "Action", button.action);
        // With FrameWidth 4, size 15 and gap 2, slots 0, 1 and 2 sit at 9, 26 and 43; maximize and
        // restore share a slot and differ by visibility.
        const int offset = m.FrameWidth + 5 + slots[i] * (size + gap);
        draft.Set(section, "Align", scheme.ButtonsLeft ? 0 : 1);
        // Right-aligned buttons add their own width to the offset.
        draft.Set(section, "Xcoord", scheme.ButtonsLeft ? offset : offset + size);
        draft.Set(section, "Ycoord", top);
        draft.Set(section, "Visibility", button.visibility);
        draft.Set(section, "frame", 4);
        // In that example the last slot ends at 43 + 15 = 58.
        buttonsEnd = std::max(buttonsEnd, offset + size);
    }
    const int iconTop = (m.CaptionHeight - 16) / 2;
    draft.SetBitmap("Button4", "ButtonImage", "button-icon.bmp", IconButtonImage(window, iconTop));
    draft.Set("Button4", "Action", 3);
    // The icon button sits on the opposite side from the caption buttons.
    draft.Set("Button4", "Align", scheme.ButtonsLeft ? 1 : 0);
    draft.Set("Button4", "Xcoord", scheme.ButtonsLeft ? m.FrameWidth + 6 + 16 : m.FrameWidth + 6);
    draft.Set("Button4", "Ycoord", iconTop);
    draft.Set("Button4", "Visibility", 0);

    // Text positions inside the top strip, which starts after the left border.
    const int iconSide = 6 + 16 + 6;
    // Offsets count from the top strip's start, hence minus FrameWidth; left buttons ending at 58
    // with FrameWidth 4 shift the text 64.
    draft.Set(kPersonality, "TextShift", scheme.ButtonsLeft ? buttonsEnd - m.FrameWidth + 10 : iconSide);
    draft.Set(kPersonality, "TextShiftVert", 0);
    // Mirrors TextShift: whichever side holds the icon reserves 28 pixels, the other clears the
    // buttons.
    draft.Set(kPersonality, "TextRightClip", scheme.ButtonsLeft ? iconSide : buttonsEnd - m.FrameWidth + 6);
    draft.Set(kPersonality, "TextAlignment", scheme.CentredTitle ? 1 : 0);
}

// ---- MDI child buttons and menu bar ---------------------------------------------------

void PaintMdiButtons(const TWindowDraft& window, TSkinDraft& draft) {
    // Twelve frames in one row: minimize, restore and close, four states each, the fourth
    // repeating hot.
    const TPalette& p = window.palette;
    const int w = 16, h = 14;
    std::vector<TPaintImage> frames;
    for (const TGlyph glyph : {TGlyph::Minimize, TGlyph::Restore, TGlyph::Close})
        for (const TState state : {sNormal, sPressed, sHot, sHot}) {
            TPaintImage frame(w, h, p.MenuBar);
            // The corner radius is capped at 4 so these small buttons stay boxy.
            const TOutline outline = RoundRect(0.5, 0.5, w - 0.5, h - 0.5, std::min(window.scheme.ControlRadius, 4));
            // Normal frames show only the glyph over the menu bar colour.
            if (state != sNormal) {
                const TRgb body = state == sPressed ? Mix(p.MenuBar, p.Accent, 0.45) : Mix(p.MenuBar, p.Accent, 0.2);
                frame.Fill(outline, ButtonPaint(window.scheme.Look, body, 0, h));
                frame.Fill(Stroke(outline, 1), Mix(p.Accent, p.DkShadow, 0.3));
            }
            DrawGlyph(frame, glyph, w / 2.0, h / 2.0, 7, p.Text);
            frame.KeyOutside(outline);
            frames.push_back(frame);
        }
    draft.SetBitmap("MDICONTROLS", "Image", "mdi-buttons.bmp", JoinHorizontal(frames));
}

// Two 40-pixel frames side by side, active then inactive, each a soft gradient with a shade line
// on its last row.
void PaintMenuBar(const TWindowDraft& window, TSkinDraft& draft) {
    const TPalette& p = window.palette;
    const int w = 40, h = window.m.MenuHeight;
    std::vector<TPaintImage> frames;
    for (const bool active : {true, false}) {
        // The inactive bar moves 60 percent of the way toward the face colour.
        const TRgb base = active ? p.MenuBar : Mix(p.MenuBar, p.Face, 0.6);
        TPaintImage frame(w, h, base);
        frame.Fill(Box(0, 0, w, h), VerticalGradient(0, h, Lighten(base, 0.35), base));
        frame.FillRect(0, h - 1, w, 1, Mix(base, p.Shadow, 0.6));
        frames.push_back(frame);
    }
    draft.SetBitmap(kPersonality, "menuBar", "menu-bar.bmp", JoinHorizontal(frames));
    draft.Set(kPersonality, "TileMenu", 0);
    draft.Set(kPersonality, "TileLeftMenu", 2);
    draft.Set(kPersonality, "TileRightMenu", 2);
}

// The caption text colour as three keys, prefix followed by R, G and B.
void SetTextColour(TSkinDraft& draft, const String& prefix, TRgb colour) {
    // Channels in 0 to 1 become 0 to 255, rounded half away from zero, e.g. 0.5 gives 128.
    const double channels[] = {colour.R, colour.G, colour.B};
    const char* suffixes[] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) draft.Set(kPersonality, prefix + suffixes[i], int(std::lround(channels[i] * 255)));
}

}  // namespace

// Derives frame sizes from the scheme; both side and bottom borders use FrameWidth, and the menu
// height is fixed at 20.
TFrameMetrics FrameMetrics(const TSkinScheme& scheme) {
    const bool circle = scheme.ButtonShape == TCaptionButtonShape::Circle;
    // Caption 24 gives a 14-pixel circle (12 + 2) or a 15-pixel square button (24 - 9); the clamps
    // hold extreme captions to a usable range.
    const int button = circle ? std::clamp(scheme.CaptionHeight / 2 + 2, 13, 18) : std::clamp(scheme.CaptionHeight - 9, 14, 21);
    return {scheme.CaptionHeight, scheme.FrameWidth, scheme.FrameWidth, 20, button};
}

void PaintFrameArt(const TSkinScheme& scheme, const TPalette& palette, TSkinDraft& draft) {
    const TFrameMetrics m = FrameMetrics(scheme);
    // At least 8 pixels per corner, so even square schemes leave room for the fixed ends of the
    // strips.
    const int corner = std::max(scheme.CornerRadius, 4) + 4;
    // The 48 extra pixels give the top and bottom strips a middle run to stretch, e.g. FrameWidth
    // 4 and radius 8 give 8 + 24 + 48 = 80 wide.
    TWindowDraft window{scheme, palette, m, 2 * m.FrameWidth + 2 * corner + 48, m.CaptionHeight + 96 + m.FrameBottom};
    // Each painter reads the same window draft and adds its own sections and keys, so their order
    // does not change the output.
    PaintBorders(window, draft);
    PaintTitleBack(window, draft);
    PaintCaptionButtons(window, draft);
    PaintMdiButtons(window, draft);
    PaintMenuBar(window, draft);
    // Inactive text uses the palette colour, while active text comes from the scheme.
    SetTextColour(draft, "ActiveText", scheme.CaptionText);
    SetTextColour(draft, "InActiveText", palette.InactiveText);
}

}  // namespace vx
