#include "mathedit/BinaryMathObject.h"


BinaryMathObject::BinaryMathObject(const CLinearMathObject& first, const CLinearMathObject& second)
    : m_first(first.Get() ? first : twod::EmptySlot()), m_second(second.Get() ? second : twod::EmptySlot()) {}

BinaryMathObject::~BinaryMathObject() {
    m_second = CLinearMathObject();
    m_first = CLinearMathObject();
}

bool BinaryMathObject::HasChild(const CLinearMathObject& object) {
    return object.Get() == m_first.Get() || object.Get() == m_second.Get();
}

void BinaryMathObject::ApplyFunctional(LMOFunctional* functional) { ApplyToSlots(functional, {&m_first, &m_second}); }

void BinaryMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    GatherSlotStatistics(statistics, {&m_first, &m_second});
}

void BinaryMathObject::WriteData(QDWriteFile& file) { WriteSlots(file, {&m_first, &m_second}); }

CLinearMathObject BinaryMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    return InsertInSlots(cursor, object, {&m_first, &m_second});
}

CLinearMathObject BinaryMathObject::InsertText(CursorLocation& cursor, const char* text) {
    return InsertTextInSlots(cursor, text, {&m_first, &m_second});
}

CLinearMathObject BinaryMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    return DeleteInSlots(selection, cursor, {&m_first, &m_second});
}

CLinearMathObject BinaryMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                           CursorLocation& cursor, DeleteResult& result) {
    return DeleteTargetInSlots(target, direction, cursor, result, {&m_first, &m_second});
}

int BinaryMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int answers[2];
    const int settled = MoveIntoOrAmongSlots(location, direction, deep, {&m_first, &m_second}, answers);
    if (settled >= 0)
        return settled;
    if (answers[0] == CursorAtEdge || answers[1] == CursorAtEdge)
        return Move2DObjectCursorLocation(location, direction, answers[0], answers[1]);
    return CursorNotHere;
}

int BinaryMathObject::Move2DObjectCursorLocation(CursorLocation&, CursorDirection, int, int) { return CursorAtEdge; }

int BinaryMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    return SelectAcrossSlots(this, a, b, out, {m_first.Get(), m_second.Get()});
}

int SelectAcrossSlots(LinearMathObject* self, CursorLocation& a, CursorLocation& b, CursorSelection& out,
                      std::initializer_list<LinearMathObject*> slots) {
    bool aFound = false;
    bool bFound = false;
    const int own = self->LinearMathObject::GetSelection(a, b, out);
    if (own == 3)
        return 3;
    aFound |= own == 1;
    bFound |= own == 2;
    for (LinearMathObject* slot : slots) {
        const int answer = slot->GetSelection(a, b, out);
        if (answer == 3)
            return 3;
        aFound |= answer == 1;
        bFound |= answer == 2;
    }
    int answer = 0;
    if (aFound) {
        a = CursorLocation(CLinearMathObject(self), 0);
        answer |= 1;
    }
    if (bFound) {
        b = CursorLocation(CLinearMathObject(self), 1);
        out = CursorSelection(CLinearMathObject(self), 0, 1);
        answer |= 2;
    }
    return answer;
}
