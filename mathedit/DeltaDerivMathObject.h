// The n-th derivative of the Dirac delta: the delta letter, the order in
// parentheses raised after it, and the argument in parentheses. A binary
// object of argument (first) and order (second); an empty order converts to
// the plain delta function. The cursor visits the order before the
// argument, as they stand on screen.
#pragma once

#include "mathedit/BinaryMathObject.h"

class DeltaDerivMathObject : public BinaryMathObject {
public:
    DeltaDerivMathObject(const CLinearMathObject& argument, const CLinearMathObject& order);
    ~DeltaDerivMathObject() override;

    using BinaryMathObject::ConvertToText;

    int Type() const override { return KindDeltaDeriv; }
    short Baseline() override { return m_baseline; }
    void Draw(SCWindow* window, short from) override;
    // delta(x,n) after a leading blank; delta(x) with an empty order.
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    int Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int first,
                                   int second) override;

    // The parentheses around the current argument and order.
    const CLinearMathObject& Operand();
    const CLinearMathObject& Derivative();
    const CLinearMathObject& Argument() const { return m_first; }
    const CLinearMathObject& Order() const { return m_second; }
    QDPoint GlyphOrigin() const { return m_glyphOrigin; }

private:
    QDRect ComputeLocalOrigins(QDPoint& argumentOrigin, QDPoint& orderOrigin);

    short m_baseline = 0;
    QDPoint m_glyphOrigin;
    CLinearMathObject m_parenthesizedOperand;
    CLinearMathObject m_parenthesizedOrder;
};
