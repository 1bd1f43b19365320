/*
 * Compares, shifts and measures cursor locations and stretches, and passes questions of geometry
 * and copying on to the object they point at. The handle is tested before it is followed, so a
 * location or selection without a valid object gives an empty result instead of a call through it.
 */
#include "mathedit/CursorLocation.h"

#include "mathedit/LinearMathObject.h"

CursorLocation CursorLocation::operator+(short n) const {
    return CursorLocation(m_object, static_cast<short>(m_index + n));
}

bool CursorLocation::operator==(const CursorLocation& other) const {
    // Objects are compared by identity: the same index in a clone is a different location.
    return m_object.Get() == other.m_object.Get() && m_index == other.m_index;
}

short CursorLocation::AdjustForDeletion(CursorSelection& deleted) {
    // With the stretch 2 to 5 deleted, index 7 becomes 7 - 5 + 2 = 4 and index 5 becomes 2; an
    // index below 5 is left as it is.
    if (m_object.Get() == deleted.m_object.Get() && m_index >= deleted.m_end)
        m_index = static_cast<short>(m_index - deleted.m_end + deleted.m_start);
    return m_index;
}

CursorSelection CursorLocation::AsSelection() const { return CursorSelection(m_object, m_index, m_index); }

QDLine CursorLocation::CursorLine() const {
    return m_object.IsValidObject() ? m_object->CursorLine(m_index) : QDLine(QDPoint(), QDPoint());
}

QDPoint CursorLocation::CursorCenter() const {
    return m_object.IsValidObject() ? m_object->GetCursorLocation(m_index) : QDPoint();
}

CursorSelection::CursorSelection(const CLinearMathObject& object, short a, short b)
    : m_object(object), m_start(a < b ? a : b), m_end(a < b ? b : a) {}

bool CursorSelection::operator==(const CursorSelection& other) const {
    return m_object.Get() == other.m_object.Get() && m_start == other.m_start && m_end == other.m_end;
}

bool CursorSelection::IsTrivial() const {
    if (!m_object.IsValidObject())
        return true;
    // An empty object has just the stretch 0 to 0, which therefore counts as a selection of the
    // object itself.
    if (m_object->m_length == 0)
        return false;
    return m_start == m_end;
}

QDRect CursorSelection::SelectionBox() const {
    return m_object.IsValidObject() ? m_object->SelectionBox(m_start, m_end) : QDRect();
}

QDRect CursorSelection::MultiSelectionBox(int n, bool& last) const {
    if (!m_object.IsValidObject())
        return QDRect();
    // The cast keeps its value for n up to 0x7FFF, the bound IsInside loops to.
    return m_object->MultiSelectionBox(m_start, m_end, static_cast<short>(n), last);
}

bool CursorSelection::IsInside(const QDPoint& point) const {
    if (!m_object.IsValidObject())
        return false;
    // A selection has at most one rectangle per cursor step.
    for (int n = 0; n <= 0x7FFF; ++n) {
        bool last = false;
        const QDRect box = MultiSelectionBox(n, last);
        if (box.IsInside(point))
            return true;
        if (last)
            break;
    }
    return false;
}

CLinearMathObject CursorSelection::SubObject() const {
    if (!m_object.IsValidObject())
        return m_object;
    return m_object->GetSubObject(SCInterval{m_start, m_end});
}
