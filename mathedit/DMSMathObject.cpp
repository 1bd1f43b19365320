#include "mathedit/DMSMathObject.h"

#include "core/streams/QDWriteFile.h"
#include "mathedit/BinaryMathObject.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/windows/SCWindow.h"

using twod::AscentOf;
using twod::HeightOf;
using twod::WidthOf;

namespace {

const char kDegreeMark[] = "\xEE\x06";
const char kMinuteMark[] = "'";
const char kSecondMark[] = "\"";

} // namespace

DMSMathObject::DMSMathObject(const CLinearMathObject& degrees, const CLinearMathObject& minutes,
                             const CLinearMathObject& seconds)
    : m_degrees(twod::SlotOrEmpty(degrees)), m_minutes(twod::SlotOrEmpty(minutes)), m_seconds(twod::SlotOrEmpty(seconds)) {}

DMSMathObject::~DMSMathObject() = default;

LinearMathObject* DMSMathObject::Clone() {
    return new DMSMathObject(CLinearMathObject(m_degrees->Clone()), CLinearMathObject(m_minutes->Clone()),
                             CLinearMathObject(m_seconds->Clone()));
}

bool DMSMathObject::HasChild(const CLinearMathObject& object) {
    LinearMathObject* o = object.Get();
    return o == m_seconds.Get() || o == m_degrees.Get() || o == m_minutes.Get();
}

// ------------------------------------------------------------------ layout

void DMSMathObject::ComputeLocalOrigins(Places& p) {
    const int ad = AscentOf(m_degrees.Get());
    const int am = AscentOf(m_minutes.Get());
    const int as = AscentOf(m_seconds.Get());
    int top = ad > am ? ad : am;
    if (as > top)
        top = as;
    const QDPoint degree = TextSize(kDegreeMark, -1, nullptr);
    const int quote = TextSize(kMinuteMark, -1, nullptr).x;
    const int wd = WidthOf(m_degrees.Get());
    const int wm = WidthOf(m_minutes.Get());
    const QDPoint o = LocalOrigin();
    p.mark = twod::Pt(o.x + 3, o.y + top - degree.y);
    p.degrees = twod::Pt(o.x + 3, o.y + top - ad);
    p.minutes = twod::Pt(o.x + degree.x + wd + 5, o.y + top - am);
    p.seconds = twod::Pt(o.x + quote + degree.x + wd + wm + 7, o.y + top - as);
}

QDRect DMSMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    m_degrees->ComputeBoundingBox(window);
    m_minutes->ComputeBoundingBox(window);
    m_seconds->ComputeBoundingBox(window);
    Places p;
    ComputeLocalOrigins(p);
    // The lowest slot gives the bottom and the baseline (the earliest on a
    // tie).
    const QDPoint* at[3] = {&p.degrees, &p.minutes, &p.seconds};
    LinearMathObject* slots[3] = {m_degrees.Get(), m_minutes.Get(), m_seconds.Get()};
    int bottom = at[0]->y + HeightOf(slots[0]);
    int lowest = 0;
    for (int i = 1; i < 3; ++i)
        if (at[i]->y + HeightOf(slots[i]) > bottom) {
            bottom = at[i]->y + HeightOf(slots[i]);
            lowest = i;
        }
    m_baseline = slots[lowest]->Baseline();
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    box.SetRight(p.seconds.x + TextSize(kSecondMark, -1, nullptr).x + WidthOf(m_seconds.Get()) + 5);
    box.SetBottom(bottom);
    return box;
}

void DMSMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places p;
    ComputeLocalOrigins(p);
    m_degrees->SetOrigin(p.degrees);
    m_minutes->SetOrigin(p.minutes);
    m_seconds->SetOrigin(p.seconds);
    m_markOrigin = p.mark;
}

void DMSMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const unsigned short c = DrawColour(window);
    const short y = m_markOrigin.y;
    window->DrawText2(KitPoint(QDSaturate16(m_degrees->m_boundingBox.right + 2), y), QDString(kDegreeMark), nullptr,
                      -1, 0, 0, c);
    window->DrawText2(KitPoint(QDSaturate16(m_minutes->m_boundingBox.right + 2), y), QDString(kMinuteMark), nullptr,
                      -1, 0, 0, c);
    window->DrawText2(KitPoint(QDSaturate16(m_seconds->m_boundingBox.right + 2), y), QDString(kSecondMark), nullptr,
                      -1, 0, 0, c);
    m_degrees->Draw(window, 0);
    m_minutes->Draw(window, 0);
    m_seconds->Draw(window, 0);
}

void DMSMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    LinearMathObject::SetColorAndTitle(color, title, unitWidth);
    m_degrees->SetColorAndTitle(color, title, unitWidth);
    m_minutes->SetColorAndTitle(color, title, unitWidth);
    m_seconds->SetColorAndTitle(color, title, unitWidth);
}

// ------------------------------------------------------------------ cursor

CursorLocation DMSMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    if (point.x > m_seconds->m_boundingBox.left)
        return m_seconds->ClosestCursorLocation(point);
    if (point.x > m_minutes->m_boundingBox.left)
        return m_minutes->ClosestCursorLocation(point);
    return m_degrees->ClosestCursorLocation(point);
}

int DMSMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    if (!IsHere(location))
        return CursorAtEdge;
    if (direction == CursorRight && location.m_index == 0) {
        location = CursorLocation(m_degrees, 0);
        return CursorMoved;
    }
    if (direction == CursorLeft && location.m_index == 1) {
        location = CursorLocation(m_seconds, m_seconds->m_length);
        return CursorMoved;
    }
    return CursorAtEdge;
}

int DMSMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int result = MoveOwnCursor(location, direction, deep);
    if (result == CursorAtEdge && deep)
        result = TryMoveCursorIntoSubObject(location, direction);
    if (result != CursorNotHere)
        return result;
    const int sec = m_seconds->MoveCursorLocation(location, direction, deep);
    if (sec == CursorMoved)
        return CursorMoved;
    const int deg = m_degrees->MoveCursorLocation(location, direction, deep);
    if (deg == CursorMoved)
        return CursorMoved;
    const int min = m_minutes->MoveCursorLocation(location, direction, deep);
    if (min == CursorMoved)
        return CursorMoved;
    if (direction == CursorLeft) {
        if (sec == CursorAtEdge) {
            location = CursorLocation(m_minutes, m_minutes->m_length);
            return CursorMoved;
        }
        if (min == CursorAtEdge) {
            location = CursorLocation(m_degrees, m_degrees->m_length);
            return CursorMoved;
        }
        if (deg == CursorAtEdge) {
            location = CursorLocation(Self(), 0);
            return CursorMoved;
        }
    } else if (direction == CursorRight) {
        if (deg == CursorAtEdge) {
            location = CursorLocation(m_minutes, 0);
            return CursorMoved;
        }
        if (min == CursorAtEdge) {
            location = CursorLocation(m_seconds, 0);
            return CursorMoved;
        }
        if (sec == CursorAtEdge) {
            location = CursorLocation(Self(), 1);
            return CursorMoved;
        }
    }
    return sec == CursorAtEdge || deg == CursorAtEdge || min == CursorAtEdge ? CursorAtEdge : CursorNotHere;
}

int DMSMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    return SelectAcrossSlots(this, a, b, out, {m_degrees.Get(), m_minutes.Get(), m_seconds.Get()});
}

// ----------------------------------------------------------------- editing

CLinearMathObject DMSMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    if (IsHere(cursor))
        return TwoDMathObject::Insert(object, cursor.m_index, cursor);
    m_degrees = m_degrees->Insert(cursor, object);
    m_minutes = m_minutes->Insert(cursor, object);
    m_seconds = m_seconds->Insert(cursor, object);
    return Self();
}

CLinearMathObject DMSMathObject::InsertText(CursorLocation& cursor, const char* text) {
    if (IsHere(cursor))
        return TwoDMathObject::InsertText(text, cursor.m_index, cursor);
    m_degrees = m_degrees->InsertText(cursor, text);
    m_minutes = m_minutes->InsertText(cursor, text);
    m_seconds = m_seconds->InsertText(cursor, text);
    return Self();
}

CLinearMathObject DMSMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    if (IsHere(selection))
        return LinearMathObject::Delete(selection, cursor);
    m_degrees = m_degrees->Delete(selection, cursor);
    m_minutes = m_minutes->Delete(selection, cursor);
    m_seconds = m_seconds->Delete(selection, cursor);
    return Self();
}

CLinearMathObject DMSMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                        CursorLocation& cursor, DeleteResult& result) {
    if (target.Get() == this) {
        result = DeleteIsTarget;
        return Self();
    }
    m_seconds = m_seconds->Delete(target, direction, cursor, result);
    if (result == DeleteNotFound)
        m_degrees = m_degrees->Delete(target, direction, cursor, result);
    if (result == DeleteNotFound)
        m_minutes = m_minutes->Delete(target, direction, cursor, result);
    return Self();
}

// ------------------------------------------------- visiting, text, storage

void DMSMathObject::ApplyFunctional(LMOFunctional* functional) {
    functional->ApplyRecursive(m_degrees.Get());
    functional->ApplyRecursive(m_minutes.Get());
    functional->ApplyRecursive(m_seconds.Get());
}

void DMSMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    LinearMathObject::GatherStatistics(statistics);
    m_degrees->GatherStatistics(statistics);
    m_minutes->GatherStatistics(statistics);
    m_seconds->GatherStatistics(statistics);
}

void DMSMathObject::WriteData(QDWriteFile& file) {
    m_degrees->Write(file);
    m_minutes->Write(file);
    m_seconds->Write(file);
}

void DMSMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (selection && IsHere(*selection)) {
        ConvertToTextRangeSelected(stream, selection->m_start, selection->m_end);
        return;
    }
    stream.Write(CursorLocation(Self(), 0), " ");
    stream.Write(CursorLocation(Self(), 0), "dms(");
    const CLinearMathObject* slots[3] = {&m_degrees, &m_minutes, &m_seconds};
    for (int i = 0; i < 3; ++i) {
        const CLinearMathObject& slot = *slots[i];
        if (slot->m_length == 0)
            stream.Write(CursorLocation(slot, 0), "0");
        else
            slot->ConvertToText(stream, selection);
        stream.Write(CursorLocation(slot, slot->m_length), i < 2 ? "," : ")");
    }
}
