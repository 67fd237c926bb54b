/*
 * Keeps every rectangle and margin a skin describes inside its image and inside the pictures drawn
 * from it. FrameRect picks one frame, FitMargins bounds the 3 x 3 grid to that frame, and
 * CollapseMargins drops columns or rows a target cannot hold. NewPixelBuffer and CheckPixelStore
 * refuse sizes and pixel stores the drawing code could not handle.
 */
#include "skin/SkinFrames.h"

#include <algorithm>

namespace vx {

TPixelRect FrameRect(const TRawImage& image, const TImageFrame& frame) {
    if (image.Empty()) return {};
    const int count = std::max(frame.Count, 1);
    // Frames never overlap and never pass the image: with more frames than
    // pixels each is 0 wide, and (Number - 1) x size stays within the side.
    const int index = std::clamp(frame.Number, 1, count) - 1;
    if (frame.Layout == TFrameLayout::Stacked) {
        const int height = image.Height / count;
        return {0, index * height, image.Width, (index + 1) * height};
    }
    const int width = image.Width / count;
    return {index * width, 0, (index + 1) * width, image.Height};
}

TSliceMargins FitMargins(const TSliceMargins& margins, int frameWidth, int frameHeight) {
    frameWidth = std::max(frameWidth, 0);
    frameHeight = std::max(frameHeight, 0);
    TSliceMargins fitted;
    fitted.Left = std::clamp(margins.Left, 0, frameWidth);
    // Example: Left 30 and Right 30 on a frame 40 wide become Left 30 and Right 10, so the right
    // column starts where the left one ends.
    fitted.Right = std::clamp(margins.Right, 0, frameWidth - fitted.Left);
    fitted.Top = std::clamp(margins.Top, 0, frameHeight);
    fitted.Bottom = std::clamp(margins.Bottom, 0, frameHeight - fitted.Top);
    return fitted;
}

TSliceMargins CollapseMargins(const TSliceMargins& margins, int width, int height) {
    TSliceMargins collapsed = margins;
    // In 64 bits: margins straight from a skin may add up past int.
    if (width < int64_t{margins.Left} + margins.Right) collapsed.Left = collapsed.Right = 0;
    if (height < int64_t{margins.Top} + margins.Bottom) collapsed.Top = collapsed.Bottom = 0;
    return collapsed;
}

TRawImage NewPixelBuffer(int width, int height) {
    TRawImage buffer;
    if (width <= 0 || height <= 0) {
        // Still a 32-bit picture, so callers handle a 0 x 0 result like any other.
        buffer.Allocate(0, 0, 32);
        return buffer;
    }
    // The area check in 64 bits catches sizes whose sides are each allowed but whose product is
    // not.
    if (width > MaxPixelSide || height > MaxPixelSide || int64_t{width} * height > MaxPixelArea)
        throw EInvalidGraphic("The picture to draw is too large (" + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels)");
    buffer.Allocate(width, height, 32);
    return buffer;
}

void CheckPixelStore(const TRawImage& image) {
    if (image.BitsPerPixel != 24 && image.BitsPerPixel != 32) throw EInvalidGraphic("Unsupported pixel format");
    // Empty images skip the size check; otherwise the store must hold Stride() bytes for each of
    // Height rows.
    if (!image.Empty() && image.Pixels.size() < image.Stride() * size_t(image.Height))
        throw EInvalidGraphic("The image holds fewer pixels than its size says");
}

}  // namespace vx
