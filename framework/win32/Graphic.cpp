/*
 * Implements the parts of TGraphic that its subclasses share. A transparency change raises
 * OnChange, and loading or saving a file opens a file stream and hands it to the subclass's stream
 * methods. In a form description the graphic is streamed as the binary property "Data", with
 * !Empty() passed as the has-data flag.
 */
#include "framework/win32/Graphic.h"

#include "framework/portable/Streams.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

const TClassInfo& TGraphic::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TGraphic>("TGraphic", TPersistent::StaticClassInfo()).Build();
    return info;
}

void TGraphic::SetTransparent(bool value) {
    if (value == transparent_) return;
    transparent_ = value;
    Changed();
}

void TGraphic::LoadFromFile(const String& fileName) {
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

void TGraphic::SaveToFile(const String& fileName) const {
    TFileStream stream(fileName, fmCreate);
    SaveToStream(stream);
}

void TGraphic::DefineProperties(TFiler& filer) {
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { LoadFromStream(stream); },
        [this](TStream& stream) { SaveToStream(stream); }, !Empty());
}

void TGraphic::Changed() {
    if (OnChange) OnChange(this);
}

// A stream whose position is already at or past its end gives a size of zero or less. That counts
// as zero, so nothing is read and the result is an empty vector.
std::vector<uint8_t> ReadToEnd(TStream& stream) {
    const int64_t size = stream.Size() - stream.Position();
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    if (!bytes.empty()) stream.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace vx
