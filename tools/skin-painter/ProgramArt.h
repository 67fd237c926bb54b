// The program's own pictures, drawn with the same painter as the skins.
//
//   TToolIcon     the four icons of the main window's tool bar, in image-list order
//   ToolIcon      one of them, 16 x 16 on magenta (the transparent key)
//   TAlphaImage   a picture with an opacity per pixel (icons)
//   WindowIcon    the program's icon at a size (16, 32, 48)
//   SplashPicture the splash window's picture, 578 x 85; the window's shape is
//                 the rounded box SplashShape, the pixels outside it magenta
//   AboutPicture  the about box's picture, 60 x 200
//   EncodeIco     icons of several sizes as one .ico file (32-bit images with masks)
#pragma once

#include "PaintImage.h"

#include <cstdint>
#include <vector>

namespace vx {

enum class TToolIcon { Password, Information, Help, Close };
constexpr TToolIcon ToolIcons[] = {TToolIcon::Password, TToolIcon::Information, TToolIcon::Help, TToolIcon::Close};

TPaintImage ToolIcon(TToolIcon icon);

struct TAlphaImage {
    TPaintImage Colour;
    std::vector<double> Alpha;  // row by row, 0 transparent to 1 opaque
};

TAlphaImage WindowIcon(int size);

struct TSplashShape {
    int Left, Top, Right, Bottom, Radius;
};
constexpr TSplashShape SplashShape{11, 13, 563, 75, 14};

TPaintImage SplashPicture();
TPaintImage AboutPicture();

std::vector<uint8_t> EncodeIco(const std::vector<TAlphaImage>& images);

}  // namespace vx
