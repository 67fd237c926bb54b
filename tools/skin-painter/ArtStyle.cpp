/*
 * Derives a scheme's palette and supplies the shape and shading helpers the skin painters share.
 * Shapes are TOutline functions giving a signed distance for a point, negative inside, so
 * Intersect keeps the larger of two distances. TPaint functions give a colour per point, and
 * ButtonPaint picks one for each button look. DrawGlyph builds each symbol from such outlines and
 * fills it once. Transposed turns a horizontal picture into its vertical counterpart.
 */
#include "ArtStyle.h"

#include <algorithm>
#include <cmath>

namespace vx {

// Some colours are copied from the scheme; the rest are derived from them with Mix, Lighten,
// Darken and Saturate, so a scheme needs only its few base colours. Inactive caption and frame
// colours are weakened with Saturate and pulled toward Face.
TPalette::TPalette(const TSkinScheme& s) {
    CaptionTop = s.CaptionTop;
    CaptionBottom = s.CaptionBottom;
    Face = s.Face;
    InactiveTop = Mix(Saturate(s.CaptionTop, 0.3), Face, 0.45);
    InactiveBottom = Mix(Saturate(s.CaptionBottom, 0.3), Face, 0.4);
    InactiveText = Mix(s.CaptionText, Mix(InactiveTop, InactiveBottom, 0.5), 0.4);
    Frame = s.Frame;
    InactiveFrame = Mix(Saturate(s.Frame, 0.3), Face, 0.4);
    Edge = Darken(s.Frame, 0.45);
    Light = Lighten(Face, 0.45);
    Hilight = Lighten(Face, 0.85);
    Shadow = Darken(Face, 0.32);
    DkShadow = Darken(Face, 0.62);
    Window = Lighten(Face, 0.8);
    Menu = Lighten(Face, 0.6);
    MenuBar = Lighten(Face, 0.25);
    Text = s.Text;
    Accent = s.Accent;
    // A light accent, with luminance above 0.62, carries the scheme's text colour; a darker one
    // carries white.
    AccentText = Luminance(s.Accent) > 0.62 ? s.Text : TRgb{1, 1, 1};
    ScrollTrack = Mix(Face, Shadow, 0.18);
    // Flat buttons get a plain lighter face. The other looks also tint it slightly toward the
    // accent.
    ButtonBase = s.Look == TButtonLook::Flat ? Lighten(Face, 0.5) : Mix(Lighten(Face, 0.35), Accent, 0.06);
}

// Flat and Bevel are two-colour vertical gradients from y0 to y1, Bevel with the stronger
// contrast. Glossy leaves the switch for the two-part paint below.
TPaint ButtonPaint(TButtonLook look, TRgb base, double y0, double y1) {
    switch (look) {
        case TButtonLook::Flat:
            return VerticalGradient(y0, y1, Lighten(base, 0.08), Darken(base, 0.03));
        case TButtonLook::Bevel:
            return VerticalGradient(y0, y1, Lighten(base, 0.3), Darken(base, 0.12));
        case TButtonLook::Glossy:
            break;
    }
    // A bright upper half over a body that brightens again towards the bottom.
    const double middle = (y0 + y1) / 2;
    return [=](double x, double y) {
        // Each half has its own fraction from 0 to 1, and the max with 1.0 keeps the divisor at
        // least 1, so a zero-height band causes no division by zero. For y0 = 0 and y1 = 24,
        // middle is 12, and y = 6 sits halfway through the upper half.
        if (y < middle) return Mix(Lighten(base, 0.55), Lighten(base, 0.25), (y - y0) / std::max(middle - y0, 1.0));
        return Mix(Darken(base, 0.04), Lighten(base, 0.12), (y - middle) / std::max(y1 - middle, 1.0));
    };
}

// The shoelace sum is twice the signed area, and its sign records the winding, so each edge's
// distance points outward either way. For the square (0,0), (1,0), (1,1), (0,1) the sum is 2 and
// sign is 1. The point (0.5, 0.5) is 0.5 from every edge, giving -0.5.
TOutline Polygon(std::vector<std::pair<double, double>> points) {
    // Counter-clockwise or clockwise alike: the sign follows the winding.
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& [ax, ay] = points[i];
        const auto& [bx, by] = points[(i + 1) % points.size()];
        area += ax * by - bx * ay;
    }
    const double sign = area > 0 ? 1 : -1;
    return [points, sign](double x, double y) {
        // The result is the largest signed edge distance, which for a convex polygon is negative
        // exactly inside.
        double distance = -1e9;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto& [ax, ay] = points[i];
            const auto& [bx, by] = points[(i + 1) % points.size()];
            const double length = std::hypot(bx - ax, by - ay);
            // Repeated points give zero-length edges, which are skipped to avoid dividing by zero.
            if (length == 0) continue;
            const double cross = ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length;
            distance = std::max(distance, -sign * cross);
        }
        return distance;
    };
}

// Taking the larger distance keeps a point inside only where it is inside both shapes.
TOutline Intersect(TOutline a, TOutline b) {
    return [=](double x, double y) { return std::max(a(x, y), b(x, y)); };
}

TOutline Box(double x0, double y0, double x1, double y1) { return RoundRect(x0, y0, x1, y1, 0); }

void DrawGlyph(TPaintImage& image, TGlyph glyph, double cx, double cy, double size, TRgb colour, double alpha) {
    // w is half the line width, at least 0.6: size 7 gives 7 / 11 = 0.64, while size 6 would give
    // 0.55 and is raised to 0.6.
    const double h = size / 2;
    const double w = std::max(0.6, size / 11);  // half the line width
    TOutline shape;
    switch (glyph) {
        case TGlyph::Close:
            shape = Union(Segment(cx - h, cy - h, cx + h, cy + h, w * 1.15), Segment(cx - h, cy + h, cx + h, cy - h, w * 1.15));
            break;
        case TGlyph::Maximize:
            // A stroked square with a solid band 4 w deep along its top.
            shape = Union(Stroke(Box(cx - h, cy - h, cx + h, cy + h), 2 * w), Box(cx - h, cy - h, cx + h, cy - h + 4 * w));
            break;
        case TGlyph::Restore: {
            // Two squares of side 0.72 size sit in opposite corners. The back one loses whatever
            // the front covers, and the front gets its own top band 3 w deep.
            const double s = size * 0.72;
            const TOutline front = Box(cx - h, cy + h - s, cx - h + s, cy + h);
            const TOutline back = Subtract(Stroke(Box(cx + h - s, cy - h, cx + h, cy - h + s), 2 * w), front);
            shape = Union(back, Union(Stroke(front, 2 * w), Box(cx - h, cy + h - s, cx - h + s, cy + h - s + 3 * w)));
            break;
        }
        case TGlyph::Minimize:
            shape = Box(cx - h, cy + h - 3 * w, cx + h, cy + h);
            break;
        case TGlyph::ArrowLeft:
            // Arrows are triangles spanning the full size across and h along their direction: the
            // base sits 0.45 h on one side of the centre and the tip 0.55 h on the other. Their
            // windings differ, which Polygon accepts.
            shape = Polygon({{cx + h * 0.45, cy - h}, {cx + h * 0.45, cy + h}, {cx - h * 0.55, cy}});
            break;
        case TGlyph::ArrowRight:
            shape = Polygon({{cx - h * 0.45, cy - h}, {cx + h * 0.55, cy}, {cx - h * 0.45, cy + h}});
            break;
        case TGlyph::ArrowUp:
            shape = Polygon({{cx - h, cy + h * 0.45}, {cx, cy - h * 0.55}, {cx + h, cy + h * 0.45}});
            break;
        case TGlyph::ArrowDown:
            shape = Polygon({{cx - h, cy - h * 0.45}, {cx + h, cy - h * 0.45}, {cx, cy + h * 0.55}});
            break;
        case TGlyph::Check:
            shape = Union(Segment(cx - h * 0.8, cy, cx - h * 0.2, cy + h * 0.6, w * 1.4),
                          Segment(cx - h * 0.2, cy + h * 0.6, cx + h * 0.85, cy - h * 0.65, w * 1.4));
            break;
        case TGlyph::Lock: {
            // A padlock: the register's own symbol on the icon button.
            const TOutline body = RoundRect(cx - h * 0.85, cy - h * 0.1, cx + h * 0.85, cy + h, h * 0.2);
            // The shackle is a stroked rounded rectangle with everything below cy - 0.1 h cut
            // away, leaving the arch above the body. A circle cut from the body makes the keyhole.
            const TOutline shackle =
                Subtract(Stroke(RoundRect(cx - h * 0.55, cy - h, cx + h * 0.55, cy + h * 0.4, h * 0.55), 2.2 * w),
                         Box(cx - h, cy - h * 0.1, cx + h, cy + h));
            shape = Union(Subtract(body, Circle(cx, cy + h * 0.42, w * 1.6)), shackle);
            break;
        }
    }
    image.Fill(shape, colour, alpha);
}

TPaintImage Transposed(const TPaintImage& image) {
    // The result swaps width and height, and every pixel is then overwritten, so the magenta start
    // never shows.
    TPaintImage result(image.Height(), image.Width(), Magenta);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) result.Set(y, x, image.At(x, y));
    return result;
}

}  // namespace vx
