/*
 * Paints the program's own pictures: 16-pixel tool icons, window icons of any size, a splash
 * picture and an upright about picture. It also packs icons into an ICO file. Shapes are filled
 * back to front, each fill covering parts of the earlier ones. WithAlpha recovers a per-pixel
 * opacity by drawing the same art over black and over white. ToolIcon flattens that opacity onto a
 * button face with a magenta key, while WindowIcon keeps it as a TAlphaImage for EncodeIco, which
 * writes 32-bit pixels plus a one-bit mask.
 */
#include "ProgramArt.h"

#include "ArtStyle.h"
#include "PixelFont.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace vx {

namespace {

const TRgb kNavy = Hex(0x1E3553), kBlue = Hex(0x46678F), kSteel = Hex(0xC9D3DE), kGold = Hex(0xE2B04A);

// A round vault door centred at (cx, cy): rim, bolts, door and a three-spoke wheel.
void DrawVaultDoor(TPaintImage& image, double cx, double cy, double r, bool detailed) {
    // Every fill is limited to the door's bounding box plus a 2-pixel margin; r 24 gives a box 53
    // pixels square.
    const int x = int(cx - r) - 2, y = int(cy - r) - 2, side = int(2 * r) + 5;
    const auto fill = [&](const TOutline& shape, const TPaint& paint, double alpha = 1) {
        image.FillWithin(x, y, side, side, shape, paint, alpha);
    };
    // The layers go shadow, rim, rim outline, door, door outline, optional bolts, spokes, wheel
    // ring and hub.
    fill(Circle(cx, cy + r * 0.06, r), Solid(TRgb{0, 0, 0}), 0.35);  // a soft shadow
    fill(Circle(cx, cy, r), VerticalGradient(cy - r, cy + r, Lighten(kSteel, 0.5), Darken(kSteel, 0.35)));
    // Line widths have floors such as 1 pixel, so small doors keep visible outlines.
    fill(Stroke(Circle(cx, cy, r), std::max(1.0, r * 0.06)), Solid(Darken(kSteel, 0.55)));
    const double door = r * 0.74;
    fill(Circle(cx, cy, door), VerticalGradient(cy - door, cy + door, Darken(kSteel, 0.3), Lighten(kSteel, 0.25)));
    fill(Stroke(Circle(cx, cy, door), std::max(0.8, r * 0.05)), Solid(Darken(kSteel, 0.6)));
    if (detailed)
        for (int k = 0; k < 8; ++k) {
            // Eight bolts sit 45 degrees apart on a circle of radius 0.87 r, between the door's
            // edge at 0.74 r and the rim's edge.
            const double a = k * std::numbers::pi / 4;
            fill(Circle(cx + std::cos(a) * r * 0.87, cy + std::sin(a) * r * 0.87, r * 0.07), Solid(Darken(kSteel, 0.5)));
        }
    const double wheel = r * 0.46, w = std::max(0.7, r * 0.07);
    for (int k = 0; k < 3; ++k) {
        // The angles are 30, 90 and 150 degrees. Each segment passes through the centre, so three
        // segments give six spoke ends.
        const double a = std::numbers::pi / 6 + k * std::numbers::pi / 3;
        fill(Segment(cx - std::cos(a) * wheel, cy - std::sin(a) * wheel, cx + std::cos(a) * wheel,
                     cy + std::sin(a) * wheel, w),
             Solid(Darken(kGold, 0.15)));
    }
    // The wheel ring is a band 2w wide just inside the wheel radius, drawn over the spokes' outer
    // ends.
    fill(Stroke(Circle(cx, cy, wheel), 2 * w), Solid(kGold));
    fill(Circle(cx, cy, r * 0.14), VerticalGradient(cy - r * 0.14, cy + r * 0.14, Lighten(kGold, 0.4), kGold));
}

// Draws the same picture over black and over white; the difference is what lets the background through.
TAlphaImage WithAlpha(int width, int height, const std::function<void(TPaintImage&)>& draw) {
    TPaintImage black(width, height, TRgb{0, 0, 0}), white(width, height, TRgb{1, 1, 1});
    draw(black);
    draw(white);
    TAlphaImage result{TPaintImage(width, height, TRgb{0, 0, 0}), std::vector<double>(size_t(width * height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const TRgb b = black.At(x, y), w = white.At(x, y);
            // Over black a pixel shows alpha × colour, and over white alpha × colour + (1 −
            // alpha), so the mean channel difference is 1 − alpha. A half-covered red pixel gives
            // (0.5, 0, 0) and (1, 0.5, 0.5), which yields alpha 0.5 and colour (1, 0, 0) after the
            // division.
            const double alpha = std::clamp(1 - ((w.R - b.R) + (w.G - b.G) + (w.B - b.B)) / 3, 0.0, 1.0);
            result.Alpha[size_t(y * width + x)] = alpha;
            // Fully transparent pixels stay black and avoid a division by zero.
            if (alpha > 0) result.Colour.Set(x, y, {b.R / alpha, b.G / alpha, b.B / alpha});
        }
    return result;
}

// A glossy disc with a white symbol, the look the information and help icons share.
void Badge(TPaintImage& image, TRgb colour) {
    // The layers are a shadow disc set slightly lower, the gradient disc, its darker outline, and
    // a faint white highlight limited to the upper rows.
    image.Fill(Circle(8, 8.3, 7.4), TRgb{0, 0, 0}, 0.25);
    image.Fill(Circle(8, 8, 7.2), VerticalGradient(1, 15, Lighten(colour, 0.35), Darken(colour, 0.15)));
    image.Fill(Stroke(Circle(8, 8, 7.2), 0.9), Darken(colour, 0.4));
    image.Fill(Intersect(Circle(8, 8, 6.2), Box(0, 0, 16, 7.5)), TRgb{1, 1, 1}, 0.22);
}

void PaintToolIcon(TPaintImage& image, TToolIcon icon) {
    const TRgb white{1, 1, 1};
    switch (icon) {
        case TToolIcon::Password: {
            // A key lying across the icon, its bow at the upper left.
            const TRgb gold = kGold, edge = Darken(kGold, 0.5);
            // The bow is a disc with a smaller off-centre hole. The shaft is one long segment
            // joined with two short segments, and the whole key's shadow is drawn moved by (0.4,
            // 0.6) at 25%.
            const TOutline bow = Subtract(Circle(5, 6, 4.2), Circle(4.3, 5.3, 1.3));
            const TOutline shaft = Union(Segment(7.5, 8.5, 14, 15, 1.25),
                                       Union(Segment(11.2, 11.8, 9.6, 13.4, 1.05), Segment(13, 13.6, 11.6, 15, 1.05)));
            const TOutline key = Union(bow, shaft);
            image.Fill(Moved(key, 0.4, 0.6), TRgb{0, 0, 0}, 0.25);
            image.Fill(key, VerticalGradient(1, 15, Lighten(gold, 0.35), Darken(gold, 0.1)));
            image.Fill(Stroke(key, 0.8), edge, 0.9);
            break;
        }
        case TToolIcon::Information:
            Badge(image, Hex(0x2F6FD0));
            image.Fill(Circle(8, 4.6, 1.25), white);
            image.Fill(RoundRect(6.9, 6.6, 9.1, 12.4, 0.5), white);
            break;
        case TToolIcon::Help: {
            Badge(image, Hex(0x2E9E6A));
            // The question mark is a clipped ring for the hook, joined with two short segments for
            // the stem, plus a separate dot below.
            const TOutline hook = Intersect(Stroke(Circle(8, 6.2, 2.9), 2.1), Polygon({{2, 2}, {14, 2}, {14, 8}, {8, 6.2}, {2, 8}}));
            const TOutline question = Union(Union(hook, Segment(10.2, 7.4, 8, 8.9, 1.05)), Segment(8, 8.9, 8, 9.8, 1.05));
            image.Fill(question, white);
            image.Fill(Circle(8, 12.2, 1.2), white);
            break;
        }
        case TToolIcon::Close: {
            const TRgb red = Hex(0xD8434A);
            const TOutline body = RoundRect(1.5, 1.5, 14.5, 14.5, 3);
            // The layers are a shadow, the gradient tile and its outline, then the white glyph
            // centred at (8, 8).
            image.Fill(Moved(body, 0.3, 0.5), TRgb{0, 0, 0}, 0.25);
            image.Fill(body, VerticalGradient(1.5, 14.5, Lighten(red, 0.3), Darken(red, 0.15)));
            image.Fill(Stroke(body, 0.9), Darken(red, 0.45));
            DrawGlyph(image, TGlyph::Close, 8, 8, 6.5, white);
            break;
        }
    }
}

}  // namespace

TPaintImage ToolIcon(TToolIcon icon) {
    // Anti-aliased edges are mixed with the button face of a light skin, not with magenta.
    const TAlphaImage art = WithAlpha(16, 16, [icon](TPaintImage& image) { PaintToolIcon(image, icon); });
    // Pixels less than 30% opaque stay magenta. The rest are mixed over the face colour with their
    // opacity raised by 15% and capped at 1: alpha 0.5 shows 57.5% of the art, and 0.9 shows all
    // of it.
    TPaintImage result(16, 16, Magenta);
    const TRgb face = Hex(0xE4E7EB);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double alpha = art.Alpha[size_t(y * 16 + x)];
            if (alpha >= 0.3) result.Set(x, y, Mix(face, art.Colour.At(x, y), std::min(1.0, alpha * 1.15)));
        }
    return result;
}

// The tile is a rounded square inset by 3%, with a corner radius of 0.2 × size. Icons of 32 pixels
// and more get the bolts; smaller ones get a larger, bare door, with a door radius of 6.88 at size
// 16.
TAlphaImage WindowIcon(int size) {
    return WithAlpha(size, size, [size](TPaintImage& image) {
        const double s = size;
        const TOutline tile = RoundRect(s * 0.03, s * 0.03, s * 0.97, s * 0.97, s * 0.2);
        image.Fill(tile, VerticalGradient(0, s, kBlue, kNavy));
        image.Fill(Stroke(tile, std::max(1.0, s / 32)), Darken(kNavy, 0.4));
        // The smallest icon keeps only the door and its wheel, drawn larger.
        DrawVaultDoor(image, s / 2, s / 2, s * (size >= 32 ? 0.37 : 0.43), size >= 32);
    });
}

TPaintImage SplashPicture() {
    const TSplashShape& shape = SplashShape;
    TPaintImage image(578, 85, Magenta);
    // The colour runs from blue to navy left to right, and is lightened at the top and darkened at
    // the bottom.
    const TOutline box = RoundRect(shape.Left, shape.Top, shape.Right, shape.Bottom, shape.Radius);
    image.Fill(box, [&](double x, double y) {
        const TRgb across = Mix(kBlue, kNavy, (x - shape.Left) / (shape.Right - shape.Left));
        return Mix(Lighten(across, 0.12), Darken(across, 0.2), (y - shape.Top) / (shape.Bottom - shape.Top));
    });
    // A faint white band covers the box from its top down to Top + 22.
    image.Fill(Intersect(box, Box(0, 0, 578, shape.Top + 22)), TRgb{1, 1, 1}, 0.07);
    image.Fill(Stroke(box, 1.5), Hex(0x9FB4CC), 0.8);
    // cy is the box's vertical middle. The door and the four code dots are centred on it; the dots
    // are 18 pixels apart, from Right − 86 to Right − 32.
    const double cy = (shape.Top + shape.Bottom) / 2.0;
    DrawVaultDoor(image, shape.Left + 38, cy, 24, true);

    const int titleX = shape.Left + 80;
    // The title's cell is 4, so its 7 font rows span 28 pixels, which matches the gradient from
    // Top + 9 to Top + 37.
    DrawDotText(image, "Vaultrix", titleX, shape.Top + 9, 4, VerticalGradient(shape.Top + 9, shape.Top + 37, TRgb{1, 1, 1}, kSteel));
    DrawDotText(image, "Dine koder og passwords - sikkert gemt", titleX + 1, shape.Top + 42, 2, Solid(Hex(0xBFD3EA)));
    // A row of code dots at the right, the register's own look.
    for (int k = 0; k < 4; ++k)
        image.FillWithin(0, 0, 578, 85, Circle(shape.Right - 86 + k * 18, cy, 5), Solid(kGold), 0.9);
    // Keying comes last, so edge pixels less than half inside the box turn magenta along with
    // everything outside it.
    image.KeyOutside(box);
    return image;
}

TPaintImage AboutPicture() {
    // Drawn lying (200 x 60) and turned a quarter to the left, so the name reads upwards.
    TPaintImage lying(200, 60, kNavy);
    // The whole lying picture gets a horizontal gradient from navy to blue.
    lying.Fill(Box(0, 0, 200, 60), HorizontalGradient(0, 200, kNavy, kBlue));
    DrawDotText(lying, "Vaultrix", 16, 16, 3.4, VerticalGradient(16, 40, TRgb{1, 1, 1}, kSteel));
    DrawVaultDoor(lying, 166, 30, 21, true);
    // result(x, y) takes lying(199 − y, x), so the right end of the lying picture becomes the top
    // and result(0, 199) is lying(0, 0).
    TPaintImage result(60, 200, kNavy);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 60; ++x) result.Set(x, y, lying.At(199 - y, x));
    return result;
}

std::vector<uint8_t> EncodeIco(const std::vector<TAlphaImage>& images) {
    std::vector<uint8_t> file;
    const auto put16 = [&](uint32_t v) { file.push_back(uint8_t(v)), file.push_back(uint8_t(v >> 8)); };
    const auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    // The header holds reserved 0, type 1 and the image count, each as a little-endian 16-bit
    // value.
    put16(0), put16(1), put16(uint32_t(images.size()));
    std::vector<std::vector<uint8_t>> bodies;
    for (const TAlphaImage& image : images) {
        const int w = image.Colour.Width(), h = image.Colour.Height();
        // Mask rows are padded to whole 32-bit words: width 16 gives 4 bytes and width 48 gives 8.
        const size_t maskStride = ((size_t(w) + 31) / 32) * 4;
        std::vector<uint8_t> body;
        const auto b32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) body.push_back(uint8_t(v >> (8 * i)));
        };
        // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
        b32(40), b32(uint32_t(w)), b32(uint32_t(2 * h)), b32(1 | 32 << 16), b32(0);
        // The b32(1 | 32 << 16) call writes one plane and 32 bits per pixel as two 16-bit fields.
        // The image size counts 4 bytes per pixel plus the padded mask rows.
        b32(uint32_t(size_t(w) * h * 4 + maskStride * h)), b32(0), b32(0), b32(0), b32(0);
        // Rows are written bottom-up, each pixel as blue, green, red and alpha scaled to 0-255.
        // Alpha must hold width × height values in row order.
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) {
                const TRgb c = image.Colour.At(x, y);
                const double a = image.Alpha[size_t(y * w + x)];
                for (const double channel : {c.B, c.G, c.R, a}) body.push_back(uint8_t(std::lround(std::clamp(channel, 0.0, 1.0) * 255)));
            }
        // A mask bit is set where alpha is below 0.5, with the high bit first in each byte; mask
        // rows are also bottom-up.
        for (int y = h - 1; y >= 0; --y) {
            std::vector<uint8_t> row(maskStride, 0);
            for (int x = 0; x < w; ++x)
                if (image.Alpha[size_t(y * w + x)] < 0.5) row[size_t(x) / 8] |= uint8_t(0x80 >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }
    // The image data starts after the 6-byte header and one 16-byte entry per image, so with two
    // images the first body begins at 38.
    size_t offset = 6 + 16 * images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].Colour.Width(), h = images[i].Colour.Height();
        // Widths and heights of 256 or more are stored as 0.
        file.push_back(uint8_t(w >= 256 ? 0 : w)), file.push_back(uint8_t(h >= 256 ? 0 : h));
        file.push_back(0), file.push_back(0);  // no palette, reserved
        put16(1), put16(32), put32(uint32_t(bodies[i].size())), put32(uint32_t(offset));
        offset += bodies[i].size();
    }
    // The bodies follow the directory in the same order as the offsets computed above.
    for (const auto& body : bodies) file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace vx
