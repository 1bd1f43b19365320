// An editor window over a small picture on the headless toolkit, with
// helpers that read pixels and drive the current tool by pen events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/addins/bitmapedit/BitmapDrawing.h"
#include "apps/addins/bitmapedit/BitmapEditorModes.h"
#include "apps/addins/bitmapedit/BitmapEditorWindow.h"
#include "core/storage/MCSStore.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitWindow.h"

namespace bmtest {

inline bool Black(const QDBitmap& b, int x, int y) { return bitmapedit::GetBit(b, x, y); }

inline int CountBlack(const QDBitmap& b) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += Black(b, x, y);
    return n;
}

// The black pixels' bounding rectangle; (0, 0, -1, -1) when none.
inline KitRect BlackBounds(const QDBitmap& b) {
    // Starts inside out, so the first black pixel replaces all four edges, and right stays below 0
    // only when there is none. Black at (3, 4) and (7, 2) gives (3, 2, 7, 4).
    KitRect r(32767, 32767, -1, -1);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (Black(b, x, y)) {
                r.left = std::min<short>(r.left, static_cast<short>(x));
                r.top = std::min<short>(r.top, static_cast<short>(y));
                r.right = std::max<short>(r.right, static_cast<short>(x));
                r.bottom = std::max<short>(r.bottom, static_cast<short>(y));
            }
    return r.right < 0 ? KitRect(0, 0, -1, -1) : r;
}

struct Editor {
    explicit Editor(short width = 100, short height = 80) {
        parent = new KitWindow(KitRect(0, 0, 319, 400), KitThing::BorderNone);
        kit.pm->Add(parent, 0);
        picture.NewBitmap(width, height);
        // The window keeps working on this same picture, so tests can read the pixels directly
        // after an event.
        window = new BitmapEditorWindow(KitRect(0, 0, 319, 400), &picture, nullptr);
        parent->Add(window, 0);
        window->UpdateSize();
    }
    ~Editor() {
        // Each window is taken out of its parent before it is deleted, the inner one first, while
        // the toolkit is still alive.
        parent->Remove(window, 0);
        delete window;
        kit.pm->Remove(parent, 0);
        delete parent;
    }
    // Pen events at picture points (zoom taken into account).
    void Event(int type, int x, int y) {
        SCEvent e;
        e.type = type;
        // The point is the top-left corner of the zoomed pixel: (10, 5) at zoom 2 is sent as (20,
        // 10). No scroll offset is added.
        e.point = QDPoint(static_cast<short>(x * window->zoomFactor), static_cast<short>(y * window->zoomFactor));
        window->ProcessEvent(e);
    }
    void Down(int x, int y) { Event(SCEvent::PenDown, x, y); }
    void Move(int x, int y) { Event(SCEvent::PenMoved, x, y); }
    void Up(int x, int y) { Event(SCEvent::PenUp, x, y); }
    void Tap(int x, int y) {
        Down(x, y);
        Up(x, y);
    }
    void Key(int code) {
        SCEvent e;
        // Backspace (8) and codes from 256 up go out as extended keys, other codes as plain ones:
        // 65 is a Key event.
        e.type = code == 8 || code >= 256 ? SCEvent::ExtendedKey : SCEvent::Key;
        e.code = code;
        window->ProcessEvent(e);
    }
    BitmapEditorMode* Tool() { return window->CurrentTool(); }

    // Declared first, so the toolkit is up before the constructor makes any window and is
    // destroyed after the picture.
    kittest::Toolkit kit;
    KitWindow* parent = nullptr;
    QDBitmap picture;
    BitmapEditorWindow* window = nullptr;
};

} // namespace bmtest
