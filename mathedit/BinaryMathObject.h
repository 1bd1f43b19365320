// Two-dimensional objects with exactly two slots (fraction, root,
// derivative, logarithm, equation system ...). The base routes visiting,
// statistics, storage, cursor-driven editing, selection and the frame of
// cursor movement to the slots; the kinds add layout, drawing, text and
// the moves between the slots.
#pragma once

#include <initializer_list>

#include "mathedit/TwoDMathObject.h"

class BinaryMathObject : public TwoDMathObject {
public:
    // The slots are shared with the caller; an empty handle becomes an
    // empty text leaf.
    BinaryMathObject(const CLinearMathObject& first, const CLinearMathObject& second);
    ~BinaryMathObject() override;

    using TwoDMathObject::ConvertToText;
    using TwoDMathObject::Delete;
    using TwoDMathObject::Insert;
    using TwoDMathObject::InsertText;

    int Type() const override { return KindBinary; }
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
    bool HasChild(const CLinearMathObject& object) override;

    // Where the cursor goes from the edge of a slot once both slots refused
    // the move (first and second are their answers).
    virtual int Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int first,
                                           int second);

    const CLinearMathObject& First() const { return m_first; }
    const CLinearMathObject& Second() const { return m_second; }

protected:
    CLinearMathObject m_first;
    CLinearMathObject m_second;
};

// Selection over an object's own level and its slots in order: both ends in
// one slot settle it there; an end inside and one outside (or in another
// slot) take in the whole object.
int SelectAcrossSlots(LinearMathObject* self, CursorLocation& a, CursorLocation& b, CursorSelection& out,
                      std::initializer_list<LinearMathObject*> slots);
