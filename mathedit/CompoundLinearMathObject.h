// The binary row (kind 1): exactly a left and a right part side by side on
// one baseline, the cursor indices of the left part followed by those of
// the right. The live row of the system is the vectored row; a binary row
// only arises from another one (its copies and the results of its own
// edits), and storage reads every stored row back as a vectored row.
// Locations directly in a part are kept at the row's own level.
#pragma once

#include "mathedit/LinearMathObject.h"

class CompoundLinearMathObject : public LinearMathObject {
public:
    CompoundLinearMathObject(const CLinearMathObject& left, const CLinearMathObject& right);
    ~CompoundLinearMathObject() override;

    using LinearMathObject::ConvertToText;
    using LinearMathObject::Delete;
    using LinearMathObject::Insert;
    using LinearMathObject::InsertText;

    int Type() const override { return KindRow; }
    void SetOrigin(const QDPoint& point) override;
    short Baseline() override;
    void ComputeBoundingBox(SCWindow* window) override;
    void ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) override;
    void Draw(SCWindow* window, short from) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    void ConvertToText(MathTextStream& stream, int from, int to) override;
    QDPoint GetCursorLocation(short index) override;
    QDLine CursorLine(short index) override;
    QDRect SelectionBox(short from, short to) override;
    short ClosestCursorIndex(const QDPoint& point) override;
    short LeftCursorIndex(const QDPoint& point) override;
    short RightCursorIndex(const QDPoint& point) override;
    LinearMathObject* Clone() override;
    CursorLocation ClosestCursorLocation(const QDPoint& point) override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) override;
    CLinearMathObject GetSubObject(SCInterval interval) override;
    CLinearMathObject Delete(SCInterval interval) override;
    CLinearMathObject Delete(const CursorSelection& selection, CursorLocation& cursor) override;
    CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction, CursorLocation& cursor,
                             DeleteResult& result) override;
    CLinearMathObject Insert(CLinearMathObject& object, short index, CursorLocation& cursor) override;
    CLinearMathObject InsertText(const char* text, short index, CursorLocation& cursor) override;
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override;
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text) override;
    bool InSameString(short a, short b) override;
    void ApplyFunctional(LMOFunctional* functional) override;
    void GatherStatistics(MathObjectStatistics& statistics) override;
    void WriteData(QDWriteFile& file) override;

    // A location directly in a part becomes the row's own index.
    void FlattenCursorLocation(CursorLocation& location);
    // Vertical offsets that put both parts' baselines on one line; answers
    // the left part's height above its baseline.
    short ComputeDeltaY(short& dyLeft, short& dyRight);
    // The share of a stretch in each part, in the part's own indices.
    void ComputeSubIntervals(const SCInterval& stretch, SCInterval& leftPart, SCInterval& rightPart);
    int MoveCursorLocationDeepRight(CursorLocation& location);
    int MoveCursorLocationDeepLeft(CursorLocation& location);
    int MoveCursorLocationDeep(CursorLocation& location, CursorDirection direction);
    int MoveCursorLocationShallow(CursorLocation& location, CursorDirection direction);

    const CLinearMathObject& Left() const { return m_left; }
    const CLinearMathObject& Right() const { return m_right; }

private:
    short LeftLength() const { return m_left->m_length; }
    void UpdateLength();
    CLinearMathObject Self() { return CLinearMathObject(this); }

    CLinearMathObject m_left;
    CLinearMathObject m_right;
};
