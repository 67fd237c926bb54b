#include "framework/portable/FrameworkTexts.h"

#include <array>

namespace vx {

namespace {

// The words Windows itself puts on an English message box.
const std::array<String, kFrameworkTextCount> kDefaults = {
    "Delete record?", "No initial Find/Locate done first",
    "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No", "Help", "&Try Again", "&Continue",
};

// Empty where the program keeps the default. Used from the user-interface
// thread only, as every window is.
std::array<String, kFrameworkTextCount>& Replaced() {
    static std::array<String, kFrameworkTextCount> texts;
    return texts;
}

std::size_t Slot(TFrameworkText id) {
    const int index = int(id);
    if (index < 0 || index >= kFrameworkTextCount) throw EListError("No framework text has the number " +
                                                                    std::to_string(index));
    return std::size_t(index);
}

}  // namespace

const String& DefaultFrameworkText(TFrameworkText id) { return kDefaults[Slot(id)]; }

const String& FrameworkText(TFrameworkText id) {
    const String& replaced = Replaced()[Slot(id)];
    return replaced.empty() ? kDefaults[Slot(id)] : replaced;
}

void SetFrameworkText(TFrameworkText id, const String& text) { Replaced()[Slot(id)] = text; }

void ResetFrameworkTexts() {
    for (String& text : Replaced()) text.clear();
}

}  // namespace vx
