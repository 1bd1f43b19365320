// Multi-line text (math-object kind 24): a row whose members are lines
// stacked top to bottom. A line ends with a line break (0x0D) where the user
// broke it (a paragraph end), or without one where it was wrapped to the
// window's width. While there is more than one line, every line but the
// last hides its last character; it still counts as a cursor step.
#pragma once

#include "mathedit/VectoredCompoundLinearMathObject.h"

class MultiLineMathInput : public VectoredCompoundLinearMathObject {
public:
    explicit MultiLineMathInput(const Container& lines);
    explicit MultiLineMathInput(const CLinearMathObject& line);
    MultiLineMathInput(const MultiLineMathInput& other);

    using LinearMathObject::ConvertToText;
    using LinearMathObject::Delete;
    using LinearMathObject::Insert;
    using LinearMathObject::InsertText;

    int Type() const override { return KindMultiLineText; }
    void SetOrigin(const QDPoint& point) override;
    short Baseline() override;
    void ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) override;
    LinearMathObject* Clone() override;
    int MoveCursorLocationDeepUp(CursorLocation& location) override { return MoveCursorLocationUp(location, true); }
    int MoveCursorLocationDeepDown(CursorLocation& location) override {
        return MoveCursorLocationDown(location, true);
    }
    int MoveCursorLocationShallowUp(CursorLocation& location) override {
        return MoveCursorLocationUp(location, false);
    }
    int MoveCursorLocationShallowDown(CursorLocation& location) override {
        return MoveCursorLocationDown(location, false);
    }
    // Splices nested multi-line objects only (rows stay whole as lines) and
    // merges no text; answers the object itself.
    CLinearMathObject OnMembersChanged(CursorLocation* location, Container::Iterator it) override;

    void OnMembersInit();
    int MoveCursorLocationUp(CursorLocation& location, bool deep);
    int MoveCursorLocationDown(CursorLocation& location, bool deep);

    // Visible length of a line (0 for an invalid one).
    static short VisibleLength(LinearMathObject* line);
    // The visible characters of the display line at the location's point.
    CursorSelection GetLineSelection(const CursorLocation& location);
    // The lines up to and including the next paragraph end around the
    // location.
    CursorSelection GetParagraphSelection(const CursorLocation& location);
    // Indices standing on a hidden line break move past it.
    int TrimLineStart(int index);
    int TrimLineEnd(int index);
    SCInterval TrimLineInterval(int from, int to);
    void HideLineBreakCharacter(LinearMathObject* line, bool hide);
    void HideLineBreakCharacters(bool hide);
    // Empties lines, keeping a paragraph end as a line holding only 0x0D.
    CLinearMathObject ClearLines(int first, int last, CursorLocation& location);
    CLinearMathObject ClearLine(CursorLocation& location);
    CLinearMathObject ClearLines(const CursorSelection& selection, CursorLocation& location);
    // One line per paragraph again, as a plain row (or the one object left).
    CLinearMathObject UnwrapLines(CursorLocation& location);
    CLinearMathObject ConvertToSingleLine(CursorLocation& location);
    // A new multi-line object holding the object broken into lines of at
    // most width pixels; an invalid object comes back unchanged.
    static CLinearMathObject WrapLines(const CLinearMathObject& object, CursorLocation& location, int width);
    CLinearMathObject RewrapLines(CursorLocation& location, int width);
    // Joins every line that does not end with a break character to the
    // next.
    void MergeLinesWithoutLineBreak();
    bool IsPointBefore(const QDPoint& a, const QDPoint& b);
    QDRect MultiSelectionBox(short from, short to, short n, bool& last);

private:
    static bool BreakLine(const CLinearMathObject& line, const CursorLocation& location, CLinearMathObject* left,
                          CLinearMathObject* right);
    bool WrapLineBack(const CursorLocation& location, int previous, int line);
    void WrapLineForward(const CursorLocation& location, int line);
    void UpdateLineAfterWrap(int line);
    // The line whose box holds the point vertically, or -1.
    int LineAtPoint(const QDPoint& point);
    bool IsParagraphEnd(int line);
    int MoveToNeighbourLine(CursorLocation& location, bool deep, CursorDirection direction);
    // Lifts a location in a line (or directly in a row line's member) to
    // this object's indices.
    void LiftIntoLines(CursorLocation& location);
};
