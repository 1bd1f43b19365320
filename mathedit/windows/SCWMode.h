// Replaceable interaction modes of drawing windows: a mode receives the
// window's pen and key events; modes are shared through counted handles
// and clone themselves for saved window states.
#pragma once

#include "toolkit/kit/QDGeometry.h"

class SCWindow;
struct SCEvent;
class QDDragAndDropObject;

class SCWMode {
public:
    SCWMode() = default;
    explicit SCWMode(SCWindow* w) : window(w) {}
    // A copy works for the same window and is held by no handle yet.
    SCWMode(const SCWMode& other) : window(other.window) {}
    SCWMode& operator=(const SCWMode&) = delete;
    virtual ~SCWMode() = default;

    // Each mode kind answers its own number.
    virtual int Id() { return 0; }
    virtual SCWindow* GetScreen() { return window; }
    virtual void SetScreen(SCWindow* w) { window = w; }
    // The overlay, drawn after the window.
    virtual void Draw() {}
    virtual void OnLButtonDownEvent(SCEvent&) {}
    virtual void OnLButtonUpEvent(SCEvent&) {}
    virtual void OnMouseMoveEvent(SCEvent&) {}
    virtual void OnMouseEnterEvent(SCEvent&) {}
    virtual void OnMouseExitEvent(SCEvent&) {}
    virtual void OnGetDragObject(QDDragAndDropObject*) {}
    virtual int OnKeyEvent(SCEvent&) { return 0; }
    virtual int OnExtendedKeyEvent(SCEvent&) { return 0; }
    virtual int Persistant() { return 0; }
    virtual void LosingFocus() {}
    // A new mode of the same kind and settings, held by no handle.
    virtual SCWMode* Clone() = 0;

    SCWindow* window = nullptr;
    int32_t refCount = 0;
};

// A counted handle of a mode; the count lives in the mode.
class PSCMode {
public:
    PSCMode() = default;
    explicit PSCMode(SCWMode* m) { SetObject(m); }
    PSCMode(const PSCMode& other) { SetObject(other.mode); }
    PSCMode& operator=(const PSCMode& other) { return *this = other.mode; }
    PSCMode& operator=(SCWMode* m);
    ~PSCMode() { DestroyObject(); }

    // For an empty handle: holds m with one more reference.
    void SetObject(SCWMode* m);
    void DestroyObject();
    // Copy on write: a mode shared with another holder is swapped for a clone.
    void OwnContents();
    // The mode itself when nobody holds it, else a clone.
    PSCMode Copy() const;

    SCWMode* Get() const { return mode; }
    SCWMode* operator->() const { return mode; }
    explicit operator bool() const { return mode != nullptr; }

private:
    static void release(SCWMode* m);
    SCWMode* mode = nullptr;
};
