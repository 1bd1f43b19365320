// The results of one statistics calculation as labelled lines: "n" and 4,
// "Q" with subscript 1 and 3.5, and so on. A modal dialog titled "Stat
// Calculation" shows one-variable, two-variable and regression results; the
// regression dialog of the picture-plot application adds a "Copy Formula:"
// row whose choice receives the regression function when OK is pressed.
//
// Each display keeps its own copy of the regression it shows, so switching
// the linear form never reads a record that belonged to a calculation or a
// dialog gone since. Results dropped by a later calculation are forgotten
// by the open displays too (ForgetResults).
#pragma once

#include "apps/stat-engine/StatCalculation.h"
#include "mathedit/windows/QDDialog.h"

class KitComboBox;
class StatResultLineSink;
class KitPrompt;
class KitTextBox;

class CalcResultDisp : public QDDialog {
public:
    // What the object serves as: the plain result dialog, the regression
    // dialog with a copy-formula row.
    enum : unsigned char { kPlain = 97, kRedirected = 98, kCopyFormula = 246 };
    static constexpr unsigned short kLinearBoxId = 509;
    static constexpr unsigned short kCopyFormulaBoxId = 510;
    static constexpr unsigned short kOkId = 1002;
    // The answer to a close while the close flag is set.
    static constexpr unsigned short kClosed = 1167;
    // Each column holds at most this many characters.
    static constexpr unsigned short kColumnLimit = 1000;
    static constexpr short kLineHeight = 18;

    CalcResultDisp();
    CalcResultDisp(short x, short y, StatCalculation* calc, bool closeFlag);
    CalcResultDisp(short x, short y, const CalcOneVariable* rec);
    CalcResultDisp(short x, short y, const CalcTwoVariable* rec);
    CalcResultDisp(short x, short y, const CalcResression* rec, short type);
    CalcResultDisp(short x, short y, const CalcResression* rec, short type, int style);
    ~CalcResultDisp() override;

    // From now on the frame, the copy-formula row and every line go to sink
    // (not owned) instead of this dialog, which then shows nothing.
    void RedirectTo(StatResultLineSink* sink);

    // The results held by calc, at the client area's corner plus (3, 3);
    // x and y are not used. The second form shows regressions with a
    // formula style.
    void InitFromCalculation(short x, short y, StatCalculation* calc, bool closeFlag);
    void InitFromCalculation(short x, short y, StatCalculation* calc, bool closeFlag, int style);

    // Frame and lines with the frame's origin at (x, y) on the screen: 0,
    // or the error that ended the mode lines (1 break, 32 a mode of
    // another type).
    unsigned short Disp(short x, short y, const CalcOneVariable* rec);
    unsigned short Disp(short x, short y, const CalcTwoVariable* rec);
    unsigned short Disp(short x, short y, const CalcResression* rec, short type);
    unsigned short Disp(short x, short y, const CalcResression* rec, short type, int style);
    // A test, an interval or a distribution (types 100-143; 110 the
    // two-way analysis with, 111 without the interaction): its title, for
    // a sample the kind of data, and its lines. Other types show nothing.
    unsigned short Disp(short x, short y, const APCalcRecord* rec, short type);

    // The frame: title, the formula line (or the linear-form box), the
    // scrolling results area and OK. Built once; a later call empties the
    // lines and renames the title instead of stacking a second frame.
    void MakeDisp(short x, short y, const char* title, const char* text);
    void MakeDisp(short x, short y, const char* title, int style, const char* text);
    // The copy-formula row; text2 plays no part.
    void MakeDispCopyFormula(short x, short y, const char* text, const char* text2);
    // A frame whose second line tells whether the data were lists or
    // summary values.
    void DispCalcTitle(short x, short y, int titleMessage, bool fromVariables);

    // A line: label and value text; op 1 "≠", 2 ">", 3 "<", 4 no operator,
    // any other "=". The first line replaces the columns' texts.
    void PutAnswer(const char* label, const char* text, bool first, int op);
    // A number in the set-up's display format; an error value shows an
    // empty text. False when the formatter failed.
    bool PutAnswer(const char* label, const obcd* value, bool first, int op);
    // The line or lines of a result variable of "system": 0, 32 for a
    // variable that is neither real nor list, 1 on a break.
    unsigned short PutAnswer(const char* label, unsigned short code, bool first, int op);

    unsigned short Message(const KitMessage& m) override;
    // Runs the dialog modally and answers the button that ended it; a
    // display whose lines failed (its error already shown) is not run and
    // answers 0. The caller deletes the dialog afterwards in both cases.
    unsigned short Execute() override;
    // Copies the regression into the picture-plot function chosen in the
    // copy-formula box: 0.
    int CalcMain();

    // The regression formula text of a type in a formula style (0 y of x,
    // 1 x of t, 2 y of t).
    static void FormulaText(short type, int style, char* out);
    // Every open display drops the regression it would show again.
    static void ForgetResults();

    unsigned char TypeCode() const { return typeCode; }
    unsigned short ErrorCode() const { return static_cast<unsigned short>(errorCode); }
    short LinearType() const { return mLinearType; }
    KitPrompt* TitlePrompt() const { return titlePrompt; }
    KitPrompt* FormulaPrompt() const { return formulaPrompt; }
    KitWindow* ResultsWindow() const { return resultsWindow; }
    KitTextBox* LabelBox() const { return labelBox; }
    KitTextBox* ValueBox() const { return valueBox; }
    KitComboBox* LinearBox() const { return mpLinear; }
    KitComboBox* CopyFormulaBox() const { return mpCopyFormula; }
    KitThing* OkButton() const { return okButton; }

private:
    void Register();
    void ShowOneVariable(const CalcOneVariable* rec);
    void ShowFailure(unsigned short code);
    unsigned short DispRegression(short x, short y, const CalcResression* rec, short type, const int* style);
    void BuildFrame(short x, short y, const char* title, const int* style, const char* text);
    void SwitchLinearForm();
    void CopyFormula();

    KitPrompt* titlePrompt = nullptr;
    KitPrompt* formulaPrompt = nullptr;
    KitPrompt* copyPrompt = nullptr;
    KitWindow* resultsWindow = nullptr;
    KitTextBox* labelBox = nullptr;
    KitTextBox* valueBox = nullptr;
    KitThing* okButton = nullptr;
    KitComboBox* mpLinear = nullptr;
    KitComboBox* mpCopyFormula = nullptr;
    KitRect labelRect;
    KitRect valueRect;
    int errorCode = 0;
    bool closeFlag = false;
    int formulaStyle = 0;
    short regressionType = 0;
    unsigned char typeCode = kPlain;
    StatResultLineSink* sink = nullptr;
    // The linear form on display: 0 none, 3 a·x+b, 14 a+b·x.
    short mLinearType = 0;
    // The regression shown, owned by this display.
    CalcResression regression{};
    bool hasRegression = false;
    // The calculation the formula copy runs on, only while it runs.
    StatCalculation* copyCalculation = nullptr;
    // The frame's origin, for a rebuild after a form switch.
    short originX = 0;
    short originY = 0;
};
