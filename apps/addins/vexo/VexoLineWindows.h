// The widgets of the tutor's worksheet rows: a single-line math window
// with pan arrows for a line of working (its inner window turns EXE into a
// message for the module) and a thin window with a grey rule for a
// separator.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace VexoMessages {
constexpr unsigned short Exe = 2505;
constexpr unsigned short LineFocusGained = SignalType(2071, 8);
constexpr unsigned short LineFocusLost = SignalType(2072, 8);
constexpr unsigned short FocusLeaving = 49;
constexpr unsigned short FocusArriving = 50;
constexpr unsigned short Key = 31;
constexpr unsigned short KeyExe = 13;
} // namespace VexoMessages

class VexoMathWindow : public MathWindowQD {
public:
    VexoMathWindow(KitRect rect, bool autoSize, unsigned short type = 0, bool second = false);
    unsigned short Message(const KitMessage& m) override;
};

class VexoTabArrowMathWindow : public TabArrowMathWindowQD {
public:
    explicit VexoTabArrowMathWindow(const KitRect& rect);

    unsigned short Message(const KitMessage& m) override;

    QDString GetExpressionText();
    QDString GetRawText();
    void SetMathObject(CLinearMathObject object);
    short GetHeight();
    int GetId() const { return active; }

    // The worksheet marks the text it wrote itself: a content notice that
    // finds exactly that text is the worksheet's own write and is not
    // passed up; anything else is the user's edit and is. (Counting the
    // notices would swallow a user's edit whenever the math window sends
    // fewer or more of them than expected.)
    void MarkOwnWrite();
    bool HasOwnWriteMark() const { return ownWriteMarked; }

    int32_t active = 1;

private:
    bool ownWriteMarked = false;
    QDString ownWrite;
};

class VexoSeparatorWindow : public KitWindow {
public:
    explicit VexoSeparatorWindow(const KitRect& rect);
    void Draw() override;
};
