// The one guard of every entry point from Windows: window procedures
// (VxWindowProc, the application window's), hook procedures (the message
// box's captions; the skin engine's window-creation and activation hook and
// its subclass procedures), timer procedures.
//
//   GuardedCall(fallback, body)  runs body and answers its result; an
//                                exception goes to the application's handler
//                                (its message is shown, the program goes on)
//                                and fallback is answered instead
//   GuardedCall(body)            the same for a body that answers nothing
//
// No exception may cross back into Windows: it would unwind through system
// code that knows nothing of it. An entry point is one short function that
// calls the guard once and, inside it, the object's method:
//
//     LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) {
//         GuardedCall([&] { Hooked(code, wParam); });
//         return CallNextHookEx(nullptr, code, wParam, lParam);
//     }
#pragma once

namespace vx {

// Hands the exception in flight to the application's handler; without an
// application (outside its scope) the exception is dropped. Call it only
// inside a catch block; it never throws.
void HandleExceptionFromWindow() noexcept;

template <class R, class F>
R GuardedCall(R fallback, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        HandleExceptionFromWindow();
        return fallback;
    }
}

template <class F>
void GuardedCall(F&& body) noexcept {
    try {
        body();
    } catch (...) {
        HandleExceptionFromWindow();
    }
}

}  // namespace vx
