// The application and the screen belong to a scope. The whole run of these
// tests has one, as the program's run has; a scope made inside it stands in
// for it until it ends.
#include "framework/win32/ApplicationScope.h"
#include "framework/win32/Forms.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx {
namespace {

class TFrameworkEnvironment : public ::testing::Environment {
public:
    void SetUp() override { scope_ = std::make_unique<TApplicationScope>(); }
    void TearDown() override { scope_.reset(); }

private:
    std::unique_ptr<TApplicationScope> scope_;
};

[[maybe_unused]] ::testing::Environment* const kFramework =
    ::testing::AddGlobalTestEnvironment(new TFrameworkEnvironment);

TEST(ApplicationScopeTest, AnInnerScopeFreesItsFormsWhileItsObjectsStandAndGivesTheOuterOnesBack) {
    TApplication* const outerApplication = Application;
    TScreen* const outerScreen = Screen;
    ASSERT_NE(outerApplication, nullptr);
    ASSERT_NE(outerScreen, nullptr);
    HWND formWindow = nullptr, applicationWindow = nullptr;
    bool destroyedInside = false;
    {
        TApplicationScope inner;
        TApplication* const innerApplication = Application;
        EXPECT_NE(innerApplication, outerApplication);
        EXPECT_NE(Screen, outerScreen);
        Application->Initialize();
        applicationWindow = Application->Handle();
        auto* form = new TForm(Application);
        formWindow = form->Handle();
        EXPECT_EQ(GetWindow(formWindow, GW_OWNER), applicationWindow);
        EXPECT_EQ(Screen->FormCount(), 1);
        form->OnDestroy = [&](TObject*) {
            destroyedInside = Application == innerApplication && Screen->FormCount() == 0 && IsWindow(formWindow);
        };
    }
    EXPECT_TRUE(destroyedInside);
    EXPECT_FALSE(IsWindow(formWindow));
    EXPECT_FALSE(IsWindow(applicationWindow));
    EXPECT_EQ(Application, outerApplication);
    EXPECT_EQ(Screen, outerScreen);
}

}  // namespace
}  // namespace vx
