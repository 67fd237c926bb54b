/*
 * Keeps one owned graphic (a bitmap, JPEG image or icon) and relays that graphic's changes as its
 * own OnChange. The concrete class is picked from a small table. When copying a graphic or reading
 * the streamed Data property it is picked by class name, and when loading a stream or file it is
 * picked by the first bytes. Every replacement goes through Hold, which wires the new graphic's
 * OnChange to the picture, frees the old graphic and fires OnChange.
 */
#include "framework/win32/Picture.h"

#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Bitmap.h"
#include "framework/win32/Icon.h"
#include "framework/win32/JpegGraphic.h"

#include <cstring>

namespace vx {

namespace {

struct TGraphicKind {
    const char* ClassName;
    std::vector<uint8_t> Signature;  // the first bytes of its files
    std::unique_ptr<TGraphic> (*Create)();
};

template <class G>
std::unique_ptr<TGraphic> Make() {
    return std::make_unique<G>();
}

// The table is tried in order, and the first matching name or signature wins.
const TGraphicKind kKinds[] = {
    {"TBitmap", {'B', 'M'}, Make<TBitmap>},
    {"TJPEGImage", {0xFF, 0xD8, 0xFF}, Make<TJPEGImage>},
    {"TIcon", {0, 0, 1, 0}, Make<TIcon>},
};

// Class names match case-insensitively. A class outside the table raises EInvalidGraphic, so
// SetGraphic and ReadData accept only these three kinds.
std::unique_ptr<TGraphic> CreateByClassName(const String& name) {
    for (const TGraphicKind& kind : kKinds)
        if (SameText(name, kind.ClassName)) return kind.Create();
    throw EInvalidGraphic(Format("Unknown picture class %s", name));
}

// Looks at the first bytes and puts the stream back where it was.
std::unique_ptr<TGraphic> CreateByContent(TStream& stream) {
    // Zero-filled so a short read leaves known bytes; the got check below still stops a signature
    // longer than what was read from matching.
    uint8_t head[4] = {};
    const int64_t start = stream.Position();
    const size_t got = stream.Read(head, sizeof head);
    // Rewound so the chosen graphic's LoadFromStream starts at the same place.
    stream.SetPosition(start);
    for (const TGraphicKind& kind : kKinds)
        if (got >= kind.Signature.size() && std::memcmp(head, kind.Signature.data(), kind.Signature.size()) == 0)
            return kind.Create();
    throw EInvalidGraphic("Unknown picture format: neither a bitmap, a JPEG image nor an icon");
}

}  // namespace

const TClassInfo& TPicture::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TPicture>("TPicture", TPersistent::StaticClassInfo())
                                       .Property("Graphic", &TPicture::Graphic, &TPicture::SetGraphic)
                                       .Build();
    return info;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
    if (OnChange) OnChange(this);
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
    // The handler captures this; the picture owns the graphic, so the graphic never outlives the
    // picture it calls back.
    if (graphic) graphic->OnChange = [this](TObject*) { Changed(); };
    graphic_ = std::move(graphic);
    Changed();
}

void TPicture::SetGraphic(TGraphic* value) {
    // Setting the held graphic again does nothing and fires no change.
    if (value == graphic_.get()) return;
    if (!value) {
        Hold(nullptr);
        return;
    }
    // The picture always holds its own copy, made through the class name and Assign, never the
    // caller's object.
    std::unique_ptr<TGraphic> copy = CreateByClassName(value->ClassName());
    copy->Assign(value);
    Hold(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
    // Anything other than a bitmap, an empty picture included, is replaced by an empty bitmap,
    // which fires OnChange. The returned pointer stays owned by the picture.
    if (!dynamic_cast<TBitmap*>(graphic_.get())) Hold(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(graphic_.get());
}

TIcon* TPicture::Icon() {
    if (!dynamic_cast<TIcon*>(graphic_.get())) Hold(std::make_unique<TIcon>());
    return static_cast<TIcon*>(graphic_.get());
}

void TPicture::LoadFromStream(TStream& stream) {
    std::unique_ptr<TGraphic> graphic = CreateByContent(stream);
    graphic->LoadFromStream(stream);
    Hold(std::move(graphic));
}

void TPicture::LoadFromFile(const String& fileName) {
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

void TPicture::SaveToStream(TStream& stream) const {
    if (graphic_) graphic_->SaveToStream(stream);
}

void TPicture::SaveToFile(const String& fileName) const {
    TFileStream stream(fileName, fmCreate);
    SaveToStream(stream);
}

void TPicture::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TPicture*>(source)) SetGraphic(other->graphic_.get());
    else if (auto* graphic = dynamic_cast<const TGraphic*>(source)) SetGraphic(const_cast<TGraphic*>(graphic));
    else if (!source) SetGraphic(nullptr);
    else TPersistent::Assign(source);
}

void TPicture::AssignTo(TPersistent* dest) const {
    // Only a TGraphic target is filled here, and only when the picture holds a graphic; anything
    // else goes to the base class.
    if (auto* graphic = dynamic_cast<TGraphic*>(dest); graphic && graphic_) graphic->Assign(graphic_.get());
    else TPersistent::AssignTo(dest);
}

void TPicture::DefineProperties(TFiler& filer) {
    // The property is written only when a non-empty graphic is held.
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
        graphic_ && !graphic_->Empty());
}

void TPicture::ReadData(TStream& stream) {
    // The single length byte limits the name to 255 characters. For a bitmap the data holds 7,
    // then the characters TBitmap, then the bitmap's own stream.
    uint8_t length = 0;
    stream.ReadBuffer(&length, 1);
    String name(length, '\0');
    stream.ReadBuffer(name.data(), length);
    std::unique_ptr<TGraphic> graphic = CreateByClassName(name);
    graphic->LoadFromStream(stream);
    Hold(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) const {
    if (!graphic_) return;
    const String name = graphic_->ClassName();
    const uint8_t length = uint8_t(name.size());
    stream.WriteBuffer(&length, 1);
    stream.WriteBuffer(name.data(), name.size());
    graphic_->SaveToStream(stream);
}

}  // namespace vx
