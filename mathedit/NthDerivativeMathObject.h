// The n-th derivative in Leibniz form: d with the order as exponent over d,
// the variable and the order again, then the expression in parentheses.
// The order is one object shown in two places: it rests at the numerator's
// place and drawing moves it to the denominator's and back. The CAS always
// receives three arguments, "1" for an empty order.
#pragma once

#include "mathedit/TwoDMathObject.h"

class NthDerivativeMathObject : public TwoDMathObject {
public:
    NthDerivativeMathObject(const CLinearMathObject& expression, const CLinearMathObject& variable,
                            const CLinearMathObject& order);
    ~NthDerivativeMathObject() override;

    using TwoDMathObject::ConvertToText;
    using TwoDMathObject::Delete;
    using TwoDMathObject::Insert;
    using TwoDMathObject::InsertText;

    int Type() const override { return KindNthDerivative; }
    short Baseline() override { return m_baseline; }
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    // diff(f(x),x,2); diff(f(x),x,1) for an empty order.
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    int GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) override;
    CLinearMathObject Delete(const CursorSelection& selection, CursorLocation& cursor) override;
    CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction, CursorLocation& cursor,
                             DeleteResult& result) override;
    // A two-dimensional object typed in the variable or the order goes to
    // the start of the expression.
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override;
    CLinearMathObject InsertText(CursorLocation& cursor, const char* text) override;
    void ApplyFunctional(LMOFunctional* functional) override;
    void GatherStatistics(MathObjectStatistics& statistics) override;
    void WriteData(QDWriteFile& file) override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    bool HasChild(const CLinearMathObject& object) override;

    // The parentheses around the current expression.
    const CLinearMathObject& Operand();
    const CLinearMathObject& Expression() const { return m_expression; }
    const CLinearMathObject& Variable() const { return m_variable; }
    const CLinearMathObject& Order() const { return m_order; }
    const CLinearMathObject& OrderCopy() const { return m_orderCopy; }

    // One layout pass from the box's top-left corner.
    struct Places {
        QDPoint numeratorOrder;
        QDPoint numeratorD;
        QDPoint denominatorOrder;
        QDPoint denominatorD;
        QDPoint variable;
        QDPoint expression;
    };
    QDRect ComputeLocalOrigins(Places& places);

private:
    // Both order handles hold the order again after an edit replaced it.
    void SyncOrderCopy() { m_orderCopy = m_order; }

    CLinearMathObject m_expression;
    CLinearMathObject m_variable;
    CLinearMathObject m_order;
    CLinearMathObject m_orderCopy;
    short m_baseline = 0;
    CLinearMathObject m_parenthesized;
    // Where the last layout put the denominator's exponent (layout state).
    QDPoint m_denominatorOrder;
};
