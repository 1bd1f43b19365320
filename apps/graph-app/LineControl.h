// One line of the graph editor: the editing view of one stored graph
// function. A check box (drawn or not), the function's name with its
// relation ("y1=", or "y1:" while the line is empty), a one-line math
// window for the expression (a second one for y(t) of a parametric pair)
// and at the right edge the line style in the function's colour. Every
// change goes straight into main memory: the expression when it is
// confirmed or the sheet is saved, the check box, colour, line style and
// type as soon as they change.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/KitSignal.h"

class TabArrowMathWindowQD;
class MathWindowQD;

class LineControl : public KitWindow, public KitTextThing {
public:
    enum : unsigned char { TypeLineControl = 5 };
    enum : unsigned short { FirstWindowId = 2501, SecondWindowId = 2502 };
    // Signal 8 (EXE) of the two math windows as they reach the line.
    static constexpr unsigned short FirstWindowExe = SignalType(FirstWindowId);
    static constexpr unsigned short SecondWindowExe = SignalType(SecondWindowId);
    // Geometry of the pictures drawn on the line.
    static constexpr short CheckBoxSize = 13;
    static constexpr short StylePictureWidth = 24;
    static constexpr short PageMargin = 26;
    // The part of a stored expression shown in a line.
    static constexpr int MaxShownCharacters = 500;

    // first/second: calculator text or null. The line's size follows its
    // math windows.
    LineControl(const KitRect& rect, const char* first, const char* second, int n, short type, uint16_t colour);
    ~LineControl() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    virtual void SetChecked(int checked);
    virtual bool IsChecked() const { return checked != 0; }

    // Stores the line's expressions (the notebook's save). true = failed.
    // interactive shows the error at its place; wipe deletes the other
    // forms of the function first.
    bool Save(bool interactive, bool wipe);
    // Stores one expression on its own (EXE of its window); 0 or the error.
    int SetFunctionXt(bool redisplay);
    int SetFunctionYt(bool redisplay);
    // Only an empty line changes type.
    void TypeChange(short code);
    void RepositionChildControls();
    // Sets the height from the math windows and stacks them.
    void FitToWindows();

    // Single-field setters, each written into the records at once.
    void ChangeColor(uint16_t colour);
    void ChangeLineType(unsigned char lineType);
    void ChangeFunctionType(short code);
    void LineTypeChange(unsigned char lineType);
    uint16_t GetColor() const;
    // Clears the graph window when it shows a table plot.
    static void DeleteTablePlot();

    // The stored text of the record under the line's name, as loaded (the
    // shown text may be cut). An unchanged line is stored back from it.
    void SetLoadedTexts(const char* first, const char* second);

    short GraphType() const { return graphType; }
    unsigned char LineType() const { return lineType; }
    int Number() const { return number; }
    uint16_t Colour() const { return colour; }
    bool HasFirst() const { return hasFirst != 0; }
    bool HasSecond() const { return hasSecond != 0; }
    TabArrowMathWindowQD* FirstWindow() const { return firstWindow; }
    TabArrowMathWindowQD* SecondWindow() const { return secondWindow; }
    const char* Label() const { return GetText(); }
    const std::string& SecondLabel() const { return secondLabel; }
    void SetLineTypeField(unsigned char t) { lineType = t; }
    void SetColourField(uint16_t c) { colour = c; }
    void SetCheckedField(int c) { checked = c; }

private:
    void UpdateLabels();
    // The record names of the line: its type's form, and the "y" form
    // (yt n of a parametric pair) that shares the flags.
    void RecordNames(unsigned char* first, unsigned char* second) const;
    // Writes checked, colour and line style into the existing records.
    void WriteFlags();
    void WriteType(short code);
    int StoreExpression(bool second, bool wipe, int* errorPosition);
    void ShowError(int code, bool second, int position);
    bool ExpressionChecks(MathWindowQD* window) const;
    int Confirm(bool second, bool redisplay);
    void ContentChanged(bool second);
    void ResetEmptyLine();
    void PenUp(KitPoint p);
    void OpenStylePicker();
    void OpenTypeChange();
    void MoveFocusDown(bool fromFirst);
    void MoveFocusUp(bool fromSecond);
    // The math window's text, or the stored text when the shown one was cut
    // from it and left unchanged.
    std::string TextToStore(bool second) const;
    LineControl* NextLine() const;
    LineControl* PreviousLine() const;
    void RelayoutBelow();
    void ScrollPage(bool top);

    short graphType;
    unsigned char lineType = 0;
    int number;
    TabArrowMathWindowQD* firstWindow = nullptr;
    TabArrowMathWindowQD* secondWindow = nullptr;
    int hasFirst = 0;
    int hasSecond = 0;
    int checked = 0;
    std::string secondLabel;
    uint16_t colour;
    bool secondShown = false;
    std::string loadedFirst, loadedSecond;
    std::string shownFirst, shownSecond;
};
// When a graph window of the frame shows a sequence plot, clears it.
void DeleteRecTablePlot();
// A graph or a table shown beside the editor is worked out again from the
// functions just written or the sheet just shown, as it is when it takes
// the focus: a root, a trace value or a row of a function as it was would
// stay beside what the editor now shows until then.
void RefreshBesideEditor();


// Opens the focus in window with everything selected.
void FocusMathWindowSelected(TabArrowMathWindowQD* window);
