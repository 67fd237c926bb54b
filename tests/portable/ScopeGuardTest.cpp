// The guards that put state back at the end of a scope.
#include "framework/portable/Exception.h"
#include "framework/portable/ScopeGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx {
namespace {

// Runs a scope with both guards, left normally or by an exception; answers which guards ran.
std::vector<std::string> Leave(bool byException) {
    std::vector<std::string> ran;
    try {
        const auto exit = ScopeExit([&] { ran.push_back("exit"); });
        const auto fail = ScopeFail([&] { ran.push_back("fail"); });
        if (byException) throw Exception("The table is in use");
    } catch (const Exception&) {
    }
    return ran;
}

TEST(ScopeGuardTest, ExitRunsOnEveryWayOutAndFailOnlyOnAnException) {
    EXPECT_EQ(Leave(false), (std::vector<std::string>{"exit"}));
    EXPECT_EQ(Leave(true), (std::vector<std::string>{"fail", "exit"}));  // newest first, as locals go
}

TEST(ScopeGuardTest, TheFirstErrorIsTheOneReportedWhenPuttingBackFailsToo) {
    for (bool viaFail : {false, true}) {
        try {
            if (viaFail) {
                const auto guard = ScopeFail([] { throw Exception("putting back failed"); });
                throw Exception("The table is in use");
            } else {
                const auto guard = ScopeExit([] { throw Exception("putting back failed"); });
                throw Exception("The table is in use");
            }
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "The table is in use") << "via ScopeFail " << viaFail;
        }
    }
}

TEST(ScopeGuardTest, AnErrorWhilePuttingBackAfterSuccessReachesTheCaller) {
    EXPECT_THROW({ const auto guard = ScopeExit([] { throw Exception("putting back failed"); }); }, Exception);
}

// A guard made while an exception is handled (not unwinding) sees the
// handler's own way out, not the exception it handles.
TEST(ScopeGuardTest, AGuardInsideAHandlerTellsTheHandlersOwnWayOut) {
    std::vector<std::string> ran;
    try {
        throw Exception("first");
    } catch (const Exception&) {
        const auto fail = ScopeFail([&] { ran.push_back("fail"); });
        const auto exit = ScopeExit([&] { ran.push_back("exit"); });
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"exit"}));
}

}  // namespace
}  // namespace vx
