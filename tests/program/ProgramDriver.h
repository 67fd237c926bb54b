// Drives the real program from outside, as a user would: starts
// Vaultrix.exe, finds its windows, types into them, presses their buttons,
// answers its message boxes and takes screenshots.
#pragma once

#include "framework/portable/Exception.h"

#include <windows.h>

#include <functional>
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
    // Waits for the program to end; its exit code, or STILL_ACTIVE after the timeout.
    DWORD WaitForExit(DWORD milliseconds = 20000);

    // The program's visible top-level windows.
    std::vector<HWND> Windows() const;
    // Waits for a visible top-level window of the program with this caption
    // (and, when given, this window class); nullptr after the timeout.
    HWND WaitForWindow(const String& caption, const wchar_t* windowClass = nullptr, DWORD milliseconds = 20000) const;
    // Waits for a message box and gives its text; "" after the timeout.
    String WaitForMessageBox(HWND* box = nullptr, DWORD milliseconds = 20000) const;
    // Answers the message box with the button (IDOK, IDYES, ...).
    static void Answer(HWND box, int button);

private:
    PROCESS_INFORMATION info_{};
};

// Runs a tool of the bin folder with arguments and waits; its exit code.
DWORD RunTool(const String& commandLine);

// The child window of parent whose text is text (a button, a label), or
// the n-th child of the window class (0-based) when text is empty.
HWND FindChild(HWND parent, const String& text, const wchar_t* windowClass = nullptr, int n = 0);
String WindowText(HWND window);
// Sets an edit's text as typing would: each character as WM_CHAR.
void TypeInto(HWND edit, const String& text);
// Clicks a button or a point of a window by posted messages.
void Click(HWND button);
void ClickAt(HWND window, int x, int y);
// Lets the program handle what was posted.
void Settle(DWORD milliseconds = 300);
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
