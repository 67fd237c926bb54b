#include "app/SingleInstance.h"

namespace vx {

// The data folder is shared by all users of the computer, so the name is
// global rather than per session.
TSingleInstance::TSingleInstance() : mutex_(CreateMutexW(nullptr, TRUE, L"Global\\Meridon.Vaultrix.DataFolder")) {
    first_ = mutex_ && GetLastError() != ERROR_ALREADY_EXISTS;
}

TSingleInstance::~TSingleInstance() {
    if (!mutex_) return;
    if (first_) ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}

}  // namespace vx
