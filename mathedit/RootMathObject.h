// The n-th root: a radical sign with the index in its top-left corner and
// the radicand under its bar. With an empty index it is a square root in
// the CAS text, ((x)^(1/2)); otherwise ((x)^(1/(n))).
#pragma once

#include "mathedit/BinaryMathObject.h"

class RootMathObject : public BinaryMathObject {
public:
    RootMathObject(const CLinearMathObject& radicand, const CLinearMathObject& index)
        : BinaryMathObject(radicand, index) {}

    using BinaryMathObject::ConvertToText;

    int Type() const override { return KindRoot; }
    short Baseline() override;
    void Draw(SCWindow* window, short from) override;
    void SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) override;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    int Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int radicand,
                                   int index) override;

    // The places of radicand and index from the local origin; answers the
    // box (without the right margin).
    QDRect ComputeLocalOrigins(QDPoint& radicandOrigin, QDPoint& indexOrigin);

    const CLinearMathObject& Radicand() const { return m_first; }
    const CLinearMathObject& Index() const { return m_second; }
};
