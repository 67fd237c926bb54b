// Hands a file, program or link to the Windows shell to open. Everything in
// components/ opens through here, so tests can see what would be opened
// without starting a browser or a mail program.
//
//   ShellOpen        ShellExecute with the verb "open", no owner window,
//                    no parameters and no folder
//   SetShellOpener   replaces what ShellOpen does; answers the previous one
#pragma once

#include "framework/portable/Exception.h"

#include <cstdint>
#include <functional>

namespace vx {

// Answers the shell's result: above 32 when the shell started something.
using TShellOpener = std::function<intptr_t(const String& target, int showCommand)>;

intptr_t ShellOpen(const String& target, int showCommand);
TShellOpener SetShellOpener(TShellOpener opener);

}  // namespace vx
