// Reads a form description into a root component (a form): creates the
// owned components by class name, assigns properties in stored order while
// every component is in the loading state, resolves references between
// components, then calls Loaded on each component (root first).
#pragma once

#include "Component.h"

namespace vx {

// Raises EReadError naming the line for malformed text, an unknown class,
// property or identifier, or a value that does not fit its property.
void ReadForm(TComponent* root, const char* text, size_t length);
inline void ReadForm(TComponent* root, const String& text) { ReadForm(root, text.data(), text.size()); }

// Identifiers that stand for integers in form descriptions (colours,
// cursors, character sets): clWindow, crHandPoint, DEFAULT_CHARSET.
void RegisterIdentConst(const String& ident, int64_t value);
bool IdentToInt(const String& ident, int64_t& value);

}  // namespace vx
