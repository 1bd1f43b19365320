/*
 * Lays out, draws, edits and writes out a fraction whose numerator is m_first and denominator
 * m_second. The box pass measures both slots; placing them, the bar, hit tests and the baseline
 * then work from those sizes, so it has to come first. The two slots overlap by 6 pixels, a figure
 * that the box height and the slot origins must share and that the bar's position depends on.
 */
#include "mathedit/DivideMathObject.h"

#include "mathedit/MathTextStream.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::WidthOf;

// Counted upwards from the bottom of the box, where the denominator ends too, so the numerator's
// height plays no part. A denominator 20 high with characters 16 high gives 20 - 8 - 3 = 9.
short DivideMathObject::Baseline() {
    const int baseline = HeightOf(m_second.Get()) - CharacterSize(-1, nullptr).y / 2 - 3;
    return static_cast<short>(baseline > 0x7FFF ? 0x7FFF : baseline);
}

QDRect DivideMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    m_first->ComputeBoundingBox(window);
    m_second->ComputeBoundingBox(window);
    const int wn = WidthOf(m_first.Get());
    const int wd = WidthOf(m_second.Get());
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    // The extra 4 leaves 2 pixels on either side of the wider part, matching the + 2 in
    // Set2DObjectOrigin.
    box.SetRight(box.left + (wn > wd ? wn : wd) + 4);
    box.SetBottom(box.top + HeightOf(m_first.Get()) + HeightOf(m_second.Get()) - 6);
    return box;
}

void DivideMathObject::Set2DObjectOrigin(const QDPoint& origin) {
    const int wn = WidthOf(m_first.Get());
    const int wd = WidthOf(m_second.Get());
    // The narrower part is centred under (or over) the wider.
    const int dn = wn < wd ? (wd - wn) / 2 : 0;
    // Widths 30 and 20 give dn = 0 and dd = 5, so the denominator starts 7 pixels in from the left
    // edge.
    const int dd = wd < wn ? (wn - wd) / 2 : 0;
    m_first->SetOrigin(twod::Pt(origin.x + 2 + dn, origin.y));
    m_second->SetOrigin(twod::Pt(origin.x + 2 + dd, origin.y + HeightOf(m_first.Get()) - 6));
}

void DivideMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    m_first->Draw(window, 0);
    m_second->Draw(window, 0);
    const QDRect c = ContentBox();
    // The denominator's top is at height - 6, so the bar runs 2 pixels below it, inside the
    // overlap.
    const int y = c.top + HeightOf(m_first.Get()) - 4;
    twod::Stroke(window, c.left + 1, y, c.right - 1, y, DrawColour(window));
}

void DivideMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    PassColorAndTitle(color, title, unitWidth, {&m_first, &m_second});
}

CursorLocation DivideMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    // Rows in the overlap count as numerator: with top 10 and a numerator 16 high the denominator
    // starts at 20, yet y = 25 still goes to the numerator and 26 is the first to go below.
    const int limit = ContentBox().top + HeightOf(m_first.Get());
    if (point.y < (limit > 0x7FFF ? 0x7FFF : limit))
        return m_first->ClosestCursorLocation(point);
    return m_second->ClosestCursorLocation(point);
}

int DivideMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    // Equal widths choose the numerator.
    const CLinearMathObject& wider = WidthOf(m_second.Get()) > WidthOf(m_first.Get()) ? m_second : m_first;
    return EnterSlot(location, direction, wider, wider);
}

int DivideMathObject::Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int numerator,
                                                 int denominator) {
    switch (direction) {
    case CursorUp:
        // Up leads somewhere only from the denominator, and Down only from the numerator;
        // otherwise the edge is reported back. Left and Right leave the fraction from either slot.
        if (denominator != CursorAtEdge)
            return CursorAtEdge;
        location = m_first->ClosestCursorLocation(location.CursorCenter());
        return CursorMoved;
    case CursorDown:
        if (numerator != CursorAtEdge)
            return CursorAtEdge;
        location = m_second->ClosestCursorLocation(location.CursorCenter());
        return CursorMoved;
    case CursorLeft:
        location = CursorLocation(Self(), 0);
        return CursorMoved;
    default:
        location = CursorLocation(Self(), 1);
        return CursorMoved;
    }
}

CLinearMathObject DivideMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                           CursorLocation& cursor, DeleteResult& result) {
    if (target.Get() == this) {
        result = DeleteIsTarget;
        return Self();
    }
    const bool isNumerator = target.Get() == m_first.Get();
    if (isNumerator || target.Get() == m_second.Get()) {
        const CLinearMathObject other = isNumerator ? m_second : m_first;
        // With the other part empty too, nothing is worth keeping, so the whole fraction is
        // reported as the target.
        if (other->m_length == 0) {
            result = DeleteIsTarget;
            return Self();
        }
        // The surviving part takes the fraction's place, with the cursor at its end for CursorLeft
        // and at its start otherwise.
        cursor = CursorLocation(other, direction == CursorLeft ? other->m_length : 0);
        result = DeleteDone;
        return other;
    }
    return BinaryMathObject::Delete(target, direction, cursor, result);
}

void DivideMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    // Each slot's missing ")" are counted as it goes out (once per level).
    MathTextParenTally own(stream);
    MathTextParenTally& out = MathTextParenTally::Of(stream, own);
    out.Write(CursorLocation(Self(), 0), "((");
    // Taken after the opening "((" so that only parentheses left open by the slot count. A
    // numerator "(a" over b gives (((a))/(b)).
    long before = out.Balance();
    m_first->ConvertToText(out, selection);
    twod::WriteClosing(out, CursorLocation(Self(), 1), twod::MissingClosing(out, before));
    out.Write(CursorLocation(m_first, m_first->m_length), ")/");
    out.Write(CursorLocation(m_second, 0), "(");
    before = out.Balance();
    m_second->ConvertToText(out, selection);
    twod::WriteClosing(out, CursorLocation(Self(), 1), twod::MissingClosing(out, before));
    out.Write(CursorLocation(m_second, m_second->m_length), "))");
}

LinearMathObject* DivideMathObject::Clone() {
    return new DivideMathObject(CLinearMathObject(m_first->Clone()), CLinearMathObject(m_second->Clone()));
}
