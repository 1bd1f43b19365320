/*
 * Gives formula objects with inner slots their common behaviour: to a surrounding row each is one
 * unit, with cursor index 0 before it and 1 after it. Layout adds small margins around the box
 * that the derived class computes, and moving the box passes the new inner corner on to it. Cursor
 * steps and edits are first tested against the object's own level and only then offered to the
 * slots. Edits hand back the object that should now stand in the place, so the holder must store
 * the result. The twod helpers supply empty slots, box arithmetic and stroke drawing.
 */
#include "mathedit/TwoDMathObject.h"

#include "core/SystemHooks.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

// ------------------------------------------------------------------ layout

void TwoDMathObject::SetBox(const QDRect& box) {
    m_boundingBox.left = box.left;
    m_boundingBox.top = box.top;
    m_boundingBox.right = box.right;
    m_boundingBox.bottom = box.bottom;
}

// The derived class answers a box without right margin, and 2 is added here. As LocalOrigin starts
// 1 inside the left edge, content ending at 50 gives a box ending at 52.
void TwoDMathObject::ComputeBoundingBox(SCWindow* window) {
    SetBox(Compute2DObjectBoundingBox(window));
    m_boundingBox.SetRight(m_boundingBox.right + 2);
}

void TwoDMathObject::ComputeBoundingBox2(SCWindow* window) {
    SetBox(Compute2DObjectBoundingBox2(window));
    m_boundingBox.SetRight(m_boundingBox.right + 2);
}

// The order matters: the base call moves the box, and LocalOrigin is then read from the moved box.
void TwoDMathObject::SetOrigin(const QDPoint& point) {
    LinearMathObject::SetOrigin(point);
    Set2DObjectOrigin(LocalOrigin());
}

void TwoDMathObject::Set2DObjectOrigin(const QDPoint&) {}

bool TwoDMathObject::HasChild(const CLinearMathObject&) { return false; }

QDPoint TwoDMathObject::LocalOrigin() const {
    return QDPoint(QDSaturate16(m_boundingBox.left + 1), m_boundingBox.top);
}

QDRect TwoDMathObject::ContentBox() const {
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    box.right = m_boundingBox.right;
    box.bottom = m_boundingBox.bottom;
    // With a title, and a setting from 2 to 9, the content reaches m_unitWidth further right. Only
    // the local copy grows; m_boundingBox keeps its size.
    if (m_hasColorAndTitle) {
        const int unit = systemHooks().GetGeometrySETUP_FLAG(1);
        if (unit >= 2 && unit <= 9)
            box.SetRight(box.right + m_unitWidth);
    }
    // Takes 1 off each side: a box from 10 to 52 gives content from 11 to 51, or to 59 with a unit
    // width of 8.
    box.SetLeft(box.left + 1);
    box.SetRight(box.right - 1);
    return box;
}

// Answers true when the selection lies on this object's own level and has been written, so the
// caller must stop. False, also for a null selection, tells the caller to write its slots itself.
bool TwoDMathObject::ConvertSelectedHere(MathTextStream& stream, CursorSelection* selection) {
    if (!selection || !IsHere(*selection))
        return false;
    ConvertToTextRangeSelected(stream, selection->m_start, selection->m_end);
    return true;
}

unsigned short TwoDMathObject::DrawColour(SCWindow* window) const {
    return m_hasColorAndTitle ? m_color : window->GetTextColor();
}

// ----------------------------------------------------------- cursor geometry

QDPoint TwoDMathObject::GetCursorLocation(short index) {
    return QDPoint(index != 0 ? m_boundingBox.right : m_boundingBox.left,
                   static_cast<short>((m_boundingBox.top + m_boundingBox.bottom) / 2));
}

QDLine TwoDMathObject::CursorLine(short index) {
    const short x = index != 0 ? m_boundingBox.right : m_boundingBox.left;
    return QDLine(QDPoint(x, m_boundingBox.top), QDPoint(x, m_boundingBox.bottom));
}

QDRect TwoDMathObject::SelectionBox(short, short) { return QDRect(m_boundingBox); }

// The exact middle counts as before the object: in a box from 10 to 30, x = 20 gives 0 and x = 21
// gives 1.
short TwoDMathObject::ClosestCursorIndex(const QDPoint& point) {
    return point.x > (m_boundingBox.left + m_boundingBox.right) / 2 ? 1 : 0;
}

// Gives 1 only when the whole box lies left of the point. RightCursorIndex gives 1 as soon as the
// point is past the left edge. For a point inside, the pair is 0 and 1, which spans the whole
// object.
short TwoDMathObject::LeftCursorIndex(const QDPoint& point) { return point.x >= m_boundingBox.right ? 1 : 0; }

short TwoDMathObject::RightCursorIndex(const QDPoint& point) { return point.x > m_boundingBox.left ? 1 : 0; }

CursorLocation TwoDMathObject::ClosestCursorLocation(const QDPoint& point) {
    // Points in the outer margins go before or after the object. The content edges themselves
    // still belong to the slots.
    const QDRect content = ContentBox();
    if (point.x < content.left)
        return CursorLocation(Self(), 0);
    if (point.x > content.right)
        return CursorLocation(Self(), 1);
    return Closest2DObjectCursorLocation(point);
}

int TwoDMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    return MoveOwnCursor(location, direction, deep);
}

int TwoDMathObject::MoveOwnCursor(CursorLocation& location, CursorDirection direction, bool deep) {
    if (!IsHere(location))
        return CursorNotHere;
    const short index = location.m_index;
    if (direction == CursorLeft) {
        // Index 2 is one place beyond the right end, as -1 is beyond the left. The step brings the
        // cursor onto the object's own edge and answers CursorNotHere, not CursorMoved.
        if (index == 2) {
            location.m_index = 1;
            return CursorNotHere;
        }
        if (index == 1) {
            // A deep step enters a slot; a shallow one jumps over the whole object.
            if (deep)
                return TryMoveCursorIntoSubObject(location, direction);
            location.m_index = 0;
            return CursorMoved;
        }
        return CursorAtEdge;
    }
    if (direction == CursorRight) {
        if (index == -1) {
            location.m_index = 0;
            return CursorNotHere;
        }
        if (index == 0) {
            if (deep)
                return TryMoveCursorIntoSubObject(location, direction);
            location.m_index = 1;
            return CursorMoved;
        }
        return CursorAtEdge;
    }
    return CursorAtEdge;
}

int TwoDMathObject::MoveIntoOrAmongSlots(CursorLocation& location, CursorDirection direction, bool deep,
                                         Slots slots, int* answers) {
    int result = MoveOwnCursor(location, direction, deep);
    // Gives the derived class a chance to enter a slot on moves the own level cannot make, such as
    // up or down.
    if (result == CursorAtEdge && deep)
        result = TryMoveCursorIntoSubObject(location, direction);
    if (result != CursorNotHere)
        return result;
    int i = 0;
    for (CLinearMathObject* slot : slots) {
        // answers needs room for one entry per slot. Asking stops at the first slot that moved the
        // cursor, so a later slot cannot move it again; the remaining entries keep the caller's
        // initial values.
        answers[i] = (*slot)->MoveCursorLocation(location, direction, deep);
        if (answers[i++] == CursorMoved)
            return CursorMoved;
    }
    // Distinct from a settled answer: each slot has been asked, none moved the cursor, and the
    // caller now has to read answers.
    return -1;
}

int TwoDMathObject::StepAlongChain(CursorLocation& location, CursorDirection direction,
                                   std::initializer_list<SlotAnswer> chain) {
    // The chain lists slots from left to right. With three slots and the cursor at the edge of the
    // middle one, left enters the first from its right and right enters the third from its left.
    // Past either end the cursor lands on this object, at 0 or 1.
    const SlotAnswer* first = chain.begin();
    const int n = static_cast<int>(chain.size());
    bool anyEdge = false;
    for (const SlotAnswer& s : chain)
        anyEdge |= s.answer == CursorAtEdge;
    if (direction == CursorLeft) {
        for (int i = n - 1; i >= 0; --i)
            if (first[i].answer == CursorAtEdge) {
                location = i > 0 ? MathInputArray::SlotEdge(*first[i - 1].slot, true) : CursorLocation(Self(), 0);
                return CursorMoved;
            }
    } else if (direction == CursorRight) {
        for (int i = 0; i < n; ++i)
            if (first[i].answer == CursorAtEdge) {
                location = i + 1 < n ? MathInputArray::SlotEdge(*first[i + 1].slot, false) : CursorLocation(Self(), 1);
                return CursorMoved;
            }
    }
    // Up and down have no target in a chain, so they only report whether some slot has the cursor
    // at its edge.
    return anyEdge ? CursorAtEdge : CursorNotHere;
}

int TwoDMathObject::EnterSlot(CursorLocation& location, CursorDirection direction, const CLinearMathObject& fromLeft,
                              const CLinearMathObject& fromRight) {
    // Entering works only from index 0 going right or index 1 going left. Other combinations leave
    // location untouched and answer CursorAtEdge.
    if (!IsHere(location))
        return CursorAtEdge;
    // A grid slot is entered through its cells (input goes nowhere else).
    if (direction == CursorRight && location.m_index == 0) {
        location = MathInputArray::SlotEdge(fromLeft, false);
        return CursorMoved;
    }
    if (direction == CursorLeft && location.m_index == 1) {
        location = MathInputArray::SlotEdge(fromRight, true);
        return CursorMoved;
    }
    return CursorAtEdge;
}

// ------------------------------------------------------------ slot routing

CLinearMathObject TwoDMathObject::InsertInSlots(CursorLocation& cursor, CLinearMathObject& object, Slots slots) {
    // On the own level the result may be a new row that contains this object, and that row must
    // replace it in the holder.
    if (IsHere(cursor))
        return TwoDMathObject::Insert(object, cursor.m_index, cursor);
    // Each slot is offered the insertion and its answer is stored back, since an insertion can
    // replace the slot's object. There is no early stop, so a slot without the cursor has to hand
    // itself back.
    for (CLinearMathObject* slot : slots)
        *slot = (*slot)->Insert(cursor, object);
    return Self();
}

CLinearMathObject TwoDMathObject::InsertTextInSlots(CursorLocation& cursor, const char* text, Slots slots) {
    if (IsHere(cursor))
        return TwoDMathObject::InsertText(text, cursor.m_index, cursor);
    for (CLinearMathObject* slot : slots)
        *slot = (*slot)->InsertText(cursor, text);
    return Self();
}

CLinearMathObject TwoDMathObject::DeleteInSlots(const CursorSelection& selection, CursorLocation& cursor,
                                                Slots slots) {
    if (IsHere(selection))
        return LinearMathObject::Delete(selection, cursor);
    for (CLinearMathObject* slot : slots)
        *slot = (*slot)->Delete(selection, cursor);
    return Self();
}

CLinearMathObject TwoDMathObject::DeleteTargetInSlots(const CLinearMathObject& target, CursorDirection direction,
                                                      CursorLocation& cursor, DeleteResult& result, Slots slots) {
    // An object cannot remove itself from its holder; it reports that it is the target and leaves
    // the removal to the caller.
    if (target.Get() == this) {
        result = DeleteIsTarget;
        return Self();
    }
    for (CLinearMathObject* slot : slots) {
        // result must come in as DeleteNotFound, or no slot is searched. The first slot that
        // changes it ends the search, leaving later slots alone.
        if (result != DeleteNotFound)
            break;
        *slot = (*slot)->Delete(target, direction, cursor, result);
    }
    return Self();
}

void TwoDMathObject::ApplyToSlots(LMOFunctional* functional, Slots slots) {
    for (CLinearMathObject* slot : slots)
        functional->ApplyRecursive(slot->Get());
}

void TwoDMathObject::GatherSlotStatistics(MathObjectStatistics& statistics, Slots slots) {
    LinearMathObject::GatherStatistics(statistics);
    for (CLinearMathObject* slot : slots)
        (*slot)->GatherStatistics(statistics);
}

void TwoDMathObject::WriteSlots(QDWriteFile& file, Slots slots) {
    for (CLinearMathObject* slot : slots)
        (*slot)->Write(file);
}

void TwoDMathObject::PassColorAndTitle(unsigned short color, QDString& title, int unitWidth, Slots slots) {
    LinearMathObject::SetColorAndTitle(color, title, unitWidth);
    for (CLinearMathObject* slot : slots)
        (*slot)->SetColorAndTitle(color, title, unitWidth);
}

// ------------------------------------------------------------------ editing

CLinearMathObject TwoDMathObject::GetSubObject(SCInterval interval) {
    if (interval.start == 0 && interval.end == 1)
        return Self();
    return twod::EmptySlot();
}

// The object goes only as a whole, and an empty string object takes its place instead of null, so
// the holder still has something to measure. Other intervals change nothing.
CLinearMathObject TwoDMathObject::Delete(SCInterval interval) {
    if (interval.start == 0 && interval.end == 1)
        return twod::EmptySlot();
    return Self();
}

// Joins the object and this one into a row. A null object or a failed join gives this object back
// and leaves the cursor as it was.
CLinearMathObject TwoDMathObject::Insert(CLinearMathObject& object, short index, CursorLocation& cursor) {
    const CLinearMathObject self = Self();
    if (!object.Get())
        return self;
    const short added = object->m_length;
    if (index != 0) {
        CLinearMathObject row = VectoredCompoundLinearMathObject::ConcatenateUsingCompound(self, object, nullptr);
        if (!row.Get())
            return self;
        // After an insertion behind this object, the cursor goes to the end of the row.
        cursor = CursorLocation(row, row->m_length);
        return row;
    }
    CLinearMathObject row = VectoredCompoundLinearMathObject::ConcatenateUsingCompound(object, self, nullptr);
    if (!row.Get())
        return self;
    // The cursor stands between the new part and this object: an object of length 3 inserted in
    // front gives index 3.
    cursor = CursorLocation(row, added);
    return row;
}

CLinearMathObject TwoDMathObject::InsertText(const char* text, short index, CursorLocation& cursor) {
    CLinearMathObject leaf(new StringMathObject(text ? text : ""));
    return Insert(leaf, index, cursor);
}

void TwoDMathObject::ConvertToText(MathTextStream& stream, int from, int to) {
    // Only the full range 0 to 1 has text. Otherwise an empty string is written, so the stream
    // still receives this object's location.
    if (from == 0 && to == 1)
        ConvertToText(stream, nullptr);
    else
        stream.Write(CursorLocation(Self(), 0), "");
}

// ------------------------------------------------------------------ helpers

namespace twod {

// Creates a new object on each call, so two empty slots never share one and can be edited
// separately.
CLinearMathObject EmptySlot() { return CLinearMathObject(new StringMathObject("")); }

CLinearMathObject SlotOrEmpty(const CLinearMathObject& o) { return o.Get() ? o : EmptySlot(); }

QDPoint TopLeft(const QDRect& r) { return QDPoint(r.left, r.top); }

QDRectWithBaseline BoxAt0(int width, int height, int baseline) {
    QDRectWithBaseline box;
    box.SetRight(width);
    box.SetBottom(height);
    box.m_baseline = QDSaturate16(baseline);
    return box;
}

short WidthOf(const LinearMathObject* o) { return QDSaturate16(o->m_boundingBox.right - o->m_boundingBox.left); }

short HeightOf(const LinearMathObject* o) { return QDSaturate16(o->m_boundingBox.bottom - o->m_boundingBox.top); }

// The baseline is counted from the bottom, so height 30 with baseline 10 leaves 20 above it.
int AscentOf(LinearMathObject* o) { return HeightOf(o) - o->Baseline(); }

QDRectWithBaseline BoxOf(LinearMathObject* o) { return QDRectWithBaseline(o->m_boundingBox, o->Baseline()); }

QDString TextOf(LinearMathObject* o) {
    MathTextStringStream scratch;
    o->ConvertToText(scratch, nullptr);
    return scratch.Text();
}

// Tells how far the balance rose since before: 5 now against 3 then gives 2. A drop counts as 0,
// so the result suits WriteClosing directly.
int MissingClosing(const MathTextParenTally& tally, long before) {
    const long missing = tally.Balance() - before;
    return missing > 0 ? static_cast<int>(missing) : 0;
}

void WriteClosing(MathTextStream& stream, const CursorLocation& at, int n) {
    if (n <= 0)
        return;
    QDString closing;
    for (int i = 0; i < n; ++i)
        closing += ")";
    stream.Write(at, closing.Text());
}

// Lets callers compute in int; the narrowing to 16 bits happens in this one place through
// QDSaturate16.
QDPoint Pt(int x, int y) { return QDPoint(QDSaturate16(x), QDSaturate16(y)); }

// Restores the window's width afterwards, unlike the form without width, which draws with whatever
// width is set.
void Stroke(SCWindow* window, int x1, int y1, int x2, int y2, unsigned short colour, int width) {
    const unsigned char previous = window->lineWidth;
    window->lineWidth = static_cast<unsigned char>(width);
    window->DrawShape(Pt(x1, y1), Pt(x2, y2), colour);
    window->lineWidth = previous;
}

void Stroke(SCWindow* window, int x1, int y1, int x2, int y2, unsigned short colour) {
    window->DrawShape(Pt(x1, y1), Pt(x2, y2), colour);
}

void DrawRadical(SCWindow* window, int l, int t, int b, int r, unsigned short colour) {
    // A radical higher than 30 gets a wider slope: its top corner moves 2 to the right, and the
    // bar ends 2 earlier.
    const int e = b - t > 30 ? 2 : 0;
    window->PutPixel(QDSaturate16(l), QDSaturate16(b - 10), colour);
    window->lineWidth = 2;
    Stroke(window, l + 1, b - 10, l + 1, b - 8, colour);
    Stroke(window, l + 2, b - 7, l + 2, b - 5, colour);
    // Stays at 1 when the method returns; the former width is not restored.
    window->lineWidth = 1;
    Stroke(window, l + 3, b - 5, l + 3, b - 2, colour);
    Stroke(window, l + 4, b - 5, l + 4, b - 2, colour);
    Stroke(window, l + 4, b - 2, l + 9 + e, t, colour);
    Stroke(window, l + 9 + e, t, r - e, t, colour);
}

void DrawGlyph(SCWindow* window, QDPoint origin, const GlyphStroke* strokes, int count, unsigned short colour,
               int dx) {
    for (int i = 0; i < count; ++i) {
        const GlyphStroke& s = strokes[i];
        const int x1 = origin.x + s.x1 + dx;
        const int y1 = origin.y + s.y1;
        // Width 0 marks a single pixel at the first point; the second point is then ignored.
        if (s.width == 0) {
            window->PutPixel(QDSaturate16(x1), QDSaturate16(y1), colour);
            continue;
        }
        window->lineWidth = s.width;
        window->DrawShape(Pt(x1, y1), Pt(origin.x + s.x2 + dx, origin.y + s.y2), colour);
    }
    // Resets to 1, not to the width found on entry, so a caller that needs another width must set
    // it again.
    window->lineWidth = 1;
}

} // namespace twod
