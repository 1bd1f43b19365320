// Objects that frame other objects and give them their CAS meaning: the
// matrix (an array in square brackets), the list (any object in braces)
// and the system of equations (a brace before a one-column array of
// equations, the variables after a bar at the bottom right), which the CAS
// receives as a call of solve.
#pragma once

#include "mathedit/BinaryMathObject.h"
#include "mathedit/UnaryMathObject.h"

class MathInputArray;

class MatrixMathObject : public ParenthesesMathObject {
public:
    explicit MatrixMathObject(const CLinearMathObject& array) : ParenthesesMathObject(array) {}

    using ParenthesesMathObject::ConvertToText;

    int Type() const override { return KindMatrix; }
    void Draw(SCWindow* window, short from) override;
    // [[1,2],[3,4]]
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    MathInputArray* GetArray() override;
    // Entering goes on into a cell: (0, 0) from the left, the end of row
    // 0's last cell from the right.
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    void ComputeDeltas(short& left, short& right, short& top, short& bottom) override;
};

class ListMathObject : public ParenthesesMathObject {
public:
    explicit ListMathObject(const CLinearMathObject& elements) : ParenthesesMathObject(elements) {}

    using ParenthesesMathObject::ConvertToText;

    int Type() const override { return KindList; }
    void Draw(SCWindow* window, short from) override;
    // {1,2,3}
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void ComputeDeltas(short& left, short& right, short& top, short& bottom) override;
};

class SimEqMathObject : public BinaryMathObject {
public:
    SimEqMathObject(const CLinearMathObject& equations, const CLinearMathObject& variables)
        : BinaryMathObject(equations, variables) {}

    using BinaryMathObject::ConvertToText;

    int Type() const override { return KindSimEq; }
    short Baseline() override { return m_baseline; }
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    // solve({x+y=1,x-y=3},{x,y})
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    MathInputArray* GetArray() override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    int Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int equations,
                                   int variables) override;

    const CLinearMathObject& Equations() const { return m_first; }
    const CLinearMathObject& Variables() const { return m_second; }

private:
    short m_baseline = 0;
};

// A curly brace in the rectangle, opening to the right (direction 1) or to
// the left (-1); it leaves the window's pen width at 1.
void DrawBrace(SCWindow* window, const QDRect& rect, int direction, unsigned short colour);
