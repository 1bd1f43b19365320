// The sum Σ and the product Π with a variable, a lower and an upper bound:
// the bounds above and below the symbol (the variable and "=" before the
// lower bound), the operand in parentheses to the right. The integral
// shares the four slots and their routing. A sum, product or integral is
// never put inside a bound or the variable: it goes to the operand.
#pragma once

#include "mathedit/TwoDMathObject.h"

class SumMathObject : public TwoDMathObject {
public:
    SumMathObject(const CLinearMathObject& operand, const CLinearMathObject& variable,
                  const CLinearMathObject& lowerBound, const CLinearMathObject& upperBound);
    ~SumMathObject() override;

    using TwoDMathObject::ConvertToText;
    using TwoDMathObject::Delete;
    using TwoDMathObject::Insert;
    using TwoDMathObject::InsertText;

    int Type() const override { return KindSum; }
    short Baseline() override { return m_baseline; }
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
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
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    bool HasChild(const CLinearMathObject& object) override;

    // What is laid out and drawn as the operand: here the parentheses
    // around it, rebuilt when an edit replaced the operand.
    virtual const CLinearMathObject& Operand();
    virtual void DrawSymbol(SCWindow* window);
    // The command character that starts the CAS text.
    virtual QDString SymbolName();

    const CLinearMathObject& OperandSlot() const { return m_operand; }
    const CLinearMathObject& LowerBound() const { return m_lowerBound; }
    const CLinearMathObject& UpperBound() const { return m_upperBound; }
    const CLinearMathObject& Variable() const { return m_variable; }
    // Where the last layout put the symbol's top-left corner.
    QDPoint SymbolOrigin() const { return m_symbolOrigin; }

protected:
    struct NoParentheses {};
    // The integral's form: its operand is drawn bare.
    SumMathObject(const CLinearMathObject& operand, const CLinearMathObject& variable,
                  const CLinearMathObject& lowerBound, const CLinearMathObject& upperBound, NoParentheses);

    // The places of the slots, the symbol and "=" from the local origin;
    // answers the box without the right margin and sets m_baseline.
    struct Places {
        QDPoint operand;
        QDPoint lower;
        QDPoint upper;
        QDPoint variable;
        QDPoint symbol;
        QDPoint equals;
    };
    QDRect ComputeLocalOrigins(Places& places);
    // The own-level step and entering, then operand, lower bound, upper
    // bound and variable asked in that order (see MoveIntoOrAmongSlots).
    int AskSlots(CursorLocation& location, CursorDirection direction, bool deep, int answers[4]);
    // A bound slot is edited only where sums, products, integrals (and
    // limits for the variable) cannot land.
    void RedirectNestedStructure(CursorLocation& cursor, const CLinearMathObject& object);
    void SetBaselineFromOperand(int bottom, const QDPoint& operandAt);

    CLinearMathObject m_operand;
    CLinearMathObject m_lowerBound;
    CLinearMathObject m_upperBound;
    CLinearMathObject m_variable;
    QDPoint m_symbolOrigin;
    QDPoint m_equalsOrigin;
    short m_baseline = 0;
    CLinearMathObject m_parenthesizedOperand;
};

class ProductMathObject : public SumMathObject {
public:
    using SumMathObject::SumMathObject;

    int Type() const override { return KindProduct; }
    LinearMathObject* Clone() override;
    void DrawSymbol(SCWindow* window) override;
    QDString SymbolName() override;
};
