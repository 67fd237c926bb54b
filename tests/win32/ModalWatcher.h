// For tests that run a modal loop (ShowModal, a message box): while the
// loop runs, a timer looks for the window and acts on it, as a person would.
//
//   TModalWatcher     finds a window every 50 ms and acts on it once
//   FindMessageBox    the open message box, or nullptr
//   MessageBoxText    the text of a message box
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace vx::test {

inline HWND FindMessageBox() { return FindWindowW(L"#32770", nullptr); }

inline std::wstring MessageBoxText(HWND box) {
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    return text;
}

class TModalWatcher {
public:
    TModalWatcher(std::function<HWND()> find, std::function<void(HWND)> act)
        : find_(std::move(find)), act_(std::move(act)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    ~TModalWatcher() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    TModalWatcher(const TModalWatcher&) = delete;
    TModalWatcher& operator=(const TModalWatcher&) = delete;

    bool Acted() const { return acted_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        TModalWatcher* self = current_;
        if (!self || self->acted_) return;
        if (HWND window = self->find_()) {
            self->acted_ = true;
            self->act_(window);
        }
    }

    static inline TModalWatcher* current_ = nullptr;
    std::function<HWND()> find_;
    std::function<void(HWND)> act_;
    UINT_PTR timer_ = 0;
    bool acted_ = false;
};

}  // namespace vx::test
