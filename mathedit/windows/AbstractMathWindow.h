// Containers of the older math window: the framed base that keeps the
// inner window's caret in view by moving the inner window (never pulling
// its edge past the container's), the scrolling container with bars, and
// the sliding container.
#pragma once

#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDFrameWindow.h"

class MathWindow;

class AbstractMathWindow : public QDFrameWindow {
public:
    enum : unsigned char { TypeMathContainer = 82 };

    AbstractMathWindow(const KitRect& rect, unsigned short style);
    explicit AbstractMathWindow(unsigned short style);

    unsigned short Message(const KitMessage& m) override;

    virtual MathWindow* GetMathWindow() = 0;
    virtual void SetMathWindow(MathWindow* w) = 0;
    // Takes other's content, cursor, mode, rectangle and read-only setting.
    virtual void CopyMathWindow(MathWindow* other);

    static KitRect GetMinimumRect(KitRect r);
    // Moves the inner window so that r (screen) shows in the client area:
    // edge 0 centres it, any other edge brings it to the near edge. True
    // when the inner window moved.
    bool PutRectInView(KitRect r, int edge);
    bool PutPointInView(KitPoint p, int edge);
    bool PutCursorInView(int edge);

protected:
    void DrawNow(const KitRect& area);
};

// The caret rectangle of a math window's cursor line (screen); empty
// without a shown cursor.
KitRect OlderCaretRectangle(MathWindow* w);

class ScrollableMathWindow : public KitWindow {
public:
    ScrollableMathWindow(const KitRect& rect, unsigned short id, unsigned short style, bool readOnly);

    unsigned short Message(const KitMessage& m) override;

    virtual MathWindow* GetMathWindow() { return mathWindow; }
    // Stores the pointer only.
    virtual void SetMathWindow(MathWindow* w) { mathWindow = w; }

    bool PutRectInView(KitRect r, int edge);
    bool PutPointInView(KitPoint p, int edge);
    bool CheckScroll();

    MathWindow* mathWindow = nullptr;

private:
    void redrawClient();
};

class SlidingMathWindow : public AbstractMathWindow {
public:
    SlidingMathWindow(const KitRect& rect, unsigned short id, unsigned short style, bool readOnly, short maxObjects,
                      short maxCharacters);

    MathWindow* GetMathWindow() override { return mathWindow; }
    // A new window replaces (and deletes) the old one; null detaches the
    // old one without deleting it.
    void SetMathWindow(MathWindow* w) override;

    MathWindow* mathWindow = nullptr;
};
