// Form descriptions: any input is read or refused with EReadError, never a
// crash, a hang or a leak; what reads applies to real components.
#include "framework/portable/FormReader.h"
#include "tests/portable/TestComponents.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool registered = (vx::test::RegisterTestComponents(), vx::RegisterIdentConst("clTest", 42), true);
    (void)registered;
    vx::test::TGadgetForm form(nullptr);
    try {
        vx::ReadForm(&form, reinterpret_cast<const char*>(data), size);
    } catch (const vx::Exception&) {
    }
    return 0;
}
