// A piecewise-defined function: a left brace before rows of a value, a
// comma and a condition. It is a matrix around a two-column array that
// draws a brace instead of square brackets, writes nested "piecewise(" calls
// for the CAS and moves the cursor between its cells itself.
#pragma once

#include "mathedit/MatrixMathObject.h"

class PieceWiseMathObject : public MatrixMathObject {
public:
    using MatrixMathObject::MatrixMathObject;
    using MatrixMathObject::ConvertToText;

    int Type() const override { return KindPieceWise; }
    void Draw(SCWindow* window, short from) override;
    // Colour and title go to every cell, not to the array object.
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    // piecewise(x<0,x+1,x) with an empty last condition, else a nested
    // call per piece ending in 1/0.
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    int MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
};
