#include "tests/program/ProgramDriver.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#include <fstream>

namespace vx::test {

namespace {

String ModuleFolder() {
    wchar_t name[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
    return ExtractFilePath(WideToAnsi(std::wstring_view(name, length)));
}

template <class Found>
auto Poll(DWORD milliseconds, Found found) -> decltype(found()) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (auto result = found()) return result;
        if (GetTickCount() - start > milliseconds) return {};
        Sleep(50);
    }
}

String ClassOf(HWND window) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    return WideToAnsi(name);
}

}  // namespace

String BinFolder() { return ModuleFolder() + "..\\bin\\"; }

String ArtifactFolder() {
    const String folder = ModuleFolder() + "..\\test-artifacts\\";
    CreateDirectoryW(AnsiToWide(folder).c_str(), nullptr);
    return folder;
}

TProgram::TProgram() {
    STARTUPINFOW startup{sizeof startup};
    std::wstring command = L"\"" + AnsiToWide(BinFolder() + "Vaultrix.exe") + L"\"";
    // The program finds its skin and language files in its current folder.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        AnsiToWide(BinFolder()).c_str(), &startup, &info_))
        throw Exception("Vaultrix.exe could not be started");
}

TProgram::~TProgram() {
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(info_.hProcess, 99);
        WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

DWORD TProgram::WaitForExit(DWORD milliseconds) {
    WaitForSingleObject(info_.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

std::vector<HWND> TProgram::Windows() const {
    struct Search {
        DWORD id;
        std::vector<HWND> found;
    } search{info_.dwProcessId, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->id && IsWindowVisible(window)) s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND TProgram::WaitForWindow(const String& caption, const wchar_t* windowClass, DWORD milliseconds) const {
    return Poll(milliseconds, [&]() -> HWND {
        for (HWND window : Windows())
            if (WindowText(window) == caption && (!windowClass || ClassOf(window) == WideToAnsi(windowClass)))
                return window;
        return nullptr;
    });
}

String TProgram::WaitForMessageBox(HWND* box, DWORD milliseconds) const {
    HWND found = Poll(milliseconds, [&]() -> HWND {
        for (HWND window : Windows())
            if (ClassOf(window) == "#32770") return window;
        return nullptr;
    });
    if (box) *box = found;
    if (!found) return "";
    wchar_t text[8192];
    GetDlgItemTextW(found, 0xFFFF, text, 8192);
    return WideToAnsi(text);
}

void TProgram::Answer(HWND box, int button) { PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

DWORD RunTool(const String& commandLine) {
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION info{};
    std::wstring command = AnsiToWide(commandLine);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &info))
        return DWORD(-1);
    WaitForSingleObject(info.hProcess, 60000);
    DWORD code = DWORD(-1);
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return code;
}

HWND FindChild(HWND parent, const String& text, const wchar_t* windowClass, int n) {
    struct Search {
        const String& text;
        String windowClass;
        int n;
        HWND found = nullptr;
    } search{text, windowClass ? WideToAnsi(windowClass) : String(), n};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (!s->windowClass.empty() && !SameText(ClassOf(window), s->windowClass)) return TRUE;
            if (!s->text.empty() && WindowText(window) != s->text) return TRUE;
            if (s->n-- > 0) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Asked of the window itself: GetWindowText does not read the text of a
// control of another process.
String WindowText(HWND window) {
    wchar_t text[4096];
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                             &length))
        return "";
    return WideToAnsi(std::wstring_view(text, std::size_t(length)));
}

void TypeInto(HWND edit, const String& text) {
    for (wchar_t ch : AnsiToWide(text)) PostMessageW(edit, WM_CHAR, ch, 1);
    Settle();
}

void Click(HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
    Settle();
}

void ClickAt(HWND window, int x, int y) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Settle();
}

void Settle(DWORD milliseconds) { Sleep(milliseconds); }

void SaveScreenshot(HWND window, const String& name) {
    RECT r;
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    const DWORD stride = DWORD((width * 3 + 3) & ~3), size = stride * DWORD(height);
    BITMAPFILEHEADER file{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
                          DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
    std::ofstream out(AnsiToWide(ArtifactFolder() + name + ".bmp").c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), std::streamsize(size));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

}  // namespace vx::test
