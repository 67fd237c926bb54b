#include "tests/program/ProgramDriver.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#include <fstream>
#include <shlobj.h>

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

namespace {

struct TWindowSearch {
    DWORD id;
    std::vector<HWND> found;
};

// Enumeration callbacks are stdcall on 32-bit Windows, which a lambda cannot be.
BOOL CALLBACK NoteProcessWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TWindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->id && IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

struct TChildSearch {
    const String& text;
    String windowClass;
    int n;
    HWND found = nullptr;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TChildSearch*>(data);
    if (!search->windowClass.empty() && !SameText(ClassOf(window), search->windowClass)) return TRUE;
    if (!search->text.empty() && WindowText(window) != search->text) return TRUE;
    if (search->n-- > 0) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

std::vector<HWND> TProgram::Windows() const {
    TWindowSearch search{info_.dwProcessId, {}};
    EnumWindows(NoteProcessWindow, reinterpret_cast<LPARAM>(&search));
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
    TChildSearch search{text, windowClass ? WideToAnsi(windowClass) : String(), n};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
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

String ProgramDataFolder() {
    wchar_t path[MAX_PATH];
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path);
    return WideToAnsi(path) + "\\Meridon\\Vaultrix\\Data\\";
}

bool ResetDataFolder() {
    const std::wstring folder = AnsiToWide(ProgramDataFolder());
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((folder + found.cFileName).c_str());
        while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return RunTool("\"" + BinFolder() + "vaultrix-data.exe\" init") == 0;
}

HWND WaitForLogin(const TProgram& program, DWORD milliseconds) {
    return Poll(milliseconds, [&]() -> HWND {
        for (HWND window : program.Windows())
            if (WindowText(window) == "Vaultrix" && FindChild(window, "OK")) return window;
        return nullptr;
    });
}

HWND WaitForMainWindow(const TProgram& program, DWORD milliseconds) {
    return Poll(milliseconds, [&]() -> HWND {
        for (HWND window : program.Windows()) {
            RECT r;
            GetWindowRect(window, &r);
            if (WindowText(window) == "Vaultrix" && r.right - r.left > 200 && !FindChild(window, "OK")) return window;
        }
        return nullptr;
    });
}

HWND LogIn(const TProgram& program, const String& password, String* information) {
    HWND login = WaitForLogin(program);
    if (!login) return nullptr;
    TypeInto(FindChild(login, "", L"Edit"), password);
    Click(FindChild(login, "OK"));
    if (information) {
        HWND box = nullptr;
        *information = program.WaitForMessageBox(&box);
        TProgram::Answer(box, IDOK);
        Settle();
    }
    return WaitForMainWindow(program);
}

// The navigator stands on the panel below the 28-pixel tool bar.
void PressNavigator(HWND main, TNavigatorButton button) {
    HWND navigator = ControlAt(main, 20, 28 + 182);
    RECT r;
    GetClientRect(navigator, &r);
    ClickAt(navigator, r.right * (2 * button + 1) / 18, r.bottom / 2);
}

namespace {

BOOL CALLBACK NotePopupMenu(HWND window, LPARAM data) {
    if (ClassOf(window) != "#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<BOOL*>(data) = TRUE;
    return FALSE;
}

}  // namespace

bool ChooseMenuItem(HWND window, int menu, int item) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    const auto inMenu = [thread] {
        GUITHREADINFO info{sizeof info};
        return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE) != 0;
    };
    const auto popupShown = [thread] {
        BOOL shown = FALSE;
        EnumThreadWindows(thread, NotePopupMenu, reinterpret_cast<LPARAM>(&shown));
        return shown != FALSE;
    };
    const auto key = [window](WPARAM code) {
        PostMessageW(window, WM_KEYDOWN, code, 1);
        PostMessageW(window, WM_KEYUP, code, 0xC0000001);
    };
    // A modal window (a message box closing, a dialog) would take the keys.
    if (!Poll(10000, [window] { return IsWindowEnabled(window) != FALSE; })) return false;
    // The menu key selects the first menu of the bar; Down opens it on its
    // first item. A menu loop that loses the activation ends on its own, so
    // opening is tried again; each step waits for the menu to be where it should.
    bool open = false;
    for (int attempt = 0; attempt < 3 && !open; ++attempt) {
        SetForegroundWindow(window);
        PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
        if (Poll(5000, inMenu)) {
            for (int i = 0; i < menu; ++i) key(VK_RIGHT);
            key(VK_DOWN);
            open = Poll(5000, popupShown);
        }
        if (!open) {
            key(VK_ESCAPE);
            key(VK_ESCAPE);
            Poll(5000, [&] { return !inMenu(); });
        }
    }
    if (!open) return false;
    for (int i = 0; i < item; ++i) key(VK_DOWN);
    key(VK_RETURN);
    const bool closed = Poll(5000, [&] { return !inMenu(); });
    Settle();
    return closed;
}

HWND ControlAt(HWND window, int x, int y) {
    POINT point{x, y};
    for (HWND child; (child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE)) && child != window;) {
        MapWindowPoints(window, child, &point, 1);
        window = child;
    }
    return window;
}

std::vector<COLORREF> ClientPixels(HWND window, const RECT& rect) {
    POINT origin{rect.left, rect.top};
    ClientToScreen(window, &origin);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    std::vector<COLORREF> pixels(std::size_t(width) * std::size_t(height));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    GetDIBits(memory, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

}  // namespace vx::test
