// An angle in degrees, minutes and seconds: three slots on one baseline,
// each followed by its mark. Its CAS text calls dms( with empty slots
// written as 0.
#pragma once

#include "mathedit/TwoDMathObject.h"

// The class itself holds just the slots, their layout and the text form; moving, selecting and
// editing are overridden to name the slots to the shared helpers of TwoDMathObject. A new slot
// would have to be added to each of those lists.
class DMSMathObject : public TwoDMathObject {
public:
    // The handles are kept as slots, so a caller that wants to go on using its own objects
    // separately should pass clones, as Clone does.
    DMSMathObject(const CLinearMathObject& degrees, const CLinearMathObject& minutes,
                  const CLinearMathObject& seconds);
    ~DMSMathObject() override;

    using TwoDMathObject::ConvertToText;
    using TwoDMathObject::Delete;
    using TwoDMathObject::Insert;
    using TwoDMathObject::InsertText;

    int Type() const override { return KindDMS; }
    // Counted upwards from the bottom of the box. It is set by Compute2DObjectBoundingBox and
    // stays 0 until the first layout.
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
    // Needs the slot sizes of a preceding Compute2DObjectBoundingBox.
    void Set2DObjectOrigin(const QDPoint& origin) override;
    QDRect Compute2DObjectBoundingBox(SCWindow* window) override;
    // The slot is chosen by x alone; the slot then resolves the whole point.
    CursorLocation Closest2DObjectCursorLocation(const QDPoint& point) override;
    int TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) override;
    bool HasChild(const CLinearMathObject& object) override;

    const CLinearMathObject& Degrees() const { return m_degrees; }
    const CLinearMathObject& Minutes() const { return m_minutes; }
    const CLinearMathObject& Seconds() const { return m_seconds; }
    // Its y is the top of the three marks after the last layout.
    QDPoint MarkOrigin() const { return m_markOrigin; }

private:
    // Top left corners in the coordinates of LocalOrigin(). Measuring and placing both take them
    // from one computation, so the box and the slots agree.
    struct Places {
        QDPoint degrees;
        QDPoint minutes;
        QDPoint seconds;
        QDPoint mark;
    };
    void ComputeLocalOrigins(Places& places);

    // An absent part is a slot of length 0, not an empty handle.
    CLinearMathObject m_degrees;
    CLinearMathObject m_minutes;
    CLinearMathObject m_seconds;
    // Set2DObjectOrigin writes it and Draw reads just its y.
    QDPoint m_markOrigin;
    short m_baseline = 0;
};
