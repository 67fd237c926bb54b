// Reads the input as text and as comma text, writes the list back and reads
// that again: the second list must equal the first.
#include "framework/portable/StringList.h"

#include <cstddef>
#include <cstdint>

namespace {

using Reader = void (vx::TStrings::*)(const vx::String&);
using Writer = vx::String (vx::TStrings::*)() const;

void CheckRoundTrip(const vx::String& input, Reader read, Writer write) {
    vx::TStringList first;
    (first.*read)(input);
    vx::TStringList second;
    (second.*read)((first.*write)());
    if (!second.Equals(first)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vx::String input(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(input, &vx::TStrings::SetText, &vx::TStrings::Text);
    CheckRoundTrip(input, &vx::TStrings::SetCommaText, &vx::TStrings::CommaText);
    return 0;
}
