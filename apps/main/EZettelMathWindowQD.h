// The calculation line shared by the Main application and interactive
// documents: a one-line math entry window that sends its content to the
// CAS (Evaluate, the one door both applications use) and remembers how the
// line is evaluated. As an entry line it is editable (style 0); as a result
// line its inner window is read-only (style 1).
#pragma once

#include <cstdint>

#include "mathedit/CLinearMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "mathedit/windows/TabMathWindowUI.h"

class QDReadFile;
class QDString;
class QDWriteFile;

// How a line is, or is to be, evaluated.
enum EvalMode : uint8_t {
    EvalFollowSetup = 0,
    EvalExact = 1,
    EvalDecimal = 2,
    EvalShownUnevaluated = 3,
    EvalBaseDec = 4,
    EvalBaseBin = 5,
    EvalBaseOct = 6,
    EvalBaseHex = 7,
};

enum : unsigned char { KindCalculationLine = 'R', KindTextLine = '[', KindHotLinkLine = ']' };
enum : unsigned short { CalculationLineMathId = 2201, TextLineMathId = 2202 };

class EZettelMathWindowQD : public TabArrowMathWindowQD {
public:
    enum MathStyle : int { StyleEntry = 0, StyleResult = 1 };

    // flag false sets the inner window's answer-echo bit.
    EZettelMathWindowQD(const KitRect& rect, int mathStyle, unsigned short id, unsigned short style, bool flag,
                        short maxObjects, short maxCharacters);

    void CopyMathWindow(MathWindowQD* other) override;

    // The content through the CAS: true when result holds a text to show as
    // the result line (a result, or an error shown as text).
    bool Evaluate(QDString& result, bool selectionOnly, bool unused);
    // The same with the CAS allowed to switch to the assistant evaluator.
    bool Evaluate_AssistantOK(QDString& result, bool selectionOnly, bool unused);

    void ResetEvalMode();
    void ToggleEvalMode();
    void ToggleEvalMode(int wanted);

    // The document record of a calculation line (mode byte from version 4).
    void ReadData(QDReadFile& file, bool withMode);
    void WriteData(QDWriteFile& file);
    // A copy over the same rectangle, or null when the copy is not valid.
    EZettelMathWindowQD* Clone();

    bool SetMath(CLinearMathObject object, bool grow) { return TabArrowMathWindowQD::SetMath(object, grow); }
    // The math style is the line's justification: entry lines keep their
    // content at the left, result lines at the right.
    int MathStyleOf() const { return Justification(); }
    void SetMathStyle(int s) { SetJustification(s & 3); }
    bool IsReadOnlyLine() const { return mathWindow && (mathWindow->flags & MathWindowQD::FlagReadOnly); }

    uint8_t evalMode = EvalFollowSetup;
};

// A text row of interactive documents: plain text and 2D math in one line,
// placeholder boxes off.
class EZettelTextWindowQD : public TabArrowMathWindowQD {
public:
    EZettelTextWindowQD(const KitRect& rect, unsigned short id, unsigned short style);
    EZettelTextWindowQD(const KitRect& rect, unsigned short id, unsigned short style, MathWindowType type);

    unsigned short Message(const KitMessage& m) override;
    void CopyMathWindow(MathWindowQD* other) override;
    void ReadData(QDReadFile& file);
    void WriteData(QDWriteFile& file);
    // Keeps the row's height equal to its inner window's.
    void ResizeToFit();
    EZettelTextWindowQD* Clone();
};

// The interface object of framed math windows that makes calculation lines.
class ActiveMathWindowUI : public TabMathWindowUI {
public:
    TabArrowMathWindowQD* CreateMathWindow(const KitRect& rect, int justification, unsigned short id,
                                           unsigned short style, bool readOnly, MathWindowType type) override;
};

// The text with every selection mark select( ... ) removed.
QDString RemoveSelect(const QDString& text);
// The object to store for a window: a 2D piecewise line as its linear text.
CLinearMathObject Substitute2DPicewiseSave(MathWindowQD* window);
// The object to show for a stored one (stored piecewise text parsed again).
CLinearMathObject Substitute2DPicewiseRead(CLinearMathObject object);
// The line that shows the error as text ("ERROR:" and the message), as for
// a result that cannot be shown or read.
CLinearMathObject ErrorTextObject(int code);
// 1 when the window's content is acceptable CAS input, else 0.
int ValidateMathWindow(MathWindowQD* window, bool report, bool rewrite);
