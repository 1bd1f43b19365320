#include "mathedit/CompoundLinearMathObject.h"

#include "mathedit/LMOFunctional.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/TwoDMathObject.h"

CompoundLinearMathObject::CompoundLinearMathObject(const CLinearMathObject& left, const CLinearMathObject& right)
    : m_left(left.Get() ? left : CLinearMathObject(new StringMathObject(""))),
      m_right(right.Get() ? right : CLinearMathObject(new StringMathObject(""))) {
    UpdateLength();
}

CompoundLinearMathObject::~CompoundLinearMathObject() {
    m_right = CLinearMathObject();
    m_left = CLinearMathObject();
}

void CompoundLinearMathObject::UpdateLength() { m_length = QDSaturate16(m_left->m_length + m_right->m_length); }

LinearMathObject* CompoundLinearMathObject::Clone() {
    return new CompoundLinearMathObject(CLinearMathObject(m_left->Clone()), CLinearMathObject(m_right->Clone()));
}

void CompoundLinearMathObject::FlattenCursorLocation(CursorLocation& location) {
    if (location.m_object.Get() == m_left.Get())
        location = CursorLocation(Self(), location.m_index);
    else if (location.m_object.Get() == m_right.Get())
        location = CursorLocation(Self(), QDSaturate16(LeftLength() + location.m_index));
}

void CompoundLinearMathObject::ComputeSubIntervals(const SCInterval& stretch, SCInterval& leftPart,
                                                   SCInterval& rightPart) {
    const short l = LeftLength();
    if (stretch.start < l && stretch.end > l) {
        leftPart = SCInterval{stretch.start, l};
        rightPart = SCInterval{0, static_cast<short>(stretch.end - l)};
    } else if (stretch.start < l) {
        leftPart = stretch;
        rightPart = SCInterval{0, 0};
    } else {
        leftPart = SCInterval{0, 0};
        rightPart = SCInterval{static_cast<short>(stretch.start - l), static_cast<short>(stretch.end - l)};
    }
}

// ------------------------------------------------------------------ layout

short CompoundLinearMathObject::Baseline() {
    const short a = m_left->Baseline();
    const short b = m_right->Baseline();
    return a > b ? a : b;
}

short CompoundLinearMathObject::ComputeDeltaY(short& dyLeft, short& dyRight) {
    const int leftAbove = twod::HeightOf(m_left.Get()) - m_left->Baseline();
    const int rightAbove = twod::HeightOf(m_right.Get()) - m_right->Baseline();
    if (rightAbove < leftAbove) {
        dyRight = QDSaturate16(leftAbove - rightAbove);
        dyLeft = 0;
    } else {
        dyLeft = QDSaturate16(rightAbove - leftAbove);
        dyRight = 0;
    }
    return QDSaturate16(leftAbove);
}

void CompoundLinearMathObject::ComputeBoundingBox(SCWindow* window) {
    CLinearMathObject none;
    ComputeBoundingBoxAdjacent(window, none);
}

void CompoundLinearMathObject::ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) {
    m_left->ComputeBoundingBoxAdjacent(window, previous);
    m_right->ComputeBoundingBoxAdjacent(window, previous);
    short dyLeft = 0;
    short dyRight = 0;
    ComputeDeltaY(dyLeft, dyRight);
    const int leftHeight = twod::HeightOf(m_left.Get()) + dyLeft;
    const int rightHeight = twod::HeightOf(m_right.Get()) + dyRight;
    m_boundingBox.SetRight(m_boundingBox.left + twod::WidthOf(m_left.Get()) + twod::WidthOf(m_right.Get()));
    m_boundingBox.SetBottom(m_boundingBox.top + (leftHeight > rightHeight ? leftHeight : rightHeight));
}

void CompoundLinearMathObject::SetOrigin(const QDPoint& point) {
    LinearMathObject::SetOrigin(point);
    short dyLeft = 0;
    short dyRight = 0;
    ComputeDeltaY(dyLeft, dyRight);
    m_left->SetOrigin(QDPoint(point.x, QDSaturate16(point.y + dyLeft)));
    m_right->SetOrigin(QDPoint(QDSaturate16(point.x + twod::WidthOf(m_left.Get())), QDSaturate16(point.y + dyRight)));
}

void CompoundLinearMathObject::Draw(SCWindow* window, short from) {
    const short l = LeftLength();
    if (from < l) {
        m_left->Draw(window, from);
        m_right->Draw(window, 0);
    } else {
        m_right->Draw(window, static_cast<short>(from - l));
    }
}

// -------------------------------------------------------------------- text

void CompoundLinearMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (selection && selection->m_object.Get() == this) {
        ConvertToTextRangeSelected(stream, selection->m_start, selection->m_end);
        return;
    }
    m_left->ConvertToText(stream, selection);
    m_right->ConvertToText(stream, selection);
}

void CompoundLinearMathObject::ConvertToText(MathTextStream& stream, int from, int to) {
    SCInterval left, right;
    ComputeSubIntervals(SCInterval{QDSaturate16(from), QDSaturate16(to)}, left, right);
    if (left.start < left.end)
        m_left->ConvertToText(stream, left.start, left.end);
    if (right.start < right.end)
        m_right->ConvertToText(stream, right.start, right.end);
}

// ----------------------------------------------------------- cursor geometry

QDPoint CompoundLinearMathObject::GetCursorLocation(short index) {
    const short l = LeftLength();
    return index < l ? m_left->GetCursorLocation(index) : m_right->GetCursorLocation(static_cast<short>(index - l));
}

QDLine CompoundLinearMathObject::CursorLine(short index) {
    const short l = LeftLength();
    return index < l ? m_left->CursorLine(index) : m_right->CursorLine(static_cast<short>(index - l));
}

QDRect CompoundLinearMathObject::SelectionBox(short from, short to) {
    const short l = LeftLength();
    if (to <= l)
        return m_left->SelectionBox(from, to);
    if (from >= l)
        return m_right->SelectionBox(static_cast<short>(from - l), static_cast<short>(to - l));
    const QDRect a = m_left->SelectionBox(from, l);
    const QDRect b = m_right->SelectionBox(0, static_cast<short>(to - l));
    QDRect box;
    box.left = a.left;
    box.right = b.right;
    box.top = a.top < b.top ? a.top : b.top;
    box.bottom = a.bottom > b.bottom ? a.bottom : b.bottom;
    return box;
}

namespace {

bool inLeftPart(const LinearMathObject& row, const CLinearMathObject& left, const QDPoint& point) {
    return point.x < row.m_boundingBox.left + (left->m_boundingBox.right - left->m_boundingBox.left);
}

} // namespace

short CompoundLinearMathObject::ClosestCursorIndex(const QDPoint& point) {
    if (inLeftPart(*this, m_left, point))
        return m_left->ClosestCursorIndex(point);
    return QDSaturate16(LeftLength() + m_right->ClosestCursorIndex(point));
}

short CompoundLinearMathObject::LeftCursorIndex(const QDPoint& point) {
    if (inLeftPart(*this, m_left, point))
        return m_left->LeftCursorIndex(point);
    return QDSaturate16(LeftLength() + m_right->LeftCursorIndex(point));
}

short CompoundLinearMathObject::RightCursorIndex(const QDPoint& point) {
    if (inLeftPart(*this, m_left, point))
        return m_left->RightCursorIndex(point);
    return QDSaturate16(LeftLength() + m_right->RightCursorIndex(point));
}

CursorLocation CompoundLinearMathObject::ClosestCursorLocation(const QDPoint& point) {
    CursorLocation location = inLeftPart(*this, m_left, point) ? m_left->ClosestCursorLocation(point)
                                                               : m_right->ClosestCursorLocation(point);
    FlattenCursorLocation(location);
    return location;
}

// ------------------------------------------------------------------ cursor

int CompoundLinearMathObject::MoveCursorLocationDeepRight(CursorLocation& location) {
    const short l = LeftLength();
    const short i = location.m_index;
    const CLinearMathObject& part = i < l ? m_left : m_right;
    location = CursorLocation(part, i < l ? i : static_cast<short>(i - l));
    return part->MoveCursorLocation(location, CursorRight, true);
}

int CompoundLinearMathObject::MoveCursorLocationDeepLeft(CursorLocation& location) {
    const short l = LeftLength();
    const short i = location.m_index;
    const CLinearMathObject& part = i > l ? m_right : m_left;
    location = CursorLocation(part, i > l ? static_cast<short>(i - l) : i);
    return part->MoveCursorLocation(location, CursorLeft, true);
}

int CompoundLinearMathObject::MoveCursorLocationDeep(CursorLocation& location, CursorDirection direction) {
    if (direction == CursorRight)
        return MoveCursorLocationDeepRight(location);
    if (direction == CursorLeft)
        return MoveCursorLocationDeepLeft(location);
    return CursorAtEdge;
}

int CompoundLinearMathObject::MoveCursorLocationShallow(CursorLocation& location, CursorDirection direction) {
    return StepIndex(location, direction, m_length);
}

int CompoundLinearMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int answer = m_left->MoveCursorLocation(location, direction, deep);
    if (answer == CursorNotHere)
        answer = m_right->MoveCursorLocation(location, direction, deep);
    if (answer == CursorNotHere) {
        if (location.m_object.Get() != this)
            return CursorNotHere;
        answer = deep ? MoveCursorLocationDeep(location, direction) : MoveCursorLocationShallow(location, direction);
    }
    FlattenCursorLocation(location);
    return answer;
}

int CompoundLinearMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    if (m_left->GetSelection(a, b, out) == 3)
        return 3;
    if (m_right->GetSelection(a, b, out) == 3)
        return 3;
    FlattenCursorLocation(a);
    FlattenCursorLocation(b);
    return LinearMathObject::GetSelection(a, b, out);
}

bool CompoundLinearMathObject::InSameString(short a, short b) {
    const short l = LeftLength();
    if (b > l) {
        if (a < l)
            return false;
        return m_right->InSameString(static_cast<short>(a - l), static_cast<short>(b - l));
    }
    return m_left->InSameString(a, b);
}

// ----------------------------------------------------------------- editing

CLinearMathObject CompoundLinearMathObject::GetSubObject(SCInterval interval) {
    const short l = LeftLength();
    if (interval.start == 0 && interval.end == m_length)
        return Self();
    if (interval.start == 0 && interval.end == l)
        return m_left;
    if (interval.start == l && interval.end == m_length && interval.start > 0)
        return m_right;
    SCInterval left, right;
    ComputeSubIntervals(interval, left, right);
    const bool hasLeft = interval.start < l;
    const bool hasRight = interval.end > l;
    if (!hasLeft)
        return m_right->GetSubObject(right);
    if (!hasRight)
        return m_left->GetSubObject(left);
    return CLinearMathObject(new CompoundLinearMathObject(m_left->GetSubObject(left), m_right->GetSubObject(right)));
}

CLinearMathObject CompoundLinearMathObject::Delete(SCInterval interval) {
    const short l = LeftLength();
    const short n = m_length;
    SCInterval left, right;
    ComputeSubIntervals(interval, left, right);
    auto without = [](const CLinearMathObject& part, const SCInterval& piece) {
        return piece.start < piece.end ? part->Delete(piece) : part;
    };
    if (interval.start == 0 && interval.end == n)
        return CLinearMathObject(new StringMathObject(""));
    if (interval.start == 0 && interval.end >= l)
        return without(m_right, right);
    if (interval.start > 0 && interval.start <= l && interval.end == n)
        return without(m_left, left);
    return CLinearMathObject(new CompoundLinearMathObject(without(m_left, left), without(m_right, right)));
}

CLinearMathObject CompoundLinearMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    if (selection.m_object.Get() == this)
        return LinearMathObject::Delete(selection, cursor);
    m_left = m_left->Delete(selection, cursor);
    m_right = m_right->Delete(selection, cursor);
    if (m_left->m_length == 0) {
        cursor = CursorLocation(m_right, 0);
        return m_right;
    }
    if (m_right->m_length == 0) {
        cursor = CursorLocation(m_left, m_left->m_length);
        return m_left;
    }
    UpdateLength();
    FlattenCursorLocation(cursor);
    return Self();
}

CLinearMathObject CompoundLinearMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                                   CursorLocation& cursor, DeleteResult& result) {
    if (target.Get() == this) {
        result = DeleteIsTarget;
        return Self();
    }
    m_left = m_left->Delete(target, direction, cursor, result);
    if (result == DeleteNotFound)
        m_right = m_right->Delete(target, direction, cursor, result);
    UpdateLength();
    FlattenCursorLocation(cursor);
    return Self();
}

CLinearMathObject CompoundLinearMathObject::Insert(CLinearMathObject& object, short index, CursorLocation& cursor) {
    const short l = LeftLength();
    // The parts expect the cursor at the insertion point.
    if (index < l) {
        cursor = CursorLocation(m_left, index);
        m_left = m_left->Insert(object, index, cursor);
    } else {
        cursor = CursorLocation(m_right, static_cast<short>(index - l));
        m_right = m_right->Insert(object, static_cast<short>(index - l), cursor);
    }
    UpdateLength();
    FlattenCursorLocation(cursor);
    return Self();
}

CLinearMathObject CompoundLinearMathObject::InsertText(const char* text, short index, CursorLocation& cursor) {
    const short l = LeftLength();
    if (index < l) {
        cursor = CursorLocation(m_left, index);
        m_left = m_left->InsertText(text, index, cursor);
    } else {
        cursor = CursorLocation(m_right, static_cast<short>(index - l));
        m_right = m_right->InsertText(text, static_cast<short>(index - l), cursor);
    }
    UpdateLength();
    FlattenCursorLocation(cursor);
    return Self();
}

CLinearMathObject CompoundLinearMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    if (cursor.m_object.Get() == this)
        return Insert(object, cursor.m_index, cursor);
    m_left = m_left->Insert(cursor, object);
    m_right = m_right->Insert(cursor, object);
    UpdateLength();
    FlattenCursorLocation(cursor);
    return Self();
}

CLinearMathObject CompoundLinearMathObject::InsertText(CursorLocation& cursor, const char* text) {
    if (cursor.m_object.Get() == this)
        return InsertText(text, cursor.m_index, cursor);
    m_left = m_left->InsertText(cursor, text);
    m_right = m_right->InsertText(cursor, text);
    UpdateLength();
    FlattenCursorLocation(cursor);
    return Self();
}

// -------------------------------------------------------- visiting, storage

void CompoundLinearMathObject::ApplyFunctional(LMOFunctional* functional) {
    functional->ApplyRecursive(m_left.Get());
    functional->ApplyRecursive(m_right.Get());
}

void CompoundLinearMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    ++statistics.m_objects;
    m_left->GatherStatistics(statistics);
    m_right->GatherStatistics(statistics);
}

void CompoundLinearMathObject::WriteData(QDWriteFile& file) {
    m_left->Write(file);
    m_right->Write(file);
}
