// A math window inside a window with scroll bars: the bars follow the inner
// window as it grows and as its caret is brought into view.
#pragma once

#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitWindow.h"

// Sets both bars of a math container from its inner window and its client
// area; true when a bar came or went and a bar's values changed.
bool UpdateMathScrollBars(KitWindow* container, KitThing* inner);

class ScrollableMathWindowQD : public KitWindow {
public:
    ScrollableMathWindowQD(const KitRect& rect, unsigned short id, unsigned short style, bool readOnly,
                           MathWindowType type);

    unsigned short Message(const KitMessage& m) override;

    virtual MathWindowQD* GetMathWindow() { return mathWindow; }
    // Stores the pointer only.
    virtual void SetMathWindow(MathWindowQD* w) { mathWindow = w; }

    bool PutRectInView(KitRect r, int edge);
    bool PutPointInView(KitPoint p, int edge);
    // Sets both bars from the inner window and the client area; true when
    // a bar came or went and a bar's values changed.
    bool CheckScroll();

    MathWindowQD* mathWindow = nullptr;

private:
    // Scrolls the inner window to r; redraws when it moved.
    bool ScrollTo(const KitRect& r, int edge);
};
