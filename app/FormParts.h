// The components a form of the program relies on, looked up once by name
// and checked: a form description that lacks one fails loudly at start-up,
// not with a null pointer later.
#pragma once

#include "framework/portable/Component.h"
#include "framework/portable/SysUtils.h"

namespace vx {

// The component of owner named name, as a T; raises an error naming both
// when owner has no such component of that class.
template <class T>
T* RequirePart(const TComponent& owner, const char* name) {
    T* part = dynamic_cast<T*>(owner.FindComponent(name));
    if (!part) throw Exception(Format("The form %s lacks its component %s", owner.Name(), name));
    return part;
}

}  // namespace vx
