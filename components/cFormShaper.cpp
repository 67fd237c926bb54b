#include "components/cFormShaper.h"

#include "framework/portable/TypeInfo.h"
#include "framework/win32/GdiObjects.h"

#include <utility>

namespace vx {

const TClassInfo& TFormShaper::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TFormShaper>("TFormShaper", TComponent::StaticClassInfo())
            .Property("Active", &TFormShaper::Active, &TFormShaper::SetActive)
            .Property("ControlToShape", &TFormShaper::ControlToShape, &TFormShaper::SetControlToShape)
            .Property("Shape", &TFormShaper::NewShapeStream, &TFormShaper::AssignShape)
            .Creatable()
            .Build();
    return info;
}

TFormShaper::TFormShaper(TComponent* owner) : TComponent(owner) {}

// The region belongs to the window it was given to; only the data goes.
TFormShaper::~TFormShaper() { Destroying(); }

TWinControl* TFormShaper::Target() const {
    return controlToShape_ ? controlToShape_ : dynamic_cast<TWinControl*>(Owner());
}

void TFormShaper::SetActive(bool value) {
    if (InState(csLoading)) {
        activateWhenLoaded_ = value;
        return;
    }
    if (!Target()) return;
    if (value) {
        ApplyShape();
    } else {
        RemoveRegion();
        active_ = false;
    }
}

void TFormShaper::SetControlToShape(TWinControl* value) {
    if (active_) SetActive(false);
    if (controlToShape_) controlToShape_->RemoveFreeNotification(this);
    controlToShape_ = value;
    if (value) value->FreeNotification(this);
}

void TFormShaper::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == controlToShape_) {
        controlToShape_ = nullptr;
        active_ = false;
    }
}

void TFormShaper::Loaded() {
    TComponent::Loaded();
    if (std::exchange(activateWhenLoaded_, false)) SetActive(true);
}

void TFormShaper::ApplyShape() {
    if (data_.empty() || active_) return;
    TGdiRegion region(ExtCreateRegion(nullptr, DWORD(data_.size()), reinterpret_cast<const RGNDATA*>(data_.data())));
    if (!region) return;
    // Once given to the window the region is the system's; it stays ours
    // only when the window refuses it.
    if (!SetWindowRgn(Target()->Handle(), region, TRUE)) return;
    region_ = region.Detach();
    active_ = true;
}

// Takes the outline off the target, if its window exists at all.
void TFormShaper::RemoveRegion() {
    TWinControl* target = Target();
    if (target && target->HandleAllocated()) SetWindowRgn(target->HandleOrNull(), nullptr, TRUE);
}

// Without data there is no region on the target either, so the component
// is inactive afterwards and a later activation shapes it again.
void TFormShaper::ClearShape() {
    RemoveRegion();
    data_.clear();
    region_ = nullptr;
    active_ = false;
}

void TFormShaper::ReadShape(TStream& stream) {
    if (std::optional<TRegionBytes> data = ReadShapeStream(stream)) data_ = std::move(*data);
    else ClearShape();
}

void TFormShaper::WriteShape(TStream& stream) const { WriteShapeStream(stream, data_); }

std::unique_ptr<TMemoryStream> TFormShaper::Shape() const {
    auto stream = std::make_unique<TMemoryStream>();
    WriteShape(*stream);
    stream->SetPosition(0);
    return stream;
}

void TFormShaper::SetShape(TStream& stream) { ReadShape(stream); }

// A stream handed over as a value is its whole content: one just written
// stands at its end, and reading from there would take it for no shape.
void TFormShaper::AssignShape(TMemoryStream* stream) {
    TMemoryStream none;
    TStream& source = stream ? *stream : none;
    source.SetPosition(0);
    ReadShape(source);
}

void TFormShaper::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "FormShape", [this](TStream& s) { ReadShape(s); }, [this](TStream& s) { WriteShape(s); }, true);
}

void RegisterFormShaper() { RegisterClassInfo(TFormShaper::StaticClassInfo()); }

}  // namespace vx
