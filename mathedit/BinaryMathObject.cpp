#include "mathedit/BinaryMathObject.h"

#include "core/streams/QDWriteFile.h"
#include "mathedit/LMOFunctional.h"

BinaryMathObject::BinaryMathObject(const CLinearMathObject& first, const CLinearMathObject& second)
    : m_first(first.Get() ? first : twod::EmptySlot()), m_second(second.Get() ? second : twod::EmptySlot()) {}

BinaryMathObject::~BinaryMathObject() {
    m_second = CLinearMathObject();
    m_first = CLinearMathObject();
}

bool BinaryMathObject::HasChild(const CLinearMathObject& object) {
    return object.Get() == m_first.Get() || object.Get() == m_second.Get();
}

void BinaryMathObject::ApplyFunctional(LMOFunctional* functional) {
    functional->ApplyRecursive(m_first.Get());
    functional->ApplyRecursive(m_second.Get());
}

void BinaryMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    LinearMathObject::GatherStatistics(statistics);
    m_first->GatherStatistics(statistics);
    m_second->GatherStatistics(statistics);
}

void BinaryMathObject::WriteData(QDWriteFile& file) {
    m_first->Write(file);
    m_second->Write(file);
}

void BinaryMathObject::PassColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    LinearMathObject::SetColorAndTitle(color, title, unitWidth);
    m_first->SetColorAndTitle(color, title, unitWidth);
    m_second->SetColorAndTitle(color, title, unitWidth);
}

CLinearMathObject BinaryMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    if (IsHere(cursor))
        return TwoDMathObject::Insert(object, cursor.m_index, cursor);
    m_first = m_first->Insert(cursor, object);
    m_second = m_second->Insert(cursor, object);
    return Self();
}

CLinearMathObject BinaryMathObject::InsertText(CursorLocation& cursor, const char* text) {
    if (IsHere(cursor))
        return TwoDMathObject::InsertText(text, cursor.m_index, cursor);
    m_first = m_first->InsertText(cursor, text);
    m_second = m_second->InsertText(cursor, text);
    return Self();
}

CLinearMathObject BinaryMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    if (IsHere(selection))
        return LinearMathObject::Delete(selection, cursor);
    m_first = m_first->Delete(selection, cursor);
    m_second = m_second->Delete(selection, cursor);
    return Self();
}

CLinearMathObject BinaryMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                           CursorLocation& cursor, DeleteResult& result) {
    if (target.Get() == this) {
        result = DeleteIsTarget;
        return Self();
    }
    m_first = m_first->Delete(target, direction, cursor, result);
    if (result == DeleteNotFound)
        m_second = m_second->Delete(target, direction, cursor, result);
    return Self();
}

int BinaryMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int result = MoveOwnCursor(location, direction, deep);
    if (result == CursorAtEdge && deep)
        result = TryMoveCursorIntoSubObject(location, direction);
    if (result != CursorNotHere)
        return result;
    const int first = m_first->MoveCursorLocation(location, direction, deep);
    if (first == CursorMoved)
        return CursorMoved;
    const int second = m_second->MoveCursorLocation(location, direction, deep);
    if (second == CursorMoved)
        return CursorMoved;
    if (first == CursorAtEdge || second == CursorAtEdge)
        return Move2DObjectCursorLocation(location, direction, first, second);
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
