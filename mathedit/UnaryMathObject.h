// Two-dimensional objects with one slot drawn with a decoration around or
// beside it: the square root, parentheses, absolute-value bars and the
// power (an exponent raised after the object to its left). Matrices and
// lists frame their content as parentheses do.
#pragma once

#include "mathedit/TwoDMathObject.h"

class UnaryMathObject : public TwoDMathObject {
public:
    explicit UnaryMathObject(const CLinearMathObject& child);

    using TwoDMathObject::ConvertToText;
    using TwoDMathObject::Delete;
    using TwoDMathObject::Insert;
    using TwoDMathObject::InsertText;

    int Type() const override { return KindUnary; }
    // The bottom margin plus the slot's baseline.
    short Baseline() override;
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) override;
    CLinearMathObject Delete(const CursorSelection& selection, CursorLocation& cursor) override;
    CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction, CursorLocation& cursor,
                             DeleteResult& result) override;
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override;
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text) override;
    void ApplyFunctional(LMOFunctional* functional) override;
    void GatherStatistics(MathObjectStatistics& statistics) override;
    void WriteData(QDWriteFile& file) override;
    QDRect Compute2DObjectBoundingBox2(SCWindow* window) override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    bool HasChild(const CLinearMathObject& object) override;

    // Margins between the object's box and the slot's box.
    virtual void ComputeDeltas(short& left, short& right, short& top, short& bottom) = 0;

    const CLinearMathObject& Child() const { return m_child; }

protected:
    // Both layout entries; the first adds a pixel for a slot exactly 10
    // pixels wide.
    QDRect UnaryBox(SCWindow* window, bool first);
    // Writes opening, the slot's text and closing with the tags every unary
    // text form uses.
    void WriteWrapped(MathTextStream& stream, CursorSelection* selection, const char* opening,
                      const char* closing = ")");

    CLinearMathObject m_child;
};

class SquareRootMathObject : public UnaryMathObject {
public:
    using UnaryMathObject::UnaryMathObject;
    using UnaryMathObject::ConvertToText;

    int Type() const override { return KindSquareRoot; }
    void Draw(SCWindow* window, short from) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void ComputeDeltas(short& left, short& right, short& top, short& bottom) override;
};

class ParenthesesMathObject : public UnaryMathObject {
public:
    using UnaryMathObject::UnaryMathObject;
    using UnaryMathObject::ConvertToText;

    int Type() const override { return KindParentheses; }
    void Draw(SCWindow* window, short from) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void ComputeDeltas(short& left, short& right, short& top, short& bottom) override;

    // The parentheses around content kept in wrapper, built again when the
    // wrapper no longer holds that very object (an edit replaced it).
    static const CLinearMathObject& Around(CLinearMathObject& wrapper, const CLinearMathObject& content);
    // A bracket w pixels wide whose ends lie at the two points.
    void DrawLeftParen(SCWindow* window, QDPoint top, QDPoint bottom, int w);
    void DrawRightParen(SCWindow* window, QDPoint top, QDPoint bottom, int w);
};

class AbsMathObject : public UnaryMathObject {
public:
    using UnaryMathObject::UnaryMathObject;
    using UnaryMathObject::ConvertToText;

    int Type() const override { return KindAbs; }
    void Draw(SCWindow* window, short from) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void ComputeDeltas(short& left, short& right, short& top, short& bottom) override;
};

// The exponent sits raised after the object laid out before it in its row;
// alone it keeps room on its left for a placeholder base.
class PowerMathObject : public UnaryMathObject {
public:
    using UnaryMathObject::UnaryMathObject;
    using UnaryMathObject::ConvertToText;

    int Type() const override { return KindPower; }
    short Baseline() override;
    void ComputeBoundingBox(SCWindow* window) override;
    // Measures the base before it; unlike other objects it does not become
    // the neighbour of what follows.
    void ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) override;
    void Draw(SCWindow* window, short from) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    void ComputeDeltas(short& left, short& right, short& top, short& bottom) override;

    short BaseRaise() const { return m_baseRaise; }

private:
    // Ascent of the base less 13; 0 without a base. Layout state only.
    short m_baseRaise = 0;
};
