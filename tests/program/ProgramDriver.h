// Drives the real program from outside, as a user would: starts
// Vaultrix.exe, finds its windows, types with the keyboard and clicks with
// the mouse (real input through SendInput, which goes to whatever window has
// the focus), answers its message boxes and takes screenshots.
#pragma once

#include "framework/portable/Exception.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vx::test {

// The folder of the built program and tools (the test runs from a sibling).
String BinFolder();
// Where screenshots go; made when needed.
String ArtifactFolder();

class TProgram {
public:
    TProgram();
    ~TProgram();  // ends the program if it still runs
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    DWORD Id() const { return info_.dwProcessId; }
    // The program's user-interface thread.
    DWORD ThreadId() const { return info_.dwThreadId; }
    // The window that has the keyboard focus in the program, and its active window.
    HWND Focus() const;
    HWND ActiveWindow() const;
    // Waits until the focus is on window; false after the timeout.
    bool WaitForFocus(HWND window, DWORD milliseconds = 10000) const;
    // Whether a drop-down or pop-up menu of the program shows, and whether
    // the program is in a menu at all (the bar selected counts).
    bool PopupMenuShown() const;
    bool InMenu() const;
    // Waits for the program to end; its exit code, or STILL_ACTIVE after the timeout.
    DWORD WaitForExit(DWORD milliseconds = 20000);

    // The program's visible top-level windows.
    std::vector<HWND> Windows() const;
    // Waits for a visible top-level window of the program with this caption
    // (and, when given, this window class); nullptr after the timeout.
    HWND WaitForWindow(const String& caption, const wchar_t* windowClass = nullptr, DWORD milliseconds = 20000) const;
    // Waits for a message box and gives its text; "" after the timeout.
    String WaitForMessageBox(HWND* box = nullptr, DWORD milliseconds = 20000) const;
    // Answers the message box by clicking its button (IDOK, IDYES, ...) and
    // waits for it to go.
    static void Answer(HWND box, int button);

private:
    PROCESS_INFORMATION info_{};
};

// While it lives, the system "opens" a web page (.html) by writing its path
// into a file instead of starting a browser, so a test sees which page the
// program asked for.
class TOpenedPages {
public:
    TOpenedPages();
    ~TOpenedPages();  // puts the system's own command back
    TOpenedPages(const TOpenedPages&) = delete;
    TOpenedPages& operator=(const TOpenedPages&) = delete;
    // Waits for a page to be opened and gives its path; "" after the timeout.
    String Wait(DWORD milliseconds = 10000);

private:
    std::wstring key_, command_, file_;
};

// Runs a tool of the bin folder with arguments and waits; its exit code.
DWORD RunTool(const String& commandLine);

// The child window of parent whose text is text (a button, a label), or
// the n-th child of the window class (0-based) when text is empty.
HWND FindChild(HWND parent, const String& text, const wchar_t* windowClass = nullptr, int n = 0);
String WindowText(HWND window);
// ---- real input ---------------------------------------------------------
// Presses and releases one key; with modifiers (VK_MENU, VK_CONTROL,
// VK_SHIFT) held down around it.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
// Types text on the keyboard into whatever has the focus.
void TypeText(const String& text);
// Moves the mouse to a point of a window's client area and clicks there.
void ClickAt(HWND window, int x, int y, bool right = false);
// Clicks the middle of a window (a button, a control).
void Click(HWND window);
// Empties the edit that has the focus, as a user selects its text and deletes it.
void ClearFocusedEdit();
// Clicks into an edit behind its text, then types.
void TypeInto(HWND edit, const String& text);
// Input is queued, and the program takes it in order: a test that goes on
// with more input needs no waiting, a test that looks at the result waits
// for it (WaitUntil, WaitForText, WaitForFocus, WaitForWindow).
// Polls until found() is true, every interval; false after the timeout.
bool WaitUntil(const std::function<bool()>& found, DWORD milliseconds = 10000, DWORD interval = 20);
// Waits until the window shows the text; the text it shows then (the last
// one read after the timeout), for a readable failure.
String WaitForText(HWND window, const String& text, DWORD milliseconds = 10000);
// Saves the window as it shows on the screen into the artifact folder.
void SaveScreenshot(HWND window, const String& name);

// The common data folder the program keeps its tables in, with trailing backslash.
String ProgramDataFolder();
// Empties the data folder and lets the data tool make it as before the first start.
bool ResetDataFolder();
// The login dialog (the window with an "OK" button captioned "Vaultrix"),
// and the main window at its working size; nullptr after the timeout.
HWND WaitForLogin(const TProgram& program, DWORD milliseconds = 20000);
HWND WaitForMainWindow(const TProgram& program, DWORD milliseconds = 20000);
// Types the password into the login dialog and presses OK. With information
// given, the register is empty: the message the program shows first is
// answered and its text handed back. The main window, or nullptr.
HWND LogIn(const TProgram& program, const String& password, String* information = nullptr);
// The bytes of the table files kept enciphered between runs
// (EncipheredTableFiles), as they are in the data folder now.
std::vector<std::vector<uint8_t>> StoredFiles();
// Whether a file of the data folder is a plain table file (not enciphered).
bool PlainTableFile(const String& name);
// The controls of the main window, found where its layout puts them.
enum TMainControl { mcFirma, mcAdgang, mcBrugerID, mcKode, mcHjemmeside, mcNotater, mcNavigator, mcSearch, mcGrid };
HWND MainControl(HWND main, TMainControl control);
// Closes a window as a user does with Alt+F4, the window brought to the front first.
void PressAltF4(HWND window);
// Clicks the close box of a window's caption.
void ClickCloseBox(HWND window);
// The buttons of the main window's navigator, as it shows them (no refresh).
enum TNavigatorButton { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel };
// Clicks one of them; they share the navigator's width.
void PressNavigator(HWND main, TNavigatorButton button);
// Chooses item (0-based, separators counted) of the menu-bar menu number
// menu with the keyboard, as a user would: the menu key, arrows, Enter.
// False when the menu did not open or close as it should.
bool ChooseMenuItem(HWND window, int menu, int item);
// The deepest visible control at a point of the window's client area.
HWND ControlAt(HWND window, int x, int y);
// The pixels of a rectangle of the window's client area as it shows on the screen.
std::vector<COLORREF> ClientPixels(HWND window, const RECT& rect);

}  // namespace vx::test
