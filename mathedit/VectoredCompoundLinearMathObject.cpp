/*
 * Keeps a horizontal row of math objects and lets it act as one object. A row index is the sum of
 * the lengths of the members before a place plus an index inside one member, so calls look up the
 * member, let it work with its local index and add the prefix to the answer. After a change,
 * nested rows are dissolved first and adjoining text leaves of equal format are joined next; a row
 * with one member or none then gives way to a single object. Callers therefore have to go on with
 * the returned object, which need not be the row. Layout measures the members first and places
 * them second, and point lookup relies on the boxes this leaves.
 */
#include "mathedit/VectoredCompoundLinearMathObject.h"

#include "core/streams/QDWriteFile.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/StringMathObject.h"

namespace {

// Height and width come from the stored box, so the object must have been measured before.
short heightOf(LinearMathObject* m) { return static_cast<short>(m->m_boundingBox.bottom - m->m_boundingBox.top); }
short widthOf(LinearMathObject* m) { return static_cast<short>(m->m_boundingBox.right - m->m_boundingBox.left); }
// Height above the line the object sits on.
int ascentOf(LinearMathObject* m) { return heightOf(m) - m->Baseline(); }

} // namespace

using Container = VectoredCompoundLinearMathObject::Container;
using Iterator = VectoredCompoundLinearMathObject::Container::Iterator;

// ------------------------------------------------------------- iterator

bool Iterator::IsValid() const { return m_container && m_index >= 0 && m_index < m_container->Count(); }

// Validity is checked against the present member count, so an iterator whose index has dropped off
// the end after a deletion gives null.
LinearMathObject* Iterator::Get() const { return IsValid() ? m_container->GetAt(m_index) : nullptr; }

void Iterator::Set(const CLinearMathObject& object) {
    if (IsValid())
        m_container->SetAt(object, m_index);
}

// May step past the last member; the iterator then reads as invalid, which callers test for.
Iterator& Iterator::operator++() {
    ++m_index;
    return *this;
}

// Invalid iterators are equal to each other whatever container they belong to. Valid ones are
// compared by the member they reach, not by their index.
bool Iterator::operator==(const Iterator& other) const {
    const bool valid = IsValid();
    if (valid != other.IsValid())
        return false;
    return !valid || Get() == other.Get();
}

// ------------------------------------------------------------ container

int Container::LengthOf(int i) const {
    LinearMathObject* m = GetAt(i);
    return m ? m->m_length : 0;
}

// Gives the row index at which the member at position begins: with lengths 3, 2, 4, Prefix(2) is
// 5. A position beyond the count gives the total length, a negative one 0.
int Container::Prefix(int position) const {
    int sum = 0;
    for (int k = 0; k < position && k < Count(); ++k)
        sum += LengthOf(k);
    return sum;
}

int Container::TotalLength() const { return Prefix(Count()); }

// Finds the member for a row index and the index inside it. A boundary belongs to two members, and
// atEnd chooses the left one: with lengths 3, 2, 4, index 3 gives member 1 at 0 without atEnd and
// member 0 at 3 with it. An empty container gives an invalid iterator.
Iterator Container::AtCursorIndex(int i, int& local, bool atEnd) {
    local = 0;
    const int count = Count();
    if (count == 0)
        return Iterator();
    if (i < 0)
        i = 0;
    // The last member is kept out of the loop, so an index beyond the row still finds a member and
    // is then cut to its length: index 20 with lengths 3, 2, 4 gives member 2 at 4.
    for (int k = 0; k < count - 1; ++k) {
        const int length = LengthOf(k);
        if (atEnd ? i <= length : i < length) {
            local = i;
            return Iterator(this, k);
        }
        i -= length;
    }
    const int last = LengthOf(count - 1);
    local = i < last ? i : last;
    return Iterator(this, count - 1);
}

int Container::CursorIndexAt(Iterator it) const {
    // An invalid iterator, or one of another container, stands for the end of the row.
    return it.m_container == this && it.IsValid() ? Prefix(it.m_index) : TotalLength();
}

// Binary search over the members' boxes, which must lie in ascending order along the axis that
// m_stacked selects. The other coordinate is ignored, so a point above or below a row still finds
// a member; one left of the row gives the first member and one right of it the last.
Iterator Container::AtPoint(const QDPoint& point) {
    const int count = Count();
    // For an empty container index 0 is itself invalid, so callers have to test the result.
    if (count < 2)
        return Iterator(this, 0);
    int lo = 0;
    int hi = count - 1;
    const int last = count - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const QDCompactRect& box = GetAt(mid)->m_boundingBox;
        const bool before = m_stacked ? point.y < box.top : point.x < box.left;
        const bool after = m_stacked ? point.y >= box.bottom : point.x > box.right;
        if (before) {
            const bool firstPair = lo + hi <= 1;
            hi = mid;
            if (firstPair)
                lo = mid;
        } else if (mid != last && after) {
            lo = mid + 1;
        } else {
            lo = hi = mid;
        }
    }
    return Iterator(this, lo);
}

// Takes the members from begin to end with end included; an invalid end means up to the last one.
// The result is empty if begin is not a valid place in this container.
Container Container::Get(Iterator begin, Iterator end) {
    Container out;
    if (!Owns(begin) || (end.IsValid() && end.m_container != this))
        return out;
    const int last = end.IsValid() ? end.m_index : Count() - 1;
    // InsertRange takes an exclusive end, hence last + 1.
    out.InsertRange(*this, 0, begin.m_index, last + 1);
    return out;
}

// Inserts members of another container before at, or appends them if at is not a place in this
// one. A range from this same container is refused.
void Container::Insert(Iterator& at, Iterator first, Iterator last) {
    if (first.m_container == this || !first.m_container)
        return;
    // Here last is exclusive, unlike the end of Get and of the two-iterator Delete; -1 takes
    // everything to the end.
    const int end = last.IsValid() ? last.m_index : -1;
    InsertRange(*first.m_container, Owns(at) ? at.m_index : -1, first.m_index, end);
}

void Container::Insert(const CLinearMathObject& object, Iterator& at) { InsertAt(object, Owns(at) ? at.m_index : -1); }

void Container::Delete(Iterator& at) {
    if (Owns(at))
        DeleteAt(at.m_index);
}

void Container::Delete(Iterator& begin, Iterator& end) {
    if (!Owns(begin))
        return;
    // The end is included in the deletion, and -1 deletes through to the last member. Afterwards
    // both iterators have the index of the first member behind the gap, or are invalid if there is
    // none.
    DeleteRange(begin.m_index, Owns(end) ? end.m_index + 1 : -1);
    end = begin;
}

// ------------------------------------------------------ interval iterator

VectoredCompoundLinearMathObject::IntervalIterator::IntervalIterator(VectoredCompoundLinearMathObject& row,
                                                                     SCInterval stretch) {
    int b = 0;
    m_position = row.m_members.AtCursorIndex(stretch.start, b, false);
    // Cuts a stretch of row indices into one interval per member. With lengths 3, 2, 4 and the
    // stretch 1 to 7 the steps are member 0 from 1 to 3 with 4 remaining, member 1 from 0 to 2
    // with 2 remaining, and member 2 from 0 to 2 with none.
    m_remaining = stretch.end - stretch.start;
    if (m_remaining <= 0) {
        // An empty stretch still yields one place with an empty interval, whereas a reversed one
        // makes the iterator invalid from the start.
        if (m_remaining == 0) {
            m_interval = SCInterval{static_cast<short>(b), static_cast<short>(b)};
        } else {
            m_position = Iterator();
            m_interval = SCInterval{0, 0};
        }
        return;
    }
    // c is where the stretch would end if this member were long enough. The share stops at the
    // member's length or at c, whichever comes first, and never before b.
    const int c = b + m_remaining;
    int d = m_position.IsValid() ? m_position.Get()->m_length : 0;
    if (d < b)
        d = b;
    if (d > c)
        d = c;
    m_interval = SCInterval{static_cast<short>(b), static_cast<short>(d)};
    m_remaining = c - d;
}

VectoredCompoundLinearMathObject::IntervalIterator& VectoredCompoundLinearMathObject::IntervalIterator::operator++() {
    ++m_position;
    // Behind the first member a share begins at 0. Once nothing remains, the position still moves
    // on and the interval is 0 to 0, so loops have to ask Continues as well as IsValid.
    if (m_remaining > 0 && m_position.IsValid()) {
        int length = m_position.Get()->m_length;
        if (length < 0)
            length = 0;
        const int end = m_remaining < length ? m_remaining : length;
        m_interval = SCInterval{0, static_cast<short>(end)};
        m_remaining -= end;
    } else if (m_remaining < 0) {
        m_position = Iterator();
    } else {
        m_interval = SCInterval{0, 0};
    }
    return *this;
}

// Computes the share of the current member anew from start, with the clamping of the constructor.
// A member of length 3 with start 1 and 6 remaining gives 1 to 3 and leaves 4.
void VectoredCompoundLinearMathObject::IntervalIterator::GrabIntervalForObject(int start) {
    if (m_remaining < 0) {
        m_position = Iterator();
        return;
    }
    int d = m_position.IsValid() ? m_position.Get()->m_length : 0;
    if (d < start)
        d = start;
    if (d > start + m_remaining)
        d = start + m_remaining;
    m_interval = SCInterval{static_cast<short>(start), static_cast<short>(d)};
    m_remaining = start + m_remaining - d;
}

// ----------------------------------------------------------- construction

VectoredCompoundLinearMathObject::VectoredCompoundLinearMathObject(const CLinearMathObject& a,
                                                                   const CLinearMathObject& b,
                                                                   CursorLocation* cursor) {
    // An index of -1 appends, so a comes before b.
    m_members.InsertAt(a, -1);
    m_members.InsertAt(b, -1);
    m_members.m_stacked = 0;
    UpdateLength();
    // Nested rows are dissolved here but leaves are not joined, because MergeStrings may return
    // another object in place of the row and a constructor cannot. ConcatenateUsingCompound makes
    // that call afterwards.
    MergeCompounds(cursor, MergeAll);
}

VectoredCompoundLinearMathObject::VectoredCompoundLinearMathObject(const Container& members) {
    m_members = members;
    m_members.m_stacked = 0;
    UpdateLength();
    MergeCompounds(nullptr, MergeAll);
}

VectoredCompoundLinearMathObject::VectoredCompoundLinearMathObject(const Container& members, Unmerged) {
    // Leaves the members as given, so nested rows stay nested until a later merge.
    m_members = members;
    UpdateLength();
}

VectoredCompoundLinearMathObject::VectoredCompoundLinearMathObject(const VectoredCompoundLinearMathObject& other)
    : VectoredCompoundLinearMathObject(other, Unmerged{}) {
    // The delegated constructor takes the members over unmerged; this brings the row to the state
    // the merging constructors leave.
    OnMembersInit(nullptr);
}

VectoredCompoundLinearMathObject::VectoredCompoundLinearMathObject(const VectoredCompoundLinearMathObject& other,
                                                                   Unmerged) {
    m_members = other.m_members;
    m_members.m_stacked = other.m_members.m_stacked;
    m_boundingBox = other.m_boundingBox;
    UpdateLength();
}

VectoredCompoundLinearMathObject::~VectoredCompoundLinearMathObject() = default;

LinearMathObject* VectoredCompoundLinearMathObject::Clone() {
    auto* copy = new VectoredCompoundLinearMathObject(*this);
    copy->m_members.OwnContents();
    return copy;
}

// Does the part of OnMembersChanged that cannot replace the row: lengths and nested rows, without
// joining leaves.
void VectoredCompoundLinearMathObject::OnMembersInit(CursorLocation* cursor) {
    m_members.m_stacked = 0;
    UpdateLength();
    MergeCompounds(cursor, MergeAll);
}

short VectoredCompoundLinearMathObject::UpdateLength() {
    const int total = m_members.TotalLength();
    // m_length is a short, so a larger sum stops at 0x7FFF; a plain cast would turn 0x8000 into a
    // negative length.
    m_length = static_cast<short>(total > 0x7FFF ? 0x7FFF : total);
    return m_length;
}

// ------------------------------------------------------------ normal form

void VectoredCompoundLinearMathObject::FlattenCursorLocation(CursorLocation& location, Iterator it) {
    // Turns a place on a direct member into a place on the row: with lengths 3, 2, 4, index 1 of
    // member 2 becomes row index 6. A place deeper inside a member names neither and is left
    // alone. This has to happen while the member is still in its slot, since the prefix is counted
    // from there.
    LinearMathObject* object = location.m_object.Get();
    if (!object)
        return;
    // With a valid slot just that member is considered; without one the members are searched.
    if (it.IsValid()) {
        if (object != it.Get())
            return;
        // A slot of another container is counted as if its members followed at the end of this
        // row.
        const int prefix = it.m_container == &m_members ? m_members.Prefix(it.m_index) : m_members.TotalLength();
        location = CursorLocation(Self(), static_cast<short>(prefix + location.m_index));
        return;
    }
    int prefix = 0;
    for (int k = 0; k < m_members.Count(); ++k) {
        if (m_members.GetAt(k) == object) {
            location = CursorLocation(Self(), static_cast<short>(prefix + location.m_index));
            return;
        }
        prefix += m_members.LengthOf(k);
    }
}

void VectoredCompoundLinearMathObject::UnFlattenCursorLocation(CursorLocation& location) {
    // Reverse of flattening. A boundary goes to the right-hand member, so a place at the end of
    // one member may come back as index 0 of the next, with the same row index.
    if (location.m_object.Get() != this)
        return;
    int local = 0;
    const Iterator it = m_members.AtCursorIndex(location.m_index, local, false);
    if (it.IsValid())
        location = CursorLocation(CLinearMathObject(it.Get()), static_cast<short>(local));
}

// Replaces each nested row by its members, in place. Multi-line text is opened with either type, a
// nested row only with MergeAll.
void VectoredCompoundLinearMathObject::MergeCompounds(CursorLocation* cursor, MergeType type) {
    for (int i = 0; i < m_members.Count(); ++i) {
        // Stays at the same slot until it holds no nested row, because the first member put there
        // may be a row too.
        for (;;) {
            LinearMathObject* member = m_members.GetAt(i);
            if (!member)
                break;
            const int kind = member->Type();
            if (kind != KindMultiLineText && !(type == MergeAll && kind == KindVectoredRow))
                break;
            // Holds the nested row across DeleteAt, since its members are read afterwards.
            const CLinearMathObject nested(member);
            // The cursor must leave the nested row before that row is removed. Its row index stays
            // right because the same members follow in the same order: index 3 in the second part
            // of (3, (2, 4)) becomes 6, before and after.
            if (cursor)
                FlattenCursorLocation(*cursor, m_members.At(i));
            m_members.DeleteAt(i);
            m_members.InsertRange(static_cast<VectoredCompoundLinearMathObject*>(member)->m_members, i, 0, -1);
        }
    }
}

// Removes empty text leaves and joins neighbouring leaves of equal format, going left to right.
// The total length does not change, so m_length is not computed again here; it has to be right on
// entry.
CLinearMathObject VectoredCompoundLinearMathObject::MergeStrings(CursorLocation* cursor) {
    const CLinearMathObject self = Self();
    int i = 0;
    while (i < m_members.Count()) {
        LinearMathObject* member = m_members.GetAt(i);
        if (member->Type() != KindText) {
            ++i;
            continue;
        }
        auto* leaf = static_cast<StringMathObject*>(member);
        // The leaf is about to go, so a cursor on it is first moved to the row.
        if (leaf->m_length == 0) {
            if (cursor)
                FlattenCursorLocation(*cursor, m_members.At(i));
            m_members.DeleteAt(i);
            continue;
        }
        LinearMathObject* before = i > 0 ? m_members.GetAt(i - 1) : nullptr;
        if (!before || before->Type() != KindText) {
            ++i;
            continue;
        }
        auto* previous = static_cast<StringMathObject*>(before);
        Format mine;
        Format theirs;
        leaf->GetFormat(mine);
        previous->GetFormat(theirs);
        // Leaves of different format stay separate members; the format belongs to the whole leaf.
        if (mine != theirs) {
            ++i;
            continue;
        }
        // Two leaves whose joined text the string type cannot hold stay
        // apart rather than lose text.
        if (previous->Text().ByteLength() + leaf->Text().ByteLength() > QDString::kMaxBytes) {
            ++i;
            continue;
        }
        // A cursor on the right leaf becomes a row index before that leaf disappears. The index
        // remains valid because joining moves no character.
        if (cursor)
            FlattenCursorLocation(*cursor, m_members.At(i));
        // Only a last character can be hidden: the joined leaf hides one
        // exactly when the leaf appended to it did.
        const bool hideLast = leaf->IsLastCharHidden();
        // The left leaf's last character is about to become an inner one, so it must not stay
        // hidden. The flag of the right leaf was read before the insertion and is applied to the
        // joined leaf.
        previous->HideLastChar(false);
        CursorLocation scratch;
        CLinearMathObject moved(leaf);
        // The returned object is not used: joining counts on the left leaf growing in place. The
        // caller's cursor is already settled, so the insertion gets a scratch one.
        previous->Insert(moved, previous->m_length, scratch);
        previous->HideLastChar(hideLast);
        // i stays as it is: the next member moves into this slot and is compared with the leaf
        // that has just grown.
        m_members.DeleteAt(i);
    }
    return DropCompoundIfSingle(cursor);
}

// Gives back what should stand in the row's place: an empty leaf for no members, the member itself
// for one, otherwise the row.
CLinearMathObject VectoredCompoundLinearMathObject::DropCompoundIfSingle(CursorLocation* cursor) {
    const int count = m_members.Count();
    if (count == 0) {
        CLinearMathObject leaf(new StringMathObject(""));
        if (cursor && cursor->m_object.Get() == this)
            *cursor = CursorLocation(leaf, 0);
        return leaf;
    }
    if (count == 1) {
        CLinearMathObject member(m_members.GetAt(0));
        // The only member begins at row index 0, so the index carries over unchanged.
        if (cursor && cursor->m_object.Get() == this)
            *cursor = CursorLocation(member, cursor->m_index);
        return member;
    }
    return Self();
}

// Closing step of the editing operations. Its result may be a plain leaf: a row of "ab" and "cd"
// in one format comes back as the single leaf "abcd", with a cursor on the row moved to it.
CLinearMathObject VectoredCompoundLinearMathObject::OnMembersChanged(CursorLocation* location, Iterator it) {
    m_members.m_stacked = 0;
    UpdateLength();
    if (location)
        FlattenCursorLocation(*location, it);
    // Nested rows go first, since dissolving them brings leaves next to each other that the
    // joining step has to see.
    MergeCompounds(location, MergeAll);
    return MergeStrings(location);
}

CLinearMathObject VectoredCompoundLinearMathObject::ConcatenateUsingCompound(const CLinearMathObject& a,
                                                                             const CLinearMathObject& b,
                                                                             CursorLocation* cursor) {
    // Two parts that exceed the range of a short give a null object: 20000 and 15000 make 35000,
    // above 32767. Callers have to test for it. Both a and b must be non-null, as their lengths
    // are read at once.
    if (a->m_length + b->m_length > 0x7FFF)
        return CLinearMathObject();
    CLinearMathObject row(new VectoredCompoundLinearMathObject(a, b, cursor));
    return static_cast<VectoredCompoundLinearMathObject*>(row.Get())->MergeStrings(cursor);
}

// ------------------------------------------------------------------ layout

void VectoredCompoundLinearMathObject::ComputeBoundingBox(SCWindow* window) {
    CLinearMathObject previous;
    ComputeBoundingBoxAdjacent(window, previous);
}

// Measures the members from left to right, handing previous on by reference, so that a member sees
// what the one before it left there.
void VectoredCompoundLinearMathObject::ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) {
    int width = 0;
    int ascent = 0;
    int baseline = 0;
    for (int k = 0; k < m_members.Count(); ++k) {
        LinearMathObject* m = m_members.GetAt(k);
        m->ComputeBoundingBoxAdjacent(window, previous);
        width += widthOf(m);
        // Baseline is the distance from the bottom of a box up to its line. The parts above and
        // below the line are maximised separately, so the row can be taller than each member:
        // heights 20 and 30 with baselines 6 and 20 give 14 above and 20 below, 34 in all.
        if (ascentOf(m) > ascent)
            ascent = ascentOf(m);
        if (m->Baseline() > baseline)
            baseline = m->Baseline();
    }
    // Only the size is set here; left and top remain until SetOrigin moves the row.
    m_boundingBox.SetRight(m_boundingBox.left + width);
    m_boundingBox.SetBottom(m_boundingBox.top + ascent + baseline);
}

short VectoredCompoundLinearMathObject::Baseline() {
    // The deepest member decides, so that all members can share one line.
    int baseline = 0;
    for (int k = 0; k < m_members.Count(); ++k) {
        const int b = m_members.GetAt(k)->Baseline();
        if (b > baseline)
            baseline = b;
    }
    return static_cast<short>(baseline > 0x7FFF ? 0x7FFF : baseline);
}

void VectoredCompoundLinearMathObject::SetOrigin(const QDPoint& point) {
    LinearMathObject::SetOrigin(point);
    // Placing needs the members' sizes, so ComputeBoundingBox has to run before this.
    int ascent = 0;
    for (int k = 0; k < m_members.Count(); ++k)
        if (ascentOf(m_members.GetAt(k)) > ascent)
            ascent = ascentOf(m_members.GetAt(k));
    int x = point.x;
    for (int k = 0; k < m_members.Count(); ++k) {
        LinearMathObject* m = m_members.GetAt(k);
        const short width = widthOf(m);
        QDPoint at;
        // Lowers a member by what it lacks in height above the line. With y 100 and ascents 14 and
        // 10 the tops are 100 and 104, and both lines lie at 114.
        at.SetInts(x, point.y + ascent - ascentOf(m));
        m->SetOrigin(at);
        x += width;
    }
}

void VectoredCompoundLinearMathObject::Draw(SCWindow* window, short from) {
    int local = 0;
    const Iterator it = m_members.AtCursorIndex(from < 0 ? 0 : from, local, false);
    if (!it.IsValid())
        return;
    // The first member drawn begins at its local index, those after it at 0: with lengths 3, 2, 4
    // and from 4, member 1 is drawn from 1 and member 2 in full.
    for (int k = it.m_index; k < m_members.Count(); ++k)
        m_members.GetAt(k)->Draw(window, static_cast<short>(k == it.m_index ? local : 0));
}

void VectoredCompoundLinearMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    LinearMathObject::SetColorAndTitle(color, title, unitWidth);
    for (int k = 0; k < m_members.Count(); ++k)
        m_members.GetAt(k)->SetColorAndTitle(color, title, unitWidth);
}

// --------------------------------------------------------- cursor geometry

QDPoint VectoredCompoundLinearMathObject::GetCursorLocation(short index) {
    int local = 0;
    // On a boundary the position is that of the right-hand member's start, as in CursorLine.
    const Iterator it = m_members.AtCursorIndex(index, local, false);
    return it.IsValid() ? it.Get()->GetCursorLocation(static_cast<short>(local)) : QDPoint();
}

QDLine VectoredCompoundLinearMathObject::CursorLine(short index) {
    int local = 0;
    const Iterator it = m_members.AtCursorIndex(index, local, false);
    return it.IsValid() ? it.Get()->CursorLine(static_cast<short>(local)) : QDLine(QDPoint(), QDPoint());
}

QDRect VectoredCompoundLinearMathObject::SelectionBox(short from, short to) {
    int a = 0;
    int b = 0;
    const Iterator first = m_members.AtCursorIndex(from, a, false);
    // The end leans to the left-hand member, so a selection that stops on a boundary does not take
    // in the height of the next member.
    const Iterator last = m_members.AtCursorIndex(to < 0 ? 0 : to, b, true);
    if (!first.IsValid())
        return QDRect();
    LinearMathObject* head = first.Get();
    if (first.m_index == last.m_index)
        return head->SelectionBox(static_cast<short>(a), static_cast<short>(b));
    QDRect box = head->SelectionBox(static_cast<short>(a), head->m_length);
    const QDRect end = last.Get()->SelectionBox(0, static_cast<short>(b));
    // The left edge comes from the first member and the right edge from the last.
    box.right = end.right;
    if (end.top < box.top)
        box.top = end.top;
    if (end.bottom > box.bottom)
        box.bottom = end.bottom;
    // Members in between lie within these edges and can only extend the box up or down.
    for (int k = first.m_index + 1; k < last.m_index; ++k) {
        LinearMathObject* m = m_members.GetAt(k);
        const QDRect inner = m->SelectionBox(0, m->m_length);
        if (inner.top < box.top)
            box.top = inner.top;
        if (inner.bottom > box.bottom)
            box.bottom = inner.bottom;
    }
    return box;
}

short VectoredCompoundLinearMathObject::ClosestCursorIndex(const QDPoint& point) {
    const Iterator it = m_members.AtPoint(point);
    if (!it.IsValid())
        return 0;
    // The member answers with its own index; the prefix makes it one of the row. An answer of 1
    // from member 2 behind lengths 3 and 2 gives 6.
    return static_cast<short>(it.Get()->ClosestCursorIndex(point) + m_members.Prefix(it.m_index));
}

short VectoredCompoundLinearMathObject::LeftCursorIndex(const QDPoint& point) {
    const Iterator it = m_members.AtPoint(point);
    if (!it.IsValid())
        return 0;
    return static_cast<short>(it.Get()->LeftCursorIndex(point) + m_members.Prefix(it.m_index));
}

short VectoredCompoundLinearMathObject::RightCursorIndex(const QDPoint& point) {
    const Iterator it = m_members.AtPoint(point);
    if (!it.IsValid())
        return 0;
    return static_cast<short>(it.Get()->RightCursorIndex(point) + m_members.Prefix(it.m_index));
}

CursorLocation VectoredCompoundLinearMathObject::ClosestCursorLocation(const QDPoint& point) {
    const Iterator it = m_members.AtPoint(point);
    if (!it.IsValid())
        return CursorLocation();
    CursorLocation location = it.Get()->ClosestCursorLocation(point);
    // A place on the member itself becomes a row index, while one deeper inside the member is
    // returned as it is.
    FlattenCursorLocation(location, it);
    return location;
}

// ---------------------------------------------------------- cursor moves

int VectoredCompoundLinearMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction,
                                                         bool deep) {
    // The members are tried first, since the cursor may be somewhere inside one of them.
    for (int k = 0; k < m_members.Count(); ++k) {
        int result = m_members.GetAt(k)->MoveCursorLocation(location, direction, deep);
        FlattenCursorLocation(location, m_members.At(k));
        // The member could not move the cursor any further and left it on itself, and flattening
        // has made that a place on the row. The row now makes the step on its own level.
        if (result == CursorAtEdge && location.m_object.Get() == this)
            result = MoveCursorLocationDeepOrShallow(location, direction, deep);
        if (result != CursorNotHere)
            return result;
    }
    // Reached when no member claimed the cursor.
    if (location.m_object.Get() == this)
        return MoveCursorLocationDeepOrShallow(location, direction, deep);
    return CursorNotHere;
}

int VectoredCompoundLinearMathObject::MoveCursorLocationDeepOrShallow(CursorLocation& location,
                                                                      CursorDirection direction, bool deep) {
    return deep ? MoveCursorLocationDeep(location, direction) : MoveCursorLocationShallow(location, direction);
}

int VectoredCompoundLinearMathObject::MoveCursorLocationDeep(CursorLocation& location, CursorDirection direction) {
    switch (direction) {
    case CursorUp:
        return MoveCursorLocationDeepUp(location);
    case CursorDown:
        return MoveCursorLocationDeepDown(location);
    case CursorLeft:
        return MoveCursorLocationDeepLeft(location);
    case CursorRight:
        return MoveCursorLocationDeepRight(location);
    default:
        return CursorAtEdge;
    }
}

int VectoredCompoundLinearMathObject::MoveCursorLocationShallow(CursorLocation& location, CursorDirection direction) {
    switch (direction) {
    case CursorUp:
        return MoveCursorLocationShallowUp(location);
    case CursorDown:
        return MoveCursorLocationShallowDown(location);
    default:
        // Left and right count row indices without entering a member, with m_length as the limit.
        return StepIndex(location, direction, m_length);
    }
}

int VectoredCompoundLinearMathObject::MoveCursorLocationDeepRight(CursorLocation& location) {
    return StepIntoMember(location, CursorRight);
}

int VectoredCompoundLinearMathObject::MoveCursorLocationDeepLeft(CursorLocation& location) {
    return StepIntoMember(location, CursorLeft);
}

// A deep step goes into the member on that side of the row index (a
// boundary belongs to the right member going right, to the left one going
// left) and makes one step there; a member at its edge hands it back.
int VectoredCompoundLinearMathObject::StepIntoMember(CursorLocation& location, CursorDirection direction) {
    int local = 0;
    const Iterator it = m_members.AtCursorIndex(location.m_index, local, direction == CursorLeft);
    if (!it.IsValid())
        return CursorNotHere;
    // The member moves a cursor that names it, so the place is made local first and flattened
    // afterwards. Going right from row index 3 with lengths 3, 2, 4 starts at index 0 of member 1;
    // if that member goes to 1, the row index is 4.
    location = CursorLocation(CLinearMathObject(it.Get()), static_cast<short>(local));
    const int result = it.Get()->MoveCursorLocation(location, direction, true);
    FlattenCursorLocation(location, it);
    return result;
}

// A row has no line above or below its own, so vertical steps report the edge and leave the cursor
// where it is.
int VectoredCompoundLinearMathObject::MoveCursorLocationDeepUp(CursorLocation&) { return CursorAtEdge; }
int VectoredCompoundLinearMathObject::MoveCursorLocationDeepDown(CursorLocation&) { return CursorAtEdge; }
int VectoredCompoundLinearMathObject::MoveCursorLocationShallowUp(CursorLocation&) { return CursorAtEdge; }
int VectoredCompoundLinearMathObject::MoveCursorLocationShallowDown(CursorLocation&) { return CursorAtEdge; }

// --------------------------------------------------------------- selection

int VectoredCompoundLinearMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    // The result is a sum of 1 for a and 2 for b, so 3 means that both ends were found.
    int answer = 0;
    for (int k = 0; k < m_members.Count(); ++k) {
        answer = m_members.GetAt(k)->GetSelection(a, b, out);
        // Both ends are flattened after each member, so ends lying on two different members also
        // meet on the row.
        FlattenCursorLocation(a, m_members.At(k));
        FlattenCursorLocation(b, m_members.At(k));
        if (answer == 3)
            break;
    }
    const bool aHere = a.m_object.Get() == this;
    const bool bHere = b.m_object.Get() == this;
    // Tested before the member's own answer: if both ends lie directly on one leaf, the leaf has
    // answered 3, but the selection is expressed in indices of the row.
    if (aHere && bHere) {
        out = CursorSelection(Self(), a.m_index, b.m_index);
        return 3;
    }
    // Both ends deeper inside one member: the member's selection stands.
    if (answer == 3)
        return 3;
    if (aHere)
        return 1;
    return bHere ? 2 : 0;
}

bool VectoredCompoundLinearMathObject::InSameString(short a, short b) {
    int la = 0;
    int lb = 0;
    // a leans right and b leans left, so a range that fills a member exactly stays within it: with
    // lengths 3, 2, 4, the range 3 to 5 is member 1 from 0 to 2.
    const Iterator first = m_members.AtCursorIndex(a, la, false);
    const Iterator last = m_members.AtCursorIndex(b < 0 ? 0 : b, lb, true);
    if (!first.IsValid() || first.m_index != last.m_index)
        return false;
    return first.Get()->InSameString(static_cast<short>(la), static_cast<short>(lb));
}

// ------------------------------------------------------------- text output

void VectoredCompoundLinearMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    // A selection on the row is written by its range; another one, or none, is passed on so that
    // the members can look for it themselves.
    if (selection && selection->m_object.Get() == this) {
        ConvertToTextRangeSelected(stream, selection->m_start, selection->m_end);
        return;
    }
    for (int k = 0; k < m_members.Count(); ++k)
        m_members.GetAt(k)->ConvertToText(stream, selection);
}

void VectoredCompoundLinearMathObject::ConvertToText(MathTextStream& stream, int from, int to) {
    // An empty range is stopped here, because the iterator would still yield one member with an
    // empty interval.
    if (from >= to)
        return;
    IntervalIterator it(*this, SCInterval{static_cast<short>(from), static_cast<short>(to)});
    while (it.IsValid()) {
        it.Member()->ConvertToText(stream, it.m_interval.start, it.m_interval.end);
        ++it;
        if (!it.Continues())
            break;
    }
}

QDString VectoredCompoundLinearMathObject::ConvertToRTF() {
    QDString text;
    for (int k = 0; k < m_members.Count(); ++k)
        text += m_members.GetAt(k)->ConvertToRTF();
    return text;
}

// ------------------------------------------------ visiting and storage

void VectoredCompoundLinearMathObject::ApplyFunctional(LMOFunctional* functional) {
    // Hands over the members only; the row itself is not passed to the functional here.
    for (int k = 0; k < m_members.Count(); ++k)
        functional->ApplyRecursive(m_members.GetAt(k));
}

void VectoredCompoundLinearMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    LinearMathObject::GatherStatistics(statistics);
    for (int k = 0; k < m_members.Count(); ++k)
        m_members.GetAt(k)->GatherStatistics(statistics);
}

// Stored as a balanced tree of two-member rows: A B C as (A, (B, C)),
// A B C D as ((A, B), (C, D)).
void VectoredCompoundLinearMathObject::WriteData(QDWriteFile& file) {
    const int count = m_members.Count();
    // The stored form has two parts even for a short row, so empty leaves fill the gap: two for an
    // empty row, or one in front of a single member.
    if (count < 2) {
        CLinearMathObject filler(new StringMathObject(""));
        filler->Write(file);
        if (count == 0)
            filler->Write(file);
        else
            m_members.GetAt(0)->Write(file);
        return;
    }
    WriteRange(file, 0, count, true);
}

// Writes the members from from up to, but not including, to. Halving keeps the depth of the
// recursion near the logarithm of the member count.
void VectoredCompoundLinearMathObject::WriteRange(QDWriteFile& file, int from, int to, bool top) {
    if (to - from == 1) {
        m_members.GetAt(from)->Write(file);
        return;
    }
    // Each inner pair is introduced by its kind byte; for the outermost pair this method writes
    // none.
    if (!top)
        file.WriteByte(KindRow);
    // Rounding down gives the odd member to the right half: for 0 to 3 the middle is 1, so A
    // stands alone and B and C form the inner pair.
    const int mid = (from + to) / 2;
    WriteRange(file, from, mid, false);
    WriteRange(file, mid, to, false);
}
