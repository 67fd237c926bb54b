// The framework's own texts that the user sees: its questions, its messages
// and the captions of its message boxes' buttons. They start in English, so
// the framework works without a program; a program that speaks another
// language puts its own texts in place.
//
//   TFrameworkText         the replaceable texts
//   FrameworkText          the text in use
//   SetFrameworkText       replaces one; an empty text brings the English back
//   ResetFrameworkTexts    brings every English text back
//   DefaultFrameworkText   the English text
#pragma once

#include "Exception.h"

namespace vx {

enum class TFrameworkText {
    DeleteRecordQuestion,  // asked before a data control deletes a record
    NoSearchToContinue,    // a search is continued that never began
    ButtonOK,              // the buttons of a message box, "&" before an access key
    ButtonCancel,
    ButtonAbort,
    ButtonRetry,
    ButtonIgnore,
    ButtonYes,
    ButtonNo,
    ButtonHelp,
    ButtonTryAgain,
    ButtonContinue,
};
constexpr int kFrameworkTextCount = int(TFrameworkText::ButtonContinue) + 1;

const String& FrameworkText(TFrameworkText id);
void SetFrameworkText(TFrameworkText id, const String& text);
void ResetFrameworkTexts();
const String& DefaultFrameworkText(TFrameworkText id);

}  // namespace vx
