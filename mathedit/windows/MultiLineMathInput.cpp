/*
 * Keeps text as a column of line objects and breaks it anew to fit a width in pixels. The lines
 * share one run of cursor indices, so a location is lifted to this object's index before lines are
 * joined or split, and stays right while the line objects are replaced. WrapLines puts an object
 * into a new instance and hands over to RewrapLines, which joins unbroken lines and then fits them
 * from top to bottom; UnwrapLines goes the other way. A line's hidden last character has to be
 * shown before the line is joined to another. Methods that return an object may answer a different
 * one, and callers must go on with that.
 */
#include "mathedit/windows/MultiLineMathInput.h"

#include "mathedit/StringMathObject.h"

using Iterator = VectoredCompoundLinearMathObject::Container::Iterator;

namespace {

// Builds the container within an expression, so that the constructor can pass a single line to the
// base class in its initializer list.
VectoredCompoundLinearMathObject::Container oneLine(const CLinearMathObject& line) {
    VectoredCompoundLinearMathObject::Container lines;
    lines.InsertAt(line, -1);
    return lines;
}

// Height and width come from the stored box, so they are only right after ComputeBoundingBox has
// run on the line.
short heightOf(LinearMathObject* m) { return static_cast<short>(m->m_boundingBox.bottom - m->m_boundingBox.top); }
short widthOf(LinearMathObject* m) { return static_cast<short>(m->m_boundingBox.right - m->m_boundingBox.left); }

} // namespace

MultiLineMathInput::MultiLineMathInput(const Container& lines) : VectoredCompoundLinearMathObject(lines, Unmerged{}) {
    OnMembersInit();
}

MultiLineMathInput::MultiLineMathInput(const CLinearMathObject& line)
    : VectoredCompoundLinearMathObject(oneLine(line), Unmerged{}) {
    OnMembersInit();
}

MultiLineMathInput::MultiLineMathInput(const MultiLineMathInput& other)
    : VectoredCompoundLinearMathObject(other, Unmerged{}) {
    OnMembersInit();
}

// Each constructor ends here. The stacked flag sits in the member container, so it can be set only
// once the base class has built that container.
void MultiLineMathInput::OnMembersInit() {
    m_members.m_stacked = 1;
    UpdateLength();
}

LinearMathObject* MultiLineMathInput::Clone() {
    auto* copy = new MultiLineMathInput(*this);
    // Gives the copy its own lines, so that an edit in one object does not show in the other.
    copy->m_members.OwnContents();
    return copy;
}

// The location may be null. Otherwise it is flattened first, with the iterator naming the member
// it came from, and is then carried through the merge so that it follows any spliced lines.
CLinearMathObject MultiLineMathInput::OnMembersChanged(CursorLocation* location, Iterator it) {
    m_members.m_stacked = 1;
    UpdateLength();
    if (location)
        FlattenCursorLocation(*location, it);
    MergeCompounds(location, MergeMultiLineOnly);
    return Self();
}

// ------------------------------------------------------------------ layout

short MultiLineMathInput::Baseline() { return m_members.Count() ? m_members.GetAt(0)->Baseline() : 0; }

// The box is as wide as the widest line and as high as all lines together, with no gaps: lines of
// 80 x 12 and 50 x 14 give 80 x 26. Each line is measured before its size is read. Left and top
// stay as they are.
void MultiLineMathInput::ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject&) {
    int widest = 0;
    int height = 0;
    for (int k = 0; k < m_members.Count(); ++k) {
        LinearMathObject* line = m_members.GetAt(k);
        line->ComputeBoundingBox(window);
        if (widthOf(line) > widest)
            widest = widthOf(line);
        height += heightOf(line);
    }
    m_boundingBox.SetRight(m_boundingBox.left + widest);
    m_boundingBox.SetBottom(m_boundingBox.top + height);
}

// Stacks the lines by the heights measured earlier, so ComputeBoundingBoxAdjacent has to run
// first. With the top at 100 and heights of 12 and 14, the lines start at 100 and 112.
void MultiLineMathInput::SetOrigin(const QDPoint& point) {
    LinearMathObject::SetOrigin(point);
    int y = m_boundingBox.top;
    for (int k = 0; k < m_members.Count(); ++k) {
        LinearMathObject* line = m_members.GetAt(k);
        const short height = heightOf(line);
        QDPoint at;
        at.SetInts(m_boundingBox.left, y);
        line->SetOrigin(at);
        y += height;
    }
}

// ---------------------------------------------------------- cursor moves

int MultiLineMathInput::MoveCursorLocationUp(CursorLocation& location, bool deep) {
    return MoveToNeighbourLine(location, deep, CursorUp);
}

int MultiLineMathInput::MoveCursorLocationDown(CursorLocation& location, bool deep) {
    return MoveToNeighbourLine(location, deep, CursorDown);
}

// Finds the line that holds the location, then steps to the one above or below. A location on this
// object gives its line by index; a deeper one is offered to each line in turn, which may move it
// internally and so end the search.
int MultiLineMathInput::MoveToNeighbourLine(CursorLocation& location, bool deep, CursorDirection direction) {
    int line = -1;
    if (location.m_object.Get() == this) {
        if (m_members.Count() == 0)
            return CursorAtEdge;
        int local = 0;
        line = m_members.AtCursorIndex(location.m_index, local, false).m_index;
    } else {
        int answer = CursorNotHere;
        for (int k = 0; k < m_members.Count() && line < 0; ++k) {
            answer = m_members.GetAt(k)->MoveCursorLocation(location, direction, deep);
            if (answer == CursorMoved)
                return CursorMoved;
            if (answer == CursorAtEdge)
                line = k;
        }
        // No line reported its edge, so the last line's answer is passed on, or CursorNotHere when
        // there are no lines.
        if (line < 0)
            return answer;
    }
    const int target = direction == CursorUp ? line - 1 : line + 1;
    if (target < 0 || target >= m_members.Count())
        return CursorAtEdge;
    // Searching from the cursor's point on the screen, not from its index, keeps the horizontal
    // place when the lines hold characters of different widths.
    CursorLocation nearest = m_members.GetAt(target)->ClosestCursorLocation(location.CursorCenter());
    FlattenCursorLocation(nearest, m_members.At(target));
    location = nearest;
    return CursorMoved;
}

// ---------------------------------------------------- lines and paragraphs

short MultiLineMathInput::VisibleLength(LinearMathObject* line) {
    if (!line)
        return 0;
    // Only text and rows can hide their last character, so for other kinds the full length is
    // visible.
    switch (line->Type()) {
    case KindText:
        return static_cast<StringMathObject*>(line)->VisibleLength();
    case KindVectoredRow:
        return static_cast<VectoredCompoundLinearMathObject*>(line)->VisibleLength();
    default:
        return line->m_length;
    }
}

bool MultiLineMathInput::IsParagraphEnd(int line) {
    LinearMathObject* m = m_members.GetAt(line);
    // Naming the base class makes this a direct call that no override can replace. The null test
    // covers a line that GetAt cannot supply.
    return m && m->LinearMathObject::GetLastChar() == kLineBreak;
}

// The selection stops before a hidden break: a line starting at index 10 with 6 characters, the
// last one hidden, gives 10 to 15.
CursorSelection MultiLineMathInput::GetLineSelection(const CursorLocation& location) {
    if (m_members.Count() == 0)
        return CursorSelection();
    const int line = m_members.AtPoint(location.CursorCenter()).m_index;
    const int start = m_members.Prefix(line);
    return CursorSelection(Self(), static_cast<short>(start),
                           static_cast<short>(start + VisibleLength(m_members.GetAt(line))));
}

// Adds up line lengths and notes the sum at each paragraph end. With lengths 5, 4, 6 and 3, where
// the second and fourth lines end paragraphs, a location in the third line gives 9 to 18. The
// closing break is included, and without a later break the selection runs to m_length.
CursorSelection MultiLineMathInput::GetParagraphSelection(const CursorLocation& location) {
    if (m_members.Count() == 0)
        return CursorSelection();
    const int line = m_members.AtPoint(location.CursorCenter()).m_index;
    int sum = 0;
    int start = 0;
    int end = m_length;
    for (int k = 0; k < m_members.Count(); ++k) {
        sum += m_members.LengthOf(k);
        if (!IsParagraphEnd(k))
            continue;
        if (k < line) {
            start = sum;
        } else {
            end = sum;
            break;
        }
    }
    return CursorSelection(Self(), static_cast<short>(start), static_cast<short>(end));
}

// For a line of three letters and a hidden break, index 3 stands before the break and becomes 4,
// the start of the next line. Other indices, and those out of range, come back unchanged.
int MultiLineMathInput::TrimLineStart(int index) {
    if (index < 0 || index > m_length)
        return index;
    int local = 0;
    const Iterator it = m_members.AtCursorIndex(index, local, false);
    if (!it.IsValid())
        return index;
    if (local == VisibleLength(it.Get()) && local < it.Get()->m_length)
        return index + 1;
    return index;
}

// The mirror case: for the same four-character line, index 4 stands behind the hidden break and
// becomes 3.
int MultiLineMathInput::TrimLineEnd(int index) {
    if (index <= 0)
        return index;
    int local = 0;
    const Iterator it = m_members.AtCursorIndex(index, local, true);
    if (!it.IsValid())
        return index;
    if (local == it.Get()->m_length && VisibleLength(it.Get()) < it.Get()->m_length)
        return index - 1;
    return index;
}

SCInterval MultiLineMathInput::TrimLineInterval(int from, int to) {
    if (from < to)
        from = TrimLineStart(from);
    // Tested again because the first step can use up the interval. For 3 to 4 around a hidden
    // break, from becomes 4, and trimming the end as well would turn the interval round.
    if (from < to)
        to = TrimLineEnd(to);
    return SCInterval{static_cast<short>(from), static_cast<short>(to)};
}

void MultiLineMathInput::HideLineBreakCharacter(LinearMathObject* line, bool hide) {
    if (!line)
        return;
    // The last line is recognised by identity and always shows its last character, even when
    // hiding is asked for. The answer therefore changes when a line is added below, and the hiding
    // has to be applied again.
    const bool last = line == m_members.GetAt(m_members.Count() - 1);
    if (line->Type() == KindText)
        static_cast<StringMathObject*>(line)->HideLastChar(hide && !last);
    else if (line->Type() == KindVectoredRow)
        static_cast<VectoredCompoundLinearMathObject*>(line)->HideLastChar(hide && !last);
}

void MultiLineMathInput::HideLineBreakCharacters(bool hide) {
    for (int k = 0; k < m_members.Count(); ++k)
        HideLineBreakCharacter(m_members.GetAt(k), hide);
}

CLinearMathObject MultiLineMathInput::ClearLines(int first, int last, CursorLocation& location) {
    if (first < 0 || first >= m_members.Count())
        return Self();
    const int start = m_members.Prefix(first);
    int line = first;
    for (int n = first; n <= last && line < m_members.Count(); ++n) {
        if (IsParagraphEnd(line)) {
            m_members.SetAt(CLinearMathObject(new StringMathObject("\r")), line);
            ++line;
        } else {
            m_members.DeleteAt(line);
        }
    }
    // The lines before first are untouched, so the start taken before the loop still holds.
    location = CursorLocation(Self(), static_cast<short>(start));
    return OnMembersChanged(&location, Iterator());
}

CLinearMathObject MultiLineMathInput::ClearLine(CursorLocation& location) {
    if (m_members.Count() == 0)
        return Self();
    const int line = m_members.AtPoint(location.CursorCenter()).m_index;
    return ClearLines(line, line, location);
}

CLinearMathObject MultiLineMathInput::ClearLines(const CursorSelection& selection, CursorLocation& location) {
    if (m_members.Count() == 0)
        return Self();
    // Goes through points on the screen, so the selection may lie in any object and need not use
    // this object's indices.
    const QDPoint from = CursorLocation(selection.m_object, selection.m_start).CursorCenter();
    const QDPoint to = CursorLocation(selection.m_object, selection.m_end).CursorCenter();
    return ClearLines(m_members.AtPoint(from).m_index, m_members.AtPoint(to).m_index, location);
}

// ---------------------------------------------------------------- wrapping

void MultiLineMathInput::LiftIntoLines(CursorLocation& location) {
    // A location inside a row line takes two steps: index 2 in a member that starts at 3 becomes 5
    // in the row, and 15 here if the line starts at 10. This must happen before the merging, which
    // replaces the line objects a location may refer to.
    for (int k = 0; k < m_members.Count(); ++k) {
        LinearMathObject* line = m_members.GetAt(k);
        if (line->IsRow())
            static_cast<VectoredCompoundLinearMathObject*>(line)->FlattenCursorLocation(location, Iterator());
        FlattenCursorLocation(location, m_members.At(k));
    }
}

void MultiLineMathInput::MergeLinesWithoutLineBreak() {
    int k = 0;
    while (k + 1 < m_members.Count()) {
        LinearMathObject* line = m_members.GetAt(k);
        if (StringMathObject::IsBreakCharacter(line->LinearMathObject::GetLastChar())) {
            ++k;
            continue;
        }
        // The line's last character is part of the joined text now.
        HideLineBreakCharacter(line, false);
        // No location is passed, since RewrapLines has already lifted it to this object's indices,
        // and joining neighbours does not shift those. After a join k stays put, because the
        // joined line may still lack a break; a pair that cannot be joined is left as two lines.
        CLinearMathObject joined = Concatenate(CLinearMathObject(line), CLinearMathObject(m_members.GetAt(k + 1)),
                                               nullptr);
        if (!joined.Get()) {
            ++k;
            continue;
        }
        m_members.SetAt(joined, k);
        m_members.DeleteAt(k + 1);
    }
    UpdateLength();
}

bool MultiLineMathInput::BreakLine(const CLinearMathObject& line, const CursorLocation& location,
                                   CLinearMathObject* left, CLinearMathObject* right) {
    // The location has to be on the line itself, not on an object inside it. Index 0 is refused
    // because nothing would be left of it; an index at the full length passes, and the validity
    // test on the parts decides.
    if (location.m_object.Get() != line.Get() || location.m_index <= 0 || location.m_index > line->m_length)
        return false;
    *left = line->GetSubObject(SCInterval{0, location.m_index});
    *right = line->GetSubObject(SCInterval{location.m_index, line->m_length});
    return left->IsValidObject() && right->IsValidObject();
}

void MultiLineMathInput::UpdateLineAfterWrap(int line) {
    LinearMathObject* m = m_members.GetAt(line);
    if (!m)
        return;
    // Hiding comes before measuring, since a hidden character changes the visible width.
    HideLineBreakCharacter(m, true);
    m->ComputeBoundingBox(nullptr);
}

// Moves the front of a line, up to the location, to the end of the previous line. Both joined and
// right are ready before either line is replaced, so a failure loses no text.
bool MultiLineMathInput::WrapLineBack(const CursorLocation& location, int previous, int line) {
    CLinearMathObject left;
    CLinearMathObject right;
    if (!BreakLine(CLinearMathObject(m_members.GetAt(line)), location, &left, &right))
        return false;
    HideLineBreakCharacter(m_members.GetAt(previous), false);
    CLinearMathObject joined = Concatenate(CLinearMathObject(m_members.GetAt(previous)), left, nullptr);
    if (!joined.Get())
        return false;
    m_members.SetAt(joined, previous);
    m_members.SetAt(right, line);
    UpdateLineAfterWrap(previous);
    UpdateLineAfterWrap(line);
    return true;
}

void MultiLineMathInput::WrapLineForward(const CursorLocation& location, int line) {
    // Read before the line is replaced by its left part, which no longer holds the break.
    const bool paragraphEnd = IsParagraphEnd(line);
    CLinearMathObject left;
    CLinearMathObject right;
    if (!BreakLine(CLinearMathObject(m_members.GetAt(line)), location, &left, &right))
        return;
    m_members.SetAt(left, line);
    const int next = line + 1;
    // The rest may flow into the next line only within a paragraph; after a paragraph end it gets
    // a line of its own, so that two paragraphs do not run together.
    if (next < m_members.Count() && !paragraphEnd) {
        CLinearMathObject joined = Concatenate(right, CLinearMathObject(m_members.GetAt(next)), nullptr);
        if (joined.Get())
            m_members.SetAt(joined, next);
        else
            m_members.InsertAt(right, next);
    } else {
        m_members.InsertAt(right, next);
    }
    // Both lines are updated once the line below exists, so that the broken
    // line hides its break as a line that is not the last.
    UpdateLineAfterWrap(line);
    UpdateLineAfterWrap(next);
}

CLinearMathObject MultiLineMathInput::WrapLines(const CLinearMathObject& object, CursorLocation& location,
                                                int width) {
    if (!object.IsValidObject())
        return object;
    CLinearMathObject wrapped(new MultiLineMathInput(object));
    auto* text = static_cast<MultiLineMathInput*>(wrapped.Get());
    // Moves the location from the given object to the index of the new one, which RewrapLines
    // works with.
    text->FlattenCursorLocation(location, Iterator());
    return text->RewrapLines(location, width);
}

CLinearMathObject MultiLineMathInput::RewrapLines(CursorLocation& location, int width) {
    // This handle keeps the object alive until the return, even if the location or another handle
    // lets go of it on the way.
    const CLinearMathObject self = Self();
    LiftIntoLines(location);
    MergeLinesWithoutLineBreak();
    // Room is the width still free on the previous line. It is 0 after a paragraph end or a fresh
    // break, which stops the following text from being pulled up again.
    int room = 0;
    int previous = -1;
    int k = 0;
    while (k < m_members.Count()) {
        LinearMathObject* line = m_members.GetAt(k);
        line->ComputeBoundingBox(nullptr);
        bool found = false;
        int breakChar = 0;
        if (previous >= 0 && room > 0) {
            if (widthOf(line) < room) {
                // Both values are taken before the join, because the line is removed from the
                // members afterwards. With 40 pixels of room and a line of 25, 15 remain; k is not
                // advanced, as the next line has moved into its position.
                const bool paragraphEnd = IsParagraphEnd(k);
                const int lineWidth = line->LinearMathObject::GetWidthIncludingHidden();
                HideLineBreakCharacter(m_members.GetAt(previous), false);
                CLinearMathObject joined = Concatenate(CLinearMathObject(m_members.GetAt(previous)),
                                                       CLinearMathObject(line), nullptr);
                if (joined.Get()) {
                    m_members.SetAt(joined, previous);
                    m_members.DeleteAt(k);
                    UpdateLineAfterWrap(previous);
                    room = paragraphEnd ? 0 : room - lineWidth;
                    continue;
                }
            } else {
                // The line is too wide to move up whole, so only the part before a break that
                // suits the room is moved. The value is limited before the cast, since a plain
                // cast to short would turn 40000 into -25536.
                const CursorLocation back = line->LinearMathObject::LineBreakLocationBefore(
                    static_cast<short>(QDSaturate16(room)), found, breakChar);
                if (back.m_object.Get())
                    WrapLineBack(back, previous, k);
            }
        }
        // Fetched again because WrapLineBack may have put a new object in this position.
        line = m_members.GetAt(k);
        const CursorLocation at =
            line->LinearMathObject::LineBreakLocationBefore(static_cast<short>(QDSaturate16(width)), found, breakChar);
        const bool valid = at.m_object.Get() != nullptr;
        const bool atLineEnd = valid && at.m_object.Get() == line && at.m_index == line->m_length;
        const bool fits = line->LinearMathObject::GetWidthIncludingHidden() <= width && breakChar != kLineBreak;
        // A line stays whole if it has no place to break, if the break is at its very end and
        // another line follows, or if it fits. A last line ending in a line break meets none of
        // these and goes to WrapLineForward, where the empty right part decides whether a line is
        // added below.
        if (!valid || (atLineEnd && k != m_members.Count() - 1) || fits) {
            room = IsParagraphEnd(k) ? 0 : width - widthOf(line);
        } else {
            WrapLineForward(at, k);
            room = 0;
        }
        previous = k;
        ++k;
    }
    HideLineBreakCharacters(m_members.Count() > 1);
    UpdateLength();
    // When a single line is left, the answer can be that line instead of this object.
    return DropCompoundIfSingle(&location);
}

CLinearMathObject MultiLineMathInput::UnwrapLines(CursorLocation& location) {
    const CLinearMathObject self = Self();
    // Breaks are shown first; otherwise they would stay hidden in the middle of the merged text.
    HideLineBreakCharacters(false);
    MergeCompounds(&location, MergeAll);
    UpdateLength();
    CLinearMathObject result = MergeStrings(&location);
    if (result.Get() != this)
        return result;
    // The merge left this object in place, and its type is still multi-line, so its members move
    // to a plain row. They keep their order, so the location needs only a new object and keeps its
    // index.
    CLinearMathObject plain(new VectoredCompoundLinearMathObject(m_members));
    if (location.m_object.Get() == this)
        location = CursorLocation(plain, location.m_index);
    return plain;
}

CLinearMathObject MultiLineMathInput::ConvertToSingleLine(CursorLocation& location) {
    const CLinearMathObject self = Self();
    CLinearMathObject result = UnwrapLines(location);
    if (result->Type() == KindMultiLineText)
        return result;
    return result->LinearMathObject::ConvertToSingleLine(location);
}

// ----------------------------------------------------------------- reading

int MultiLineMathInput::LineAtPoint(const QDPoint& point) {
    if (m_members.Count() == 0)
        return -1;
    const Iterator it = m_members.AtPoint(point);
    const QDCompactRect& box = it.Get()->m_boundingBox;
    // AtPoint names a line even for a point that may lie above or below it, so the box is checked
    // too. Both edges count as inside.
    return box.top <= point.y && point.y <= box.bottom ? it.m_index : -1;
}

bool MultiLineMathInput::IsPointBefore(const QDPoint& a, const QDPoint& b) {
    if (a.y == b.y)
        return a.x < b.x;
    const int lineA = LineAtPoint(a);
    const int lineB = LineAtPoint(b);
    if (lineA >= 0 && lineB >= 0 && lineA != lineB)
        return lineA < lineB;
    return a.x < b.x;
}

// Gives the box of piece n of the interval, one piece per member it crosses. A caller can count n
// up from 0 until last is set; an n past the end gives a default rectangle with last set.
QDRect MultiLineMathInput::MultiSelectionBox(short from, short to, short n, bool& last) {
    IntervalIterator it(*this, SCInterval{from, to});
    for (int piece = 0; it.IsValid(); ++piece) {
        if (piece == n) {
            const QDRect box = it.Member()->SelectionBox(it.m_interval.start, it.m_interval.end);
            // The box is taken before this step, because advancing is what shows whether another
            // piece follows.
            ++it;
            last = !it.Continues();
            return box;
        }
        ++it;
        if (!it.Continues())
            break;
    }
    last = true;
    return QDRect();
}
