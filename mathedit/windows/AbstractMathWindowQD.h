// The container that applications place instead of a bare math window: it
// owns one MathWindowQD as a child, keeps its caret in view by moving it
// inside the client area, passes pen and focus messages on to it and sets
// its content from calculator text.
#pragma once

#include "mathedit/CLinearMathObject.h"
#include "toolkit/widgets/QDFrameWindow.h"

class MathWindowQD;

// When the container itself holds the input focus, it passes it on to its
// inner window.
void PassFocusToMathWindow(KitThing* container, KitThing* inner);

class AbstractMathWindowQD : public QDFrameWindow {
public:
    enum : unsigned char { TypeMathContainer = 82 };
    // The conversion of calculator text is refused when this much memory
    // is not free.
    static constexpr unsigned ConversionMemory = 51200;

    AbstractMathWindowQD(const KitRect& rect, unsigned short style);
    explicit AbstractMathWindowQD(unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    virtual int GetLineWrapWidth();
    virtual MathWindowQD* GetMathWindow() = 0;
    virtual void SetMathWindow(MathWindowQD* w) = 0;
    virtual void CopyMathWindow(MathWindowQD* other);

    static KitRect GetMinimumRect(KitRect r);
    bool PutRectInView(KitRect r, int edge);
    bool PutPointInView(KitPoint p, int edge);
    // Moves the inner window so that its caret shows; false when there was
    // nothing to do.
    bool PutCursorInView(int edge);
    void UpdateLineWrapWidth();
    bool LineWrappingEnabled();

    bool SetMath(CLinearMathObject m, bool grow);
    bool SetMath(const char* text, bool grow, bool allDigits, int* errorPosition, int* errorNumber);
    // Only checks that the text converts: the content stays as it is.
    void SetMath2(const char* text, bool grow, bool allDigits, int* errorPosition, int* errorNumber);
    // Math when the text converts, else the text itself.
    bool SetMathOrText(const char* text, bool grow, bool allDigits);

protected:
    // The inner window's caret in screen coordinates.
    KitRect CaretRectangle();
    // Invalidates the area and draws the container inside one bracket.
    void DrawNow(const KitRect& area);
    // The toolkit's focus handling, the focus passed on to the inner
    // window, and the queue flushed. False when a flushed message deleted
    // this window: the caller must not touch it then.
    bool TakeFocus(const KitMessage& m);
    // The converted text, or an invalid handle (also when memory is short).
    CLinearMathObject ConvertText(const char* text, bool allDigits, int* errorPosition, int* errorNumber);
};
