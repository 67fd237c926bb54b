// No exception goes back into Windows: what a window, timer or hook
// procedure raises reaches the application's handler and stops there. The
// messages are sent straight to the windows, as the test is about their
// procedures.
#include "framework/win32/ApplicationScope.h"
#include "framework/win32/EntryGuard.h"
#include "framework/win32/ExtCtrls.h"
#include "framework/win32/Forms.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

TEST(EntryGuardTest, AnExceptionFromAnEntryPointOfWindowsReachesTheHandlerAndStopsThere) {
    TApplicationScope run;  // its own main form, which closing the hidden window closes
    Application->Initialize();
    std::vector<String> handled;
    Application->OnException = [&](TObject*, const std::exception& e) { handled.push_back(e.what()); };
    TForm* mainForm = nullptr;
    Application->CreateForm(mainForm);
    mainForm->OnKeyDown = [](TObject*, WORD&, TShiftState) { throw Exception("from the window procedure"); };
    mainForm->OnClose = [](TObject*, TCloseAction&) { throw Exception("from the application window"); };
    TTimer timer(nullptr);
    timer.SetInterval(10);
    timer.OnTimer = [&](TObject*) {
        timer.SetEnabled(false);
        throw Exception("from the timer procedure");
    };

    SendMessageW(mainForm->Handle(), WM_KEYDOWN, 'A', 0);
    // A close that fails is no close of the hidden window either.
    SendMessageW(Application->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(Application->Handle()));
    timer.SetEnabled(true);
    for (int i = 0; i < 200 && handled.size() < 3; ++i) {
        Sleep(10);
        Application->ProcessMessages();
    }
    EXPECT_EQ(handled, (std::vector<String>{"from the window procedure", "from the application window",
                                            "from the timer procedure"}));
    EXPECT_EQ(GuardedCall(7, []() -> int { throw Exception("from a hook"); }), 7);
    EXPECT_EQ(handled.back(), "from a hook");
}

}  // namespace
}  // namespace vx
