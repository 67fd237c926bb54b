/*
 * Drives the program under test from outside its process. TProgram starts it from the bin folder
 * and reads its visible windows, focus, active window and menu state, while the free functions
 * send real keyboard and mouse input, read window texts and screen pixels, and find controls by
 * text, class or point. Most waits go through Poll, which retries a check until it yields a true
 * value or time runs out, so on timeout callers get nullptr, false or an empty string rather than
 * an error. Typing lands wherever the focus is when the program reads the keys, so callers wait
 * for the focus before they type. While a TOpenedPages lives, the registry's open command for
 * .html is redirected.
 */
#include "tests/program/ProgramDriver.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "tables/TableDetection.h"
#include "tables/VaultrixTables.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <shlobj.h>

namespace vx::test {

namespace {

// The folder of the running test executable, with its trailing backslash, found from the module's
// full path.
String ModuleFolder() {
    wchar_t name[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
    return ExtractFilePath(WideToAnsi(std::wstring_view(name, length)));
}

// Calls found at least once, even with zero milliseconds, and returns its first true result. After
// the deadline it returns a value-initialized result (nullptr, false). The unsigned tick
// subtraction stays correct across a GetTickCount wrap.
template <class Found>
auto Poll(DWORD milliseconds, Found found, DWORD interval = 20) -> decltype(found()) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (auto result = found()) return result;
        if (GetTickCount() - start > milliseconds) return {};
        Sleep(interval);
    }
}

String ClassOf(HWND window) {
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    return WideToAnsi(name);
}

// Stops the thread-window enumeration at the first visible window of class #32768 and sets the
// BOOL it was given; that is how this code tells that a popup menu is open.
BOOL CALLBACK NotePopupMenu(HWND window, LPARAM data) {
    if (ClassOf(window) != "#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<BOOL*>(data) = TRUE;
    return FALSE;
}

}  // namespace

// The bin folder is a sibling of the folder holding the test executable.
String BinFolder() { return ModuleFolder() + "..\\bin\\"; }

// Made on each call; CreateDirectoryW fails harmlessly when the folder already exists.
String ArtifactFolder() {
    const String folder = ModuleFolder() + "..\\test-artifacts\\";
    CreateDirectoryW(AnsiToWide(folder).c_str(), nullptr);
    return folder;
}

// info_ keeps the process and thread handles that the destructor closes, and the ids that Windows,
// Focus and menu queries use.
TProgram::TProgram() {
    STARTUPINFOW startup{sizeof startup};
    std::wstring command = L"\"" + AnsiToWide(BinFolder() + "Vaultrix.exe") + L"\"";
    // The program finds its skin and language files in its current folder.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        AnsiToWide(BinFolder()).c_str(), &startup, &info_))
        throw Exception("Vaultrix.exe could not be started");
}

// A program still running when the object dies is ended with code 99, so a failed test never
// leaves it open for the next test.
TProgram::~TProgram() {
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(info_.hProcess, 99);
        WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

// If the program has not ended in time, GetExitCodeProcess reports STILL_ACTIVE, so a caller can
// compare against 0 without checking the wait.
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

// text is held by reference, so a search must not outlive the string passed to FindChild.
struct TChildSearch {
    const String& text;
    String windowClass;
    int n;
    HWND found = nullptr;
};

// An empty class or empty text matches anything. n counts matches left to skip: with n = 1 the
// first match decrements it to 0 and is passed over, and the second match is the one returned.
BOOL CALLBACK MatchChild(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TChildSearch*>(data);
    if (!search->windowClass.empty() && !SameText(ClassOf(window), search->windowClass)) return TRUE;
    if (!search->text.empty() && WindowText(window) != search->text) return TRUE;
    if (search->n-- > 0) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

// Only visible top-level windows owned by the program's process are returned, in z-order as
// EnumWindows gives them.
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

// Any visible dialog-class window of the process counts as the message box. The 0xFFFF child's
// text is returned as its message, and the handle goes to *box when box is not null.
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

// Clicks the button with the given id if the box has one, then waits up to 10 s for the box to be
// destroyed.
void TProgram::Answer(HWND box, int button) {
    if (HWND control = GetDlgItem(box, button)) Click(control);
    Poll(10000, [box] { return !IsWindow(box); });
}

// Asks about the program's first thread, the one CreateProcess reported, so the answer is nullptr
// if that thread has no GUI state.
HWND TProgram::Focus() const {
    GUITHREADINFO info{sizeof info};
    return GetGUIThreadInfo(info_.dwThreadId, &info) ? info.hwndFocus : nullptr;
}

HWND TProgram::ActiveWindow() const {
    GUITHREADINFO info{sizeof info};
    return GetGUIThreadInfo(info_.dwThreadId, &info) ? info.hwndActive : nullptr;
}

bool TProgram::PopupMenuShown() const {
    BOOL shown = FALSE;
    EnumThreadWindows(info_.dwThreadId, NotePopupMenu, reinterpret_cast<LPARAM>(&shown));
    return shown != FALSE;
}

bool TProgram::InMenu() const {
    GUITHREADINFO info{sizeof info};
    return GetGUIThreadInfo(info_.dwThreadId, &info) && (info.flags & GUI_INMENUMODE) != 0;
}

bool TProgram::WaitForFocus(HWND window, DWORD milliseconds) const {
    return Poll(milliseconds, [&] { return Focus() == window; });
}

namespace {

// Returns an empty string both when the value is missing and when it is not a REG_SZ that fits in
// the buffer.
std::wstring RegistryText(HKEY root, const std::wstring& key) {
    wchar_t value[1024] = L"";
    DWORD size = sizeof value;
    if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) return L"";
    return value;
}

void SetRegistryText(HKEY root, const std::wstring& key, const std::wstring& value) {
    RegSetKeyValueW(root, key.c_str(), nullptr, REG_SZ, value.c_str(), DWORD((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

// Points the .html open command at cmd, which writes the opened path into the artifact file. If
// .html had no file type, htmlfile is registered and left in place afterwards; the old command is
// kept for the destructor.
TOpenedPages::TOpenedPages() : file_(AnsiToWide(ArtifactFolder() + "opened-page.txt")) {
    std::wstring type = RegistryText(HKEY_CLASSES_ROOT, L".html");
    if (type.empty()) {
        type = L"htmlfile";
        SetRegistryText(HKEY_CLASSES_ROOT, L".html", type);
    }
    key_ = type + L"\\shell\\open\\command";
    command_ = RegistryText(HKEY_CLASSES_ROOT, key_);
    DeleteFileW(file_.c_str());
    SetRegistryText(HKEY_CLASSES_ROOT, key_, L"cmd.exe /c echo %1>\"" + file_ + L"\"");
}

TOpenedPages::~TOpenedPages() { SetRegistryText(HKEY_CLASSES_ROOT, key_, command_); }

// The file is deleted after each read, so the next Wait sees only a page opened after this one. An
// empty string means nothing was opened in time.
String TOpenedPages::Wait(DWORD milliseconds) {
    String path;
    Poll(milliseconds, [&] {
        std::ifstream in(file_.c_str());
        return bool(std::getline(in, path)) && !path.empty();
    });
    DeleteFileW(file_.c_str());
    return path;
}

// The result is DWORD(-1) when the tool cannot start, and STILL_ACTIVE when it runs past 60
// seconds; both differ from 0.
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

// EnumChildWindows visits descendants at every depth, so the nth match may sit inside a panel.
HWND FindChild(HWND parent, const String& text, const wchar_t* windowClass, int n) {
    TChildSearch search{text, windowClass ? WideToAnsi(windowClass) : String(), n};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Asked of the window itself: GetWindowText does not read the text of a
// control of another process.
String WindowText(HWND window) {
    // length is the count of characters the control copied, so the text is cut at 4095 characters.
    // A hung window or a 5 s timeout gives an empty string.
    wchar_t text[4096];
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                             &length))
        return "";
    return WideToAnsi(std::wstring_view(text, std::size_t(length)));
}

namespace {

// Both the virtual key and its scan code are filled, since some programs read one and some the
// other.
INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT CharacterInput(wchar_t ch, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = ch;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// One SendInput call places the whole sequence in the input stream together, so other input cannot
// fall between its events.
void Send(std::vector<INPUT> inputs) { SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)); }

INPUT MouseInput(DWORD flags, int x, int y) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    input.mi.dx = LONG(x * 65535 / std::max(GetSystemMetrics(SM_CXSCREEN) - 1, 1));
    input.mi.dy = LONG(y * 65535 / std::max(GetSystemMetrics(SM_CYSCREEN) - 1, 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

}  // namespace

// Modifiers go down in order and come up in reverse, so Ctrl+Shift+X releases Shift before Ctrl.
void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) inputs.push_back(KeyInput(*it, true));
    Send(inputs);
}

// Letters, digits and what the keyboard layout has a key for are typed with
// that key (and Shift where needed); anything else as a Unicode character.
void TypeText(const String& text) {
    for (wchar_t ch : AnsiToWide(text)) {
        // The high byte of VkKeyScanW holds the shift state: bit 0 is Shift, and any other bit (or
        // -1 for no key) sends the character as Unicode instead.
        const SHORT scan = VkKeyScanW(ch);
        const bool hasKey = scan != -1 && (HIBYTE(scan) & ~1) == 0;
        if (hasKey && (HIBYTE(scan) & 1))
            Send({KeyInput(VK_SHIFT, false), KeyInput(LOBYTE(scan), false), KeyInput(LOBYTE(scan), true),
                  KeyInput(VK_SHIFT, true)});
        else if (hasKey)
            Send({KeyInput(LOBYTE(scan), false), KeyInput(LOBYTE(scan), true)});
        else
            Send({CharacterInput(ch, false), CharacterInput(ch, true)});
    }
}

void ClickAt(HWND window, int x, int y, bool right) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    const DWORD down = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD up = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    // Under X the pointer can lag behind a move, so the click waits for the
    // cursor to be there, and each button event names the point once more.
    Send({MouseInput(MOUSEEVENTF_MOVE, p.x, p.y)});
    // Polled every 5 ms for up to 2 s; if the cursor never arrives, the click is sent anyway.
    Poll(2000, [p] {
        POINT at;
        return GetCursorPos(&at) && at.x == p.x && at.y == p.y;
    }, 5);
    Send({MouseInput(MOUSEEVENTF_MOVE | down, p.x, p.y), MouseInput(MOUSEEVENTF_MOVE | up, p.x, p.y)});
}

// Clicks the centre of the client area.
void Click(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    ClickAt(window, r.right / 2, r.bottom / 2);
}

// Selects from the start to the end of the focused edit and deletes it; the keys go to whatever
// has the focus.
void ClearFocusedEdit() {
    PressKey(VK_HOME);
    PressKey(VK_END, {VK_SHIFT});
    PressKey(VK_DELETE);
}

// The keys go where the focus is when the program takes them, so the click
// must have put it into the edit first.
void TypeInto(HWND edit, const String& text) {
    RECT r;
    GetClientRect(edit, &r);
    // Clicked 3 px inside the right edge, where the caret lands after any existing text; the max
    // keeps x at least 1 for very narrow controls.
    ClickAt(edit, std::max(int(r.right) - 3, 1), r.bottom / 2);
    // Waits on the edit's own GUI thread, up to 10 s, and types even if the focus never arrives.
    Poll(10000, [edit] {
        GUITHREADINFO info{sizeof info};
        return GetGUIThreadInfo(GetWindowThreadProcessId(edit, nullptr), &info) && info.hwndFocus == edit;
    });
    TypeText(text);
}

// Returns the last text read, so on timeout the caller's EXPECT shows what the window held
// instead.
String WaitForText(HWND window, const String& text, DWORD milliseconds) {
    String shown;
    Poll(milliseconds, [&] { return (shown = WindowText(window)) == text; });
    return shown;
}

bool WaitUntil(const std::function<bool()>& found, DWORD milliseconds, DWORD interval) {
    return Poll(milliseconds, [&] { return found(); }, interval);
}

// Copies the screen under the window's rectangle, so anything overlapping it is saved too.
void SaveScreenshot(HWND window, const String& name) {
    RECT r;
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // A positive height gives bottom-up rows, the order a bitmap file stores.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    // GdiFlush makes sure the BitBlt has reached the section's bits before they are written out.
    GdiFlush();
    // Rows are padded to four bytes: width 5 gives 15 bytes, rounded up to a stride of 16.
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

// The data folder under the machine-wide application data folder, with a trailing backslash.
String ProgramDataFolder() {
    wchar_t path[MAX_PATH];
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path);
    return WideToAnsi(path) + "\\Meridon\\Vaultrix\\Data\\";
}

// Deletes only the files directly in the folder, leaving subfolders, then has the data tool run
// init; true only when that tool exits with 0.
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

// Both windows carry the caption "Vaultrix"; the one with an OK button is taken as the login.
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
            // Wider than 200 px and without an OK button tells the main window apart from the
            // login and the information box.
            if (WindowText(window) == "Vaultrix" && r.right - r.left > 200 && !FindChild(window, "OK")) return window;
        }
        return nullptr;
    });
}

HWND LogIn(const TProgram& program, const String& password, String* information) {
    HWND login = WaitForLogin(program);
    if (!login) return nullptr;
    // The password field has the focus from the start: the user just types.
    if (!program.WaitForFocus(FindChild(login, "", L"Edit"))) return nullptr;
    TypeText(password);
    PressKey(VK_RETURN);
    if (information) {
        HWND box = nullptr;
        *information = program.WaitForMessageBox(&box);
        // Answer on a null box does nothing and returns at once, since IsWindow(nullptr) is false.
        TProgram::Answer(box, IDOK);
    }
    // The user starts once the main window is in front with the keyboard.
    HWND main = WaitForMainWindow(program);
    // nullptr also when the main window appears but never becomes both foreground and active
    // within 10 s.
    if (main && !Poll(10000, [&] { return GetForegroundWindow() == main && program.ActiveWindow() == main; }))
        return nullptr;
    return main;
}

namespace {

std::vector<uint8_t> FileBytes(const String& name) {
    std::ifstream in(AnsiToWide(ProgramDataFolder() + name).c_str(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// One entry per name from EncipheredTableFiles, in that order; a missing file gives an empty
// vector.
std::vector<std::vector<uint8_t>> StoredFiles() {
    std::vector<std::vector<uint8_t>> files;
    for (const String& name : EncipheredTableFiles()) files.push_back(FileBytes(name));
    return files;
}

// True when DetectTableFile recognises the bytes as some table file kind.
bool PlainTableFile(const String& name) {
    const std::vector<uint8_t> bytes = FileBytes(name);
    return DetectTableFile(bytes.data(), bytes.size()) != TableFileKind::None;
}

// The record editors, the navigator and the search field stand on the panel
// below the 28-pixel tool bar; the grid fills the window below the panel.
HWND MainControl(HWND main, TMainControl control) {
    // Indexed by TMainControl, in the panel's coordinates before the tool bar's 28 pixels are
    // added.
    static const POINT kPoints[] = {{20, 30},  {20, 70},  {20, 110}, {172, 110}, {20, 152},
                                    {300, 40}, {20, 182}, {435, 180}, {300, 300}};
    const POINT p = kPoints[control];
    return ControlAt(main, p.x, 28 + p.y);
}

void PressAltF4(HWND window) {
    SetForegroundWindow(window);
    // Alt+F4 is sent even if the window never becomes the foreground within 5 s.
    Poll(5000, [window] { return GetForegroundWindow() == window; });
    PressKey(VK_F4, {VK_MENU});
}

// The close box is found by asking the window what stands at a point of
// its caption, from the right edge inwards.
void ClickCloseBox(HWND window) {
    SetForegroundWindow(window);
    RECT r;
    GetWindowRect(window, &r);
    const int y = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    // Scans at most 58 points leftwards from 2 px inside the right edge. If none of them hits
    // HTCLOSE, nothing is clicked.
    for (int x = r.right - 2; x > r.right - 60; --x) {
        DWORD_PTR hit = 0;
        SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 5000, &hit);
        if (hit != HTCLOSE) continue;
        POINT client{x - 2, y};
        ScreenToClient(window, &client);
        ClickAt(window, client.x, client.y);
        return;
    }
}

void PressNavigator(HWND main, TNavigatorButton button) {
    HWND navigator = MainControl(main, mcNavigator);
    RECT r;
    GetClientRect(navigator, &r);
    // The navigator is taken as nine equal buttons and the click hits the centre of one: width 180
    // and button 2 give 180 * 5 / 18 = 50, the middle of 40..60.
    ClickAt(navigator, r.right * (2 * button + 1) / 18, r.bottom / 2);
}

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
    // A modal window (a message box closing, a dialog) would take the keys.
    if (!Poll(10000, [window] { return IsWindowEnabled(window) != FALSE; })) return false;
    // Alt alone selects the first menu of the bar; Down opens it on its
    // first item. A menu loop that loses the activation ends on its own, so
    // opening is tried again; each step waits for the menu to be where it should.
    bool open = false;
    // Up to three tries; a failed try presses Escape twice and waits for menu mode to end, so the
    // next Alt starts from the window again.
    for (int attempt = 0; attempt < 3 && !open; ++attempt) {
        SetForegroundWindow(window);
        Poll(5000, [window] { return GetForegroundWindow() == window; });
        PressKey(VK_MENU);
        if (Poll(5000, inMenu)) {
            // menu counts bar menus from the left and item counts items down from the first, with
            // 0 meaning the first.
            for (int i = 0; i < menu; ++i) PressKey(VK_RIGHT);
            PressKey(VK_DOWN);
            open = Poll(5000, popupShown);
        }
        if (!open) {
            PressKey(VK_ESCAPE);
            PressKey(VK_ESCAPE);
            Poll(5000, [&] { return !inMenu(); });
        }
    }
    if (!open) return false;
    for (int i = 0; i < item; ++i) PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    // True once Enter has taken the item and the menu loop is over.
    return Poll(5000, [&] { return !inMenu(); });
}

HWND ControlAt(HWND window, int x, int y) {
    POINT point{x, y};
    // Descends one level per step, mapping the point into each child's coordinates. It stops when
    // no visible child is at the point, and then returns the deepest window found, or the starting
    // window itself.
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
    // A negative height asks for top-down rows, so the pixel at (x, y) of the rectangle is element
    // y * width + x.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    GetDIBits(memory, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

}  // namespace vx::test
