/*
 * Lays out, draws and edits three slots that share one baseline, each with a mark after it. A
 * layout measures the slots first, then ComputeLocalOrigins turns their sizes into places, and
 * Set2DObjectOrigin hands these to the slots and keeps the marks' height for Draw. Cursor moves,
 * selections, edits and storage go through the slot helpers of the base class, which get the slots
 * as a list. The order within such a list matters wherever answers come back by position or the
 * slots are walked in screen order.
 */
#include "mathedit/DMSMathObject.h"

#include "mathedit/BinaryMathObject.h"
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

// The other methods follow the slot handles without a test, so they depend on SlotOrEmpty yielding
// an object for each part.
DMSMathObject::DMSMathObject(const CLinearMathObject& degrees, const CLinearMathObject& minutes,
                             const CLinearMathObject& seconds)
    : m_degrees(twod::SlotOrEmpty(degrees)), m_minutes(twod::SlotOrEmpty(minutes)), m_seconds(twod::SlotOrEmpty(seconds)) {}

DMSMathObject::~DMSMathObject() = default;

// Each slot is cloned instead of handing on its handle, so that an edit in the copy does not reach
// this object's slots.
LinearMathObject* DMSMathObject::Clone() {
    return new DMSMathObject(CLinearMathObject(m_degrees->Clone()), CLinearMathObject(m_minutes->Clone()),
                             CLinearMathObject(m_seconds->Clone()));
}

// Finds direct slots only, by identity; an object nested deeper inside a slot answers false.
bool DMSMathObject::HasChild(const CLinearMathObject& object) {
    LinearMathObject* o = object.Get();
    return o == m_seconds.Get() || o == m_degrees.Get() || o == m_minutes.Get();
}

// ------------------------------------------------------------------ layout

void DMSMathObject::ComputeLocalOrigins(Places& p) {
    // The largest ascent fixes the common baseline. With ascents 10, 14 and 12, top is 14 and the
    // slots start 4, 0 and 2 pixels below the origin, so that each baseline falls 14 below it.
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
    // The height of the degree mark is taken off so that its bottom rests on the common baseline.
    p.mark = twod::Pt(o.x + 3, o.y + top - degree.y);
    p.degrees = twod::Pt(o.x + 3, o.y + top - ad);
    // The constants hold the left margin of 3 and a gap of 2 before each mark. With slots 20 and
    // 15 wide and marks 6 and 3 wide, the degrees span 3 to 23, their mark 25 to 31, the minutes
    // 31 to 46 and their mark 48 to 51, where the seconds begin.
    p.minutes = twod::Pt(o.x + degree.x + wd + 5, o.y + top - am);
    p.seconds = twod::Pt(o.x + quote + degree.x + wd + wm + 7, o.y + top - as);
}

QDRect DMSMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    // The slots must be measured before ComputeLocalOrigins, which reads their ascents and widths.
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
    // All baselines coincide and the box ends at the bottom of the lowest slot, so that slot's
    // distance from bottom to baseline is also the distance for the whole object.
    m_baseline = slots[lowest]->Baseline();
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    // Of the 5 extra pixels, 2 are the gap before the last mark and 3 the right margin, which
    // matches the left one.
    box.SetRight(p.seconds.x + TextSize(kSecondMark, -1, nullptr).x + WidthOf(m_seconds.Get()) + 5);
    box.SetBottom(bottom);
    return box;
}

// The argument is not used: the places start from LocalOrigin(), which must already give the new
// position when this runs.
void DMSMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places p;
    ComputeLocalOrigins(p);
    m_degrees->SetOrigin(p.degrees);
    m_minutes->SetOrigin(p.minutes);
    m_seconds->SetOrigin(p.seconds);
    m_markOrigin = p.mark;
}

void DMSMathObject::Draw(SCWindow* window, short from) {
    // The object is drawn as a whole or not at all; a start index other than 0 draws nothing.
    if (from != 0)
        return;
    const unsigned short c = DrawColour(window);
    const short y = m_markOrigin.y;
    // Each mark takes its x from the right edge of its slot, so the slots must have their origins
    // before drawing; the y is shared by all three.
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
    PassColorAndTitle(color, title, unitWidth, {&m_degrees, &m_minutes, &m_seconds});
}

// ------------------------------------------------------------------ cursor

CursorLocation DMSMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    // Tested from right to left, so the first hit is the slot the point belongs to. A mark belongs
    // to the slot before it, and a point exactly on a slot's left edge still goes to the previous
    // slot.
    if (point.x > m_seconds->m_boundingBox.left)
        return m_seconds->ClosestCursorLocation(point);
    if (point.x > m_minutes->m_boundingBox.left)
        return m_minutes->ClosestCursorLocation(point);
    return m_degrees->ClosestCursorLocation(point);
}

int DMSMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    // The two slots given are the leftmost and the rightmost on screen.
    return EnterSlot(location, direction, m_degrees, m_seconds);
}

int DMSMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int a[3] = {CursorNotHere, CursorNotHere, CursorNotHere};
    // The answers in a follow the order of this list: a[0] is for the seconds, a[1] for the
    // degrees and a[2] for the minutes. Reordering the list means changing the indices below as
    // well.
    const int settled = MoveIntoOrAmongSlots(location, direction, deep, {&m_seconds, &m_degrees, &m_minutes}, a);
    if (settled >= 0)
        return settled;
    // Reached only with a negative result above; the chain is in screen order, from left to right,
    // with each slot paired with its own answer.
    return StepAlongChain(location, direction, {{&m_degrees, a[1]}, {&m_minutes, a[2]}, {&m_seconds, a[0]}});
}

int DMSMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    return SelectAcrossSlots(this, a, b, out, {m_degrees.Get(), m_minutes.Get(), m_seconds.Get()});
}

// ----------------------------------------------------------------- editing

CLinearMathObject DMSMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    return InsertInSlots(cursor, object, {&m_degrees, &m_minutes, &m_seconds});
}

CLinearMathObject DMSMathObject::InsertText(CursorLocation& cursor, const char* text) {
    return InsertTextInSlots(cursor, text, {&m_degrees, &m_minutes, &m_seconds});
}

CLinearMathObject DMSMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    return DeleteInSlots(selection, cursor, {&m_degrees, &m_minutes, &m_seconds});
}

CLinearMathObject DMSMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                        CursorLocation& cursor, DeleteResult& result) {
    return DeleteTargetInSlots(target, direction, cursor, result, {&m_seconds, &m_degrees, &m_minutes});
}

// ------------------------------------------------- visiting, text, storage

void DMSMathObject::ApplyFunctional(LMOFunctional* functional) {
    ApplyToSlots(functional, {&m_degrees, &m_minutes, &m_seconds});
}

void DMSMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    GatherSlotStatistics(statistics, {&m_degrees, &m_minutes, &m_seconds});
}

// This order is the stored format, so a reader has to take the slots back in the same order.
void DMSMathObject::WriteData(QDWriteFile& file) { WriteSlots(file, {&m_degrees, &m_minutes, &m_seconds}); }

void DMSMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    // When this answers true the selection has been dealt with here, and nothing more may be
    // written.
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), " ");
    stream.Write(CursorLocation(Self(), 0), "dms(");
    const CLinearMathObject* slots[3] = {&m_degrees, &m_minutes, &m_seconds};
    for (int i = 0; i < 3; ++i) {
        const CLinearMathObject& slot = *slots[i];
        // Empty slots keep their place in the argument list: 12 degrees, no minutes and 30 seconds
        // give " dms(12,0,30)".
        if (slot->m_length == 0)
            stream.Write(CursorLocation(slot, 0), "0");
        else
            slot->ConvertToText(stream, selection);
        // The separator is tied to the end of the slot just written, so a position in the text at
        // the comma leads back to that slot.
        stream.Write(CursorLocation(slot, slot->m_length), i < 2 ? "," : ")");
    }
}
