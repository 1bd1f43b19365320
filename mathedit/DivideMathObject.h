// The fraction: a numerator above a bar above a denominator. Its CAS text
// is a fully parenthesised quotient, ((a)/(b)), with any parenthesis a part
// leaves open closed inside its own pair.
#pragma once

#include "mathedit/BinaryMathObject.h"

class DivideMathObject : public BinaryMathObject {
public:
    DivideMathObject(const CLinearMathObject& numerator, const CLinearMathObject& denominator)
        : BinaryMathObject(numerator, denominator) {}

    using BinaryMathObject::ConvertToText;
    using BinaryMathObject::Delete;

    int Type() const override { return KindDivide; }
    // Half a character plus 3 pixels below the top of the denominator.
    short Baseline() override;
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    // Deleting one (empty) part by key leaves the other part in its place.
    CLinearMathObject Delete(const CLinearMathObject& target, CursorDirection direction, CursorLocation& cursor,
                             DeleteResult& result) override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    int Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int numerator,
                                   int denominator) override;

    const CLinearMathObject& Numerator() const { return m_first; }
    const CLinearMathObject& Denominator() const { return m_second; }
};
