// The limit: "lim" over the variable, an arrow and the approach point, the
// operand in parentheses to the right. A trailing plus or minus sign on
// the approach point makes a one-sided limit in the CAS text.
#pragma once

#include "mathedit/TwoDMathObject.h"

class LimitMathObject : public TwoDMathObject {
public:
    LimitMathObject(const CLinearMathObject& operand, const CLinearMathObject& variable,
                    const CLinearMathObject& approachPoint);
    ~LimitMathObject() override;

    using TwoDMathObject::ConvertToText;
    using TwoDMathObject::Delete;
    using TwoDMathObject::Insert;
    using TwoDMathObject::InsertText;

    int Type() const override { return KindLimit; }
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

    // 1 for a plus sign, -1 for a minus sign (one- or two-byte), else 0.
    static int GetLimitType(unsigned short character);
    // The parentheses around the current operand.
    const CLinearMathObject& Operand();

    const CLinearMathObject& OperandSlot() const { return m_operand; }
    const CLinearMathObject& Variable() const { return m_variable; }
    const CLinearMathObject& ApproachPoint() const { return m_approachPoint; }
    // Where the last layout put "lim" and the arrow.
    QDPoint LimOrigin() const { return m_limOrigin; }
    QDPoint ArrowOrigin() const { return m_arrowOrigin; }

private:
    struct Places {
        QDPoint operand;
        QDPoint variable;
        QDPoint approach;
        QDPoint lim;
        QDPoint arrow;
    };
    void ComputeLocalOrigins(Places& places);

    CLinearMathObject m_operand;
    CLinearMathObject m_variable;
    CLinearMathObject m_approachPoint;
    QDPoint m_limOrigin;
    QDPoint m_arrowOrigin;
    short m_baseline = 0;
    CLinearMathObject m_parenthesizedOperand;
};
