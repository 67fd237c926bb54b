// One running copy per computer: a second copy on the same data folder would
// decipher files that are plain already, so it is told and ends at once.
#pragma once

#include <windows.h>

namespace vx {

class TSingleInstance {
public:
    TSingleInstance();
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;
    // False when another copy of the program is running.
    bool First() const { return first_; }
    // Brings the window the running copy last used to the front.
    static void ShowRunningCopy();

private:
    HANDLE mutex_;
    bool first_;
};

}  // namespace vx
