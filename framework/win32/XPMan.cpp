/*
 * Gives TXPManifest class information: creatable, derived from TComponent, with no properties or
 * events of its own.
 */
#include "framework/win32/XPMan.h"

#include "framework/portable/TypeInfo.h"

namespace vx {

const TClassInfo& TXPManifest::StaticClassInfo() {
    static const TClassInfo info =
        TClassBuilder<TXPManifest>("TXPManifest", TComponent::StaticClassInfo()).Creatable().Build();
    return info;
}

}  // namespace vx
