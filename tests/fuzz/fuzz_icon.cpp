// Any bytes must either give entries that lie inside the data or raise EInvalidGraphic.
#include "framework/portable/IconFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const std::vector<vx::TIconEntry> entries = vx::ReadIconDirectory(data, size);
        if (entries.empty() || vx::PickIcon(entries, 32, 32) >= entries.size()) std::abort();
        for (const vx::TIconEntry& entry : entries)
            if (entry.Size == 0 || entry.Offset + entry.Size > size || entry.Width <= 0 || entry.Height <= 0)
                std::abort();
    } catch (const vx::EInvalidGraphic&) {
    }
    return 0;
}
