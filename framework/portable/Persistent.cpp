/*
 * Gives TPersistent its class record and its default assignment, which hands the work to the
 * source's AssignTo and raises EConvertError when no class handles the pair.
 */
#include "framework/portable/Persistent.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

namespace vx {

const TClassInfo& TPersistent::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TPersistent>("TPersistent", TObject::StaticClassInfo()).Build();
    return info;
}

void TPersistent::Assign(const TPersistent* source) {
    if (source) {
        source->AssignTo(this);
        return;
    }
    // A null source has no AssignTo to call, so the refusal is raised here instead.
    throw EConvertError(Format("Cannot assign a nil to a %s", ClassName()));
}

void TPersistent::AssignTo(TPersistent* dest) const {
    throw EConvertError(Format("Cannot assign a %s to a %s", ClassName(), dest->ClassName()));
}

void TPersistent::DefineProperties(TFiler&) {}

}  // namespace vx
