// Loads the input as a skin blob through the whole element loader; a damaged
// skin must end in one of the loader's own errors with the loading mark set.
#include "framework/portable/RawImage.h"
#include "skin/SkinRead.h"
#include "skin/WinConvert.h"
#include "skin/WinSkinData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Larger skins are valid too, but only slow the search down.
    if (size < 4 || vx::LzhAnnouncedSize(data, size) > 256 * 1024) return 0;
    vx::TSkinElements skin;
    try {
        if (!skin.LoadSkin(data, size)) return 0;
    } catch (const vx::ElzhException&) {
    } catch (const vx::ESkinArchiveError&) {
    } catch (const vx::EInvalidGraphic&) {
    }
    if (skin.Loading()) return 0;
    if (skin.SysButtons.size() < 3 || skin.Buttons.FrameCount != 5 || skin.Buttons.RadioFrameCount == 0)
        __builtin_trap();
    return 0;
}
