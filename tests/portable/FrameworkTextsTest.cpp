// The framework's replaceable texts: English until replaced, English again
// when a replacement is taken back.
#include "framework/portable/FrameworkTexts.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using T = TFrameworkText;

// SetFrameworkText and FrameworkText take no object, so the texts are shared state; the test ends
// with ResetFrameworkTexts so that later tests read English again.
TEST(FrameworkTexts, ReplacementsAndTheEnglishThatComesBack) {
    EXPECT_EQ(FrameworkText(T::DeleteRecordQuestion), "Delete record?");
    EXPECT_EQ(FrameworkText(T::ButtonCancel), "Cancel");

    SetFrameworkText(T::DeleteRecordQuestion, "Slet?");
    SetFrameworkText(T::ButtonCancel, "Fortryd");
    EXPECT_EQ(FrameworkText(T::DeleteRecordQuestion), "Slet?");
    EXPECT_EQ(FrameworkText(T::ButtonCancel), "Fortryd");
    EXPECT_EQ(DefaultFrameworkText(T::ButtonCancel), "Cancel");

    // An empty replacement takes the replacement back, so the English default is answered again.
    SetFrameworkText(T::DeleteRecordQuestion, "");
    EXPECT_EQ(FrameworkText(T::DeleteRecordQuestion), "Delete record?");
    ResetFrameworkTexts();
    EXPECT_EQ(FrameworkText(T::ButtonCancel), "Cancel");

    // kFrameworkTextCount is the number of texts, so as an index it is out of range and raises
    // EListError.
    EXPECT_THROW(FrameworkText(T(kFrameworkTextCount)), EListError);
}

}  // namespace
}  // namespace vx
