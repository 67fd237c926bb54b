// TXPManifest: stands on a form to say that the program carries a manifest
// for the themed common controls (version 6). The manifest itself is a
// resource of the program; the component holds nothing.
#pragma once

#include "framework/portable/Component.h"

namespace vx {

class TXPManifest : public TComponent {
    VX_CLASS(TXPManifest, TComponent)
    using TComponent::TComponent;
};

}  // namespace vx
