/*
 * Routes every shell open through one replaceable static opener, which starts as ShellExecuteW
 * with the target converted to wide text.
 */
#include "components/ShellOpen.h"

#include "framework/portable/AnsiText.h"

#include <windows.h>

#include <shellapi.h>

#include <utility>

namespace vx {

namespace {

intptr_t ShellExecuteOpen(const String& target, int showCommand) {
    return reinterpret_cast<intptr_t>(
        ShellExecuteW(nullptr, L"open", AnsiToWide(target).c_str(), nullptr, nullptr, showCommand));
}

TShellOpener& Opener() {
    static TShellOpener opener = ShellExecuteOpen;
    return opener;
}

}  // namespace

// An empty opener answers 0, which counts as failure, since only results above 32 mean success.
intptr_t ShellOpen(const String& target, int showCommand) { return Opener() ? Opener()(target, showCommand) : 0; }

TShellOpener SetShellOpener(TShellOpener opener) { return std::exchange(Opener(), std::move(opener)); }

}  // namespace vx
