// The integral: a drawn sign with the upper bound at its top and the lower
// bound at its foot, the operand without parentheses, the letter d and the
// variable. Indefinite in the CAS text while both bounds are empty.
#pragma once

#include "mathedit/SumMathObject.h"

class IntegralMathObject : public SumMathObject {
public:
    IntegralMathObject(const CLinearMathObject& operand, const CLinearMathObject& lowerBound,
                       const CLinearMathObject& upperBound, const CLinearMathObject& variable)
        : SumMathObject(operand, variable, lowerBound, upperBound, NoParentheses{}) {}

    using SumMathObject::ConvertToText;

    int Type() const override { return KindIntegral; }
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    // The operand itself: no parentheses.
    const CLinearMathObject& Operand() override { return m_operand; }
    void DrawSymbol(SCWindow* window) override;

private:
    QDRect ComputeIntegralOrigins(Places& places);
    // The lower bound when strictly wider than the upper, else the upper.
    const CLinearMathObject& WiderBound() const;

    QDPoint m_dOrigin;
};
