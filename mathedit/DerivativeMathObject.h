// The first derivative d/dx(f) and the logarithm to a base log_b(x): two
// binary kinds that show their main slot (m_first) inside parentheses. The
// parentheses are a wrapper object sharing the slot, rebuilt whenever an
// edit replaced the slot; layout and drawing use the wrapper, cursor,
// hits, text and storage the slot itself.
#pragma once

#include "mathedit/BinaryMathObject.h"

class ParenthesizedBinaryMathObject : public BinaryMathObject {
public:
    ParenthesizedBinaryMathObject(const CLinearMathObject& first, const CLinearMathObject& second);
    ~ParenthesizedBinaryMathObject() override;

    using BinaryMathObject::ConvertToText;

    short Baseline() override { return m_baseline; }
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    // Cursor order: the second slot, then the first.
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    int Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int first,
                                   int second) override;

    // The parentheses around the current first slot.
    const CLinearMathObject& Operand();

protected:
    short m_baseline = 0;
    CLinearMathObject m_parenthesizedOperand;
};

class DerivativeMathObject : public ParenthesizedBinaryMathObject {
public:
    DerivativeMathObject(const CLinearMathObject& operand, const CLinearMathObject& variable)
        : ParenthesizedBinaryMathObject(operand, variable) {}

    using ParenthesizedBinaryMathObject::ConvertToText;

    int Type() const override { return KindDerivative; }
    void Draw(SCWindow* window, short from) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;

    // One layout pass from the box's top-left corner: the places of the
    // operand's parentheses, the variable and the two letters d.
    struct Places {
        QDPoint operand;
        QDPoint variable;
        QDPoint upperD;
        QDPoint lowerD;
    };
    QDRect ComputeLocalOrigins(Places& places);
};

class LogMathObject : public ParenthesizedBinaryMathObject {
public:
    LogMathObject(const CLinearMathObject& argument, const CLinearMathObject& base)
        : ParenthesizedBinaryMathObject(argument, base) {}

    using ParenthesizedBinaryMathObject::ConvertToText;

    int Type() const override { return KindLog; }
    void Draw(SCWindow* window, short from) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;

    QDRect ComputeLocalOrigins(QDPoint& argumentOrigin, QDPoint& baseOrigin);

private:
    QDPoint m_logTextOrigin;
};
