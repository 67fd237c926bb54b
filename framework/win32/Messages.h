// The message record that travels through a control's window procedure
// chain, and the framework's own messages.
#pragma once

#include <windows.h>

namespace vx {

struct TMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

// Messages the framework reflects from a parent to the child they concern,
// so each control handles its own notifications.
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;
constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;

// Changes the framework tells a control of through its WindowProc, so a
// component hooked in front of it (the skin engine) sees them too.
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_MOUSEENTER = CM_BASE + 1;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 2;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 3;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 4;
constexpr UINT CM_FONTCHANGED = CM_BASE + 5;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 6;
constexpr UINT CM_COLORCHANGED = CM_BASE + 7;
constexpr UINT CM_ENTER = CM_BASE + 8;
constexpr UINT CM_EXIT = CM_BASE + 9;
constexpr UINT CM_RELEASE = CM_BASE + 10;  // frees a form from the message loop
// Gives the focus to a control (LParam: its window) once the message loop
// gets there, for handlers that run while the focus is still moving.
constexpr UINT CM_FOCUSCONTROL = CM_BASE + 11;
// Sent by the hidden application window to itself: hand the activation on to a form.
constexpr UINT CM_ACTIVATEFORM = CM_BASE + 12;

}  // namespace vx
