/*
 * Turns raw bitmaps into paint images, cuts single frames out of strips, scales by nearest pixel,
 * and builds nine-slice images. In a nine-slice image the corners keep their size, the edges
 * stretch along one axis and the centre is stretched or tiled. Cell crops and scales one rectangle
 * and skips empty ones, so zero margins add nothing.
 */
#include "SliceDraw.h"

#include <algorithm>

namespace vx {

TPaintImage FromRaw(const TRawImage& image) {
    TPaintImage result(image.Width, image.Height, Magenta);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            // Raw pixels are stored blue, green, red, and each byte is scaled to 0 to 1.
            result.Set(x, y, {p[2] / 255.0, p[1] / 255.0, p[0] / 255.0});
        }
    return result;
}

TPaintImage FrameOf(const TRawImage& image, int frameCount, int frame, bool stacked) {
    // A frame count below 1 means one frame, and integer division drops leftover pixels: a strip
    // 50 wide with 3 frames gives frames 16 wide and never uses the last 2 columns.
    const int count = std::max(frameCount, 1);
    const TPaintImage whole = FromRaw(image);
    if (stacked) {
        const int height = image.Height / count;
        // Frames are numbered from 1, so frame 1 starts at offset 0.
        return whole.Crop(0, (frame - 1) * height, image.Width, height);
    }
    const int width = image.Width / count;
    return whole.Crop((frame - 1) * width, 0, width, image.Height);
}

TPaintImage Stretched(const TPaintImage& image, int width, int height) {
    TPaintImage result(std::max(width, 0), std::max(height, 0), Magenta);
    // An empty source gives an all-magenta image of the requested size.
    if (image.Width() == 0 || image.Height() == 0) return result;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.Set(x, y, image.At(x * image.Width() / width, y * image.Height() / height));
    return result;
}

namespace {

// The part (sx, sy, sw, sh) of source scaled into (dx, dy, dw, dh) of target.
void Cell(TPaintImage& target, const TPaintImage& source, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    target.Paste(Stretched(source.Crop(sx, sy, sw, sh), dw, dh), dx, dy);
}

}  // namespace

TPaintImage NineSlice(const TPaintImage& frame, TMargins m, int width, int height, bool tile) {
    // When the requested size is smaller than the two margins on an axis, that axis's margins drop
    // to 0 and the whole frame is scaled. For example, a width of 10 with margins of 6 and 6 does
    // this.
    if (width < m.Left + m.Right) m.Left = m.Right = 0;
    if (height < m.Top + m.Bottom) m.Top = m.Bottom = 0;
    const int fw = frame.Width(), fh = frame.Height();
    const int cw = fw - m.Left - m.Right, ch = fh - m.Top - m.Bottom;
    const int tw = width - m.Left - m.Right, th = height - m.Top - m.Bottom;
    TPaintImage result(width, height, Magenta);
    // Tiling needs a non-empty centre, with copies of it laid at multiples of its size from the
    // middle's top-left corner.
    if (tile && cw > 0 && ch > 0) {
        const TPaintImage centre = frame.Crop(m.Left, m.Top, cw, ch);
        TPaintImage middle(std::max(tw, 0), std::max(th, 0), Magenta);
        for (int y = 0; y < th; y += ch)
            for (int x = 0; x < tw; x += cw) middle.Paste(centre, x, y);
        result.Paste(middle, m.Left, m.Top);
    } else {
        // Without tiling, the centre is stretched to fill the space between the margins.
        Cell(result, frame, m.Left, m.Top, cw, ch, m.Left, m.Top, tw, th);
    }
    // Edges, then corners.
    Cell(result, frame, 0, m.Top, m.Left, ch, 0, m.Top, m.Left, th);
    // The right edge is taken from the source's last Right columns and placed at the target's last
    // Right columns; the bottom edge does the same with rows.
    Cell(result, frame, fw - m.Right, m.Top, m.Right, ch, width - m.Right, m.Top, m.Right, th);
    Cell(result, frame, m.Left, 0, cw, m.Top, m.Left, 0, tw, m.Top);
    Cell(result, frame, m.Left, fh - m.Bottom, cw, m.Bottom, m.Left, height - m.Bottom, tw, m.Bottom);
    Cell(result, frame, 0, 0, m.Left, m.Top, 0, 0, m.Left, m.Top);
    Cell(result, frame, fw - m.Right, 0, m.Right, m.Top, width - m.Right, 0, m.Right, m.Top);
    Cell(result, frame, 0, fh - m.Bottom, m.Left, m.Bottom, 0, height - m.Bottom, m.Left, m.Bottom);
    Cell(result, frame, fw - m.Right, fh - m.Bottom, m.Right, m.Bottom, width - m.Right, height - m.Bottom, m.Right,
         m.Bottom);
    return result;
}

}  // namespace vx
