// TFormShaper: gives a window a non-rectangular outline. It keeps a region
// prepared in advance as a list of rectangles, stored with the form as the
// binary property "FormShape", and on request makes a system region of it
// and gives that to its owner form or to another window control.
#pragma once

#include "components/ShapeStream.h"
#include "framework/win32/Controls.h"

#include <memory>

namespace vx {

class TFormShaper : public TComponent {
    VX_CLASS(TFormShaper, TComponent)

    explicit TFormShaper(TComponent* owner);
    ~TFormShaper() override;

    bool Active() const { return active_; }
    // True shapes the target (once; new data waits for the next activation),
    // false takes the outline off. Nothing happens without a target window.
    // While the form is read, activation waits until it is loaded, so the
    // stored shape is there whatever order the description gives.
    virtual void SetActive(bool value);
    // nullptr: the owner. A change first deactivates; the new target is not
    // shaped until Active is set again.
    TWinControl* ControlToShape() const { return controlToShape_; }
    virtual void SetControlToShape(TWinControl* value);

    // A new stream the caller owns, holding the shape in the "FormShape" format.
    std::unique_ptr<TMemoryStream> Shape() const;
    // Reads the shape as the stored property is read, from the stream's position.
    void SetShape(TStream& stream);

    // Region data; empty when there is none.
    const TRegionBytes& RegionData() const { return data_; }
    // The region last made, kept but owned by the window it was given to.
    HRGN RegionHandle() const { return region_; }

    void DefineProperties(TFiler& filer) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

private:
    // The published "Shape": reading gives a new stream the caller frees;
    // writing reads the whole stream given, and nullptr clears the shape as
    // an empty stream does.
    TMemoryStream* NewShapeStream() const { return Shape().release(); }
    void AssignShape(TMemoryStream* stream);

    TWinControl* Target() const;
    void ReadShape(TStream& stream);
    void WriteShape(TStream& stream) const;
    void ApplyShape();
    void ClearShape();
    void RemoveRegion();

    TRegionBytes data_;
    HRGN region_ = nullptr;
    bool active_ = false;
    bool activateWhenLoaded_ = false;
    TWinControl* controlToShape_ = nullptr;
};

void RegisterFormShaper();

}  // namespace vx
