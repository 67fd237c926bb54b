// Ownership of GDI handles, so that nothing leaks on an early return or an exception.
//
//   TGdiHandle<H, Release, Owned>  a handle released with the object (Owned) or only referred to
//   TGdiBrush, TGdiPen, TGdiFont, TGdiRegion, TGdiBitmap, TGdiObject, TGdiDC, TGdiIcon
//                                  owning handles; the ...Ref aliases refer without owning
//   TWindowDC                      the DC of a window (nullptr: the screen), released with the object
//   TPaintDC                       the DC a WM_PAINT draws on, its painting ended with the object
//   TSaveDC                        puts a DC's state (clipping, origin) back as it was
//   TSelectObject                  selects an object into a DC and puts the previous one back
//   TMemoryDC                      an off-screen buffer for a DC rectangle, copied onto it at the end
#pragma once

#include <windows.h>

#include <utility>

namespace vx {

namespace detail {
struct DeleteGdiObject {
    static void Release(HGDIOBJ handle) { DeleteObject(handle); }
};
struct DeleteMemoryDC {
    static void Release(HDC handle) { DeleteDC(handle); }
};
struct DestroyIconHandle {
    static void Release(HICON handle) { DestroyIcon(handle); }
};
}  // namespace detail

template <class H, class Release, bool Owned>
class TGdiHandle {
public:
    TGdiHandle() = default;
    explicit TGdiHandle(H handle) : handle_(handle) {}
    ~TGdiHandle() {
        if constexpr (Owned) Reset();
    }

    TGdiHandle(const TGdiHandle&) requires(!Owned) = default;
    TGdiHandle& operator=(const TGdiHandle&) requires(!Owned) = default;
    TGdiHandle(TGdiHandle&& other) noexcept : handle_(other.Detach()) {}
    TGdiHandle& operator=(TGdiHandle&& other) noexcept {
        if (this != &other) Attach(other.Detach());
        return *this;
    }

    H Handle() const { return handle_; }
    operator H() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    // Takes handle; an owning object first releases the one it held.
    void Attach(H handle) {
        if constexpr (Owned) {
            if (handle_ && handle_ != handle) Release::Release(handle_);
        }
        handle_ = handle;
    }
    // Gives the handle up without releasing it.
    H Detach() { return std::exchange(handle_, nullptr); }
    void Reset() { Attach(nullptr); }

private:
    H handle_ = nullptr;
};

using TGdiBrush = TGdiHandle<HBRUSH, detail::DeleteGdiObject, true>;
using TGdiPen = TGdiHandle<HPEN, detail::DeleteGdiObject, true>;
using TGdiFont = TGdiHandle<HFONT, detail::DeleteGdiObject, true>;
using TGdiRegion = TGdiHandle<HRGN, detail::DeleteGdiObject, true>;
using TGdiBitmap = TGdiHandle<HBITMAP, detail::DeleteGdiObject, true>;
using TGdiObject = TGdiHandle<HGDIOBJ, detail::DeleteGdiObject, true>;
using TGdiDC = TGdiHandle<HDC, detail::DeleteMemoryDC, true>;  // from CreateCompatibleDC
using TGdiIcon = TGdiHandle<HICON, detail::DestroyIconHandle, true>;

using TGdiBrushRef = TGdiHandle<HBRUSH, detail::DeleteGdiObject, false>;
using TGdiPenRef = TGdiHandle<HPEN, detail::DeleteGdiObject, false>;
using TGdiFontRef = TGdiHandle<HFONT, detail::DeleteGdiObject, false>;
using TGdiRegionRef = TGdiHandle<HRGN, detail::DeleteGdiObject, false>;
using TGdiBitmapRef = TGdiHandle<HBITMAP, detail::DeleteGdiObject, false>;
using TGdiDCRef = TGdiHandle<HDC, detail::DeleteMemoryDC, false>;

class TWindowDC {
public:
    explicit TWindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~TWindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;

    HDC Handle() const { return dc_; }
    operator HDC() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// The DC of a WM_PAINT: the one the message brings in its wParam (a parent
// painting its graphic children, WM_PRINTCLIENT), else BeginPaint's.
class TPaintDC {
public:
    TPaintDC(HWND window, WPARAM givenDC)
        : window_(window), dc_(givenDC ? reinterpret_cast<HDC>(givenDC) : BeginPaint(window, &paint_)),
          begun_(!givenDC) {}
    ~TPaintDC() {
        if (begun_) EndPaint(window_, &paint_);
    }
    TPaintDC(const TPaintDC&) = delete;
    TPaintDC& operator=(const TPaintDC&) = delete;

    HDC Handle() const { return dc_; }
    operator HDC() const { return dc_; }
    // Whether BeginPaint made the DC; only then does Info() tell anything.
    bool Begun() const { return begun_; }
    const PAINTSTRUCT& Info() const { return paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
    bool begun_;
};

class TSaveDC {
public:
    explicit TSaveDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~TSaveDC() {
        if (saved_) RestoreDC(dc_, saved_);
    }
    TSaveDC(const TSaveDC&) = delete;
    TSaveDC& operator=(const TSaveDC&) = delete;

private:
    HDC dc_;
    int saved_;
};

// For pens, brushes, fonts and bitmaps; regions are selected by copy and need no guard.
class TSelectObject {
public:
    TSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~TSelectObject() {
        if (previous_) SelectObject(dc_, previous_);
    }
    TSelectObject(const TSelectObject&) = delete;
    TSelectObject& operator=(const TSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

class TMemoryDC {
public:
    // Drawing on this DC in target's coordinates goes into a buffer holding a
    // copy of target's rect; the destructor copies the buffer onto target.
    TMemoryDC(HDC target, const RECT& rect);
    ~TMemoryDC();
    TMemoryDC(const TMemoryDC&) = delete;
    TMemoryDC& operator=(const TMemoryDC&) = delete;

    HDC Handle() const { return dc_; }
    operator HDC() const { return dc_; }

private:
    HDC target_;
    RECT rect_;
    TGdiDC dc_;
    TGdiBitmap bitmap_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace vx
