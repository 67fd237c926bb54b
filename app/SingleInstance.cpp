#include "app/SingleInstance.h"

namespace vx {

// The data folder is shared by all users of the computer, so the name is
// global rather than per session.
TSingleInstance::TSingleInstance() : mutex_(CreateMutexW(nullptr, TRUE, L"Global\\Meridon.Vaultrix.DataFolder")) {
    first_ = mutex_ && GetLastError() != ERROR_ALREADY_EXISTS;
}

namespace {

// The hidden application window of the other copy: same class and title,
// another process.
BOOL CALLBACK FindOtherCopy(HWND window, LPARAM found) {
    wchar_t name[32];
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() || !GetClassNameW(window, name, 32) || lstrcmpW(name, L"VxApplication") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

void TSingleInstance::ShowRunningCopy() {
    HWND other = nullptr;
    EnumWindows(FindOtherCopy, reinterpret_cast<LPARAM>(&other));
    if (!other) return;
    HWND popup = GetLastActivePopup(other);
    if (IsIconic(popup)) ShowWindow(popup, SW_RESTORE);
    SetForegroundWindow(popup);
}

TSingleInstance::~TSingleInstance() {
    if (!mutex_) return;
    if (first_) ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}

}  // namespace vx
