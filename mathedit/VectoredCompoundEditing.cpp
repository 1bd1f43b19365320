// Editing and formatting of rows: every operation works on the members
// through their own operations and then brings the row back to normal form.
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"

using Iterator = VectoredCompoundLinearMathObject::Container::Iterator;

// Tells whether an insertion at location makes this row longer. That is so when the location names
// the row itself, one of its direct members, or a place for which a nested row says the same. A
// location deeper inside a member that is not a row gives false, and the callers then do not ask
// CanGrowBy.
bool VectoredCompoundLinearMathObject::GrowsAt(const CursorLocation& location) {
    LinearMathObject* object = location.m_object.Get();
    if (object == this)
        return true;
    for (int k = 0; k < m_members.Count(); ++k) {
        LinearMathObject* m = m_members.GetAt(k);
        if (m == object)
            return true;
        if (m->IsRow() && static_cast<VectoredCompoundLinearMathObject*>(m)->GrowsAt(location))
            return true;
    }
    return false;
}

// Splits a stretch of row indices into a partly covered first member, a run of whole members and a
// partly covered last one. The end of the run is exclusive; an invalid end beside a valid begin
// means up to the last member. With member lengths 3, 2, 4 and the interval 1 to 7, the head is
// member 0 from 1 to 3, the run is member 1, and the tail is member 2 from 0 to 2.
void VectoredCompoundLinearMathObject::ComputeSubInterval(const SCInterval& interval, SubInterval& out) {
    out = SubInterval();
    const int count = m_members.Count();
    if (count == 0)
        return;
    int a1 = 0;
    int a2 = 0;
    // An end before the start is raised to the start, so a reversed interval counts as empty.
    const int end = interval.end < interval.start ? interval.start : interval.end;
    // The start leans to the member on its right and the end to the one on its left, so a stretch
    // that stops on a boundary does not pull in the neighbour. An empty stretch on a boundary
    // therefore puts k1 behind k2: with lengths 3 and 2, index 3 gives member 1 for the start and
    // member 0 for the end, and the run gets begin 1 and end 1, which is empty.
    const Iterator k1 = m_members.AtCursorIndex(interval.start, a1, false);
    const Iterator k2 = m_members.AtCursorIndex(end < 0 ? 0 : end, a2, true);
    const int length1 = k1.Get()->m_length;
    const int length2 = k2.Get()->m_length;
    if (k1.m_index == k2.m_index) {
        // With both ends in one member there is no tail: the member is a head if some of it stays
        // outside the interval, otherwise a run of one.
        if (a1 > 0 || a2 < length1) {
            out.m_head = k1;
            out.m_headInterval = SCInterval{static_cast<short>(a1), static_cast<short>(a2)};
        } else {
            out.m_wholeBegin = k1;
            out.m_wholeEnd = m_members.At(k1.m_index + 1);
        }
        return;
    }
    if (a1 > 0) {
        out.m_head = k1;
        out.m_headInterval = SCInterval{static_cast<short>(a1), static_cast<short>(length1)};
        out.m_wholeBegin = m_members.At(k1.m_index + 1);
    } else {
        out.m_wholeBegin = k1;
    }
    if (a2 < length2) {
        out.m_tail = k2;
        out.m_tailInterval = SCInterval{0, static_cast<short>(a2)};
        out.m_wholeEnd = k2;
    } else {
        out.m_wholeEnd = m_members.At(k2.m_index + 1);
    }
}

// --------------------------------------------------------------- insertion

CLinearMathObject VectoredCompoundLinearMathObject::Insert(CLinearMathObject& object, short index,
                                                           CursorLocation& cursor) {
    int local = 0;
    // An index on a boundary goes to the right-hand member at its position 0; an index at the end
    // of the row goes to the end of the last member.
    const Iterator it = m_members.AtCursorIndex(index, local, false);
    if (!it.IsValid() || !object.Get() || !CanGrowBy(object->m_length))
        return Self();
    CLinearMathObject member(it.Get());
    // The member may answer with a different object, so its slot takes the result. A cursor left
    // on that object becomes a row index in OnMembersChanged, which is given the same slot.
    m_members.SetAt(member->Insert(object, static_cast<short>(local), cursor), it.m_index);
    return OnMembersChanged(&cursor, it);
}

CLinearMathObject VectoredCompoundLinearMathObject::InsertText(const char* text, short index,
                                                               CursorLocation& cursor) {
    int local = 0;
    const Iterator it = m_members.AtCursorIndex(index, local, false);
    if (!it.IsValid() || !CanGrowBy(CharacterCount(text)))
        return Self();
    CLinearMathObject member(it.Get());
    m_members.SetAt(member->InsertText(text, static_cast<short>(local), cursor), it.m_index);
    return OnMembersChanged(&cursor, it);
}

// Finds the place by the object the cursor names. A cursor on the row itself is resolved by its
// index; otherwise the object is offered to the members in turn, and each slot takes what its
// member returns.
CLinearMathObject VectoredCompoundLinearMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    if (cursor.m_object.Get() == this)
        return Insert(object, cursor.m_index, cursor);
    if (!object.Get() || (GrowsAt(cursor) && !CanGrowBy(object->m_length)))
        return Self();
    for (int k = 0; k < m_members.Count(); ++k) {
        CLinearMathObject member(m_members.GetAt(k));
        m_members.SetAt(member->Insert(cursor, object), k);
    }
    // No slot is passed, because the loop does not record which member took the object; the
    // flattening then looks through all members for the one the cursor names.
    return OnMembersChanged(&cursor, Iterator());
}

CLinearMathObject VectoredCompoundLinearMathObject::InsertText(CursorLocation& cursor, const char* text) {
    if (GrowsAt(cursor) && !CanGrowBy(CharacterCount(text)))
        return Self();
    LinearMathObject* object = cursor.m_object.Get();
    // Text with line breaks, aimed at a place below the row's own level, depends on the kind of
    // the member around the cursor. A text leaf or a row takes it in the usual way through the
    // loop at the end; for another kind the text becomes a leaf of its own beside the member.
    if (text && ContainsLineBreakChars(text) && cursor.m_object.IsValidObject() && object != this) {
        for (int k = 0; k < m_members.Count(); ++k) {
            LinearMathObject* m = m_members.GetAt(k);
            if (!m->IsInside(object))
                continue;
            const int kind = m->Type();
            if (kind == KindVectoredRow || kind == KindMultiLineText || kind == KindText)
                break;
            m_members.SetAt(InsertTextOutside(CLinearMathObject(m), cursor, text, Format()), k);
            // After a successful join slot k holds a nested row and the cursor names it. Passing
            // the slot turns the cursor into an index of this row before the nested row is
            // dissolved.
            return OnMembersChanged(&cursor, m_members.At(k));
        }
    }
    if (object == this)
        return InsertText(text, cursor.m_index, cursor);
    for (int k = 0; k < m_members.Count(); ++k) {
        CLinearMathObject member(m_members.GetAt(k));
        m_members.SetAt(member->InsertText(cursor, text), k);
    }
    return OnMembersChanged(&cursor, Iterator());
}

// Puts the text, as a formatted leaf, on the side of the member where the cursor is, and leaves
// the cursor right behind the new text. If both together are too long for one row, the member
// comes back alone and the cursor is not touched.
CLinearMathObject VectoredCompoundLinearMathObject::InsertTextOutside(CLinearMathObject member,
                                                                      CursorLocation& cursor, const char* text,
                                                                      const Format& format) {
    if (!text || !member.IsValidObject())
        return member;
    CLinearMathObject leaf(new StringMathObject(text));
    leaf = leaf->FormatSelection(nullptr, format);
    // Taken before the join. When the leaf goes in front, its length is the index just behind the
    // new text: 4 for a leaf of length 4.
    const short added = leaf->m_length;
    const QDCompactRect& box = member->m_boundingBox;
    // For a box from 10 to 30 the middle is 20: a cursor at x 25 puts the text behind the member,
    // one at 20 or less puts it in front.
    if (cursor.CursorCenter().x > (box.left + box.right) / 2) {
        CLinearMathObject result = ConcatenateUsingCompound(member, leaf, nullptr);
        if (result.Get())
            cursor = CursorLocation(result, result->m_length);
        return result.Get() ? result : member;
    }
    CLinearMathObject result = ConcatenateUsingCompound(leaf, member, nullptr);
    if (result.Get())
        cursor = CursorLocation(result, added);
    return result.Get() ? result : member;
}

// ---------------------------------------------------------------- deletion

CLinearMathObject VectoredCompoundLinearMathObject::Delete(SCInterval interval) {
    // The two partly covered members are trimmed first and the whole run is removed afterwards.
    // Replacing a slot shifts no other member, so the indices from ComputeSubInterval still hold
    // when the run is deleted.
    SubInterval sub;
    ComputeSubInterval(interval, sub);
    if (sub.m_head.IsValid()) {
        CLinearMathObject head(sub.m_head.Get());
        m_members.SetAt(head->Delete(sub.m_headInterval), sub.m_head.m_index);
    }
    if (sub.m_tail.IsValid()) {
        CLinearMathObject tail(sub.m_tail.Get());
        m_members.SetAt(tail->Delete(sub.m_tailInterval), sub.m_tail.m_index);
    }
    const bool beginValid = sub.m_wholeBegin.IsValid();
    const bool endValid = sub.m_wholeEnd.IsValid();
    // The run is empty when neither end was set or when begin has reached end. Then just the
    // trimmed members have to be brought into order.
    if ((!beginValid && !endValid) || (beginValid && endValid && sub.m_wholeBegin.m_index >= sub.m_wholeEnd.m_index))
        return OnMembersChanged(nullptr, Iterator());
    if (beginValid)
        m_members.DeleteRange(sub.m_wholeBegin.m_index, endValid ? sub.m_wholeEnd.m_index : -1);
    // A row left with one member or none gives way to that member or to an empty leaf. With two or
    // more, members that now touch may be joinable, so the full pass follows.
    CLinearMathObject result = DropCompoundIfSingle(nullptr);
    if (result.Get() == this)
        return OnMembersChanged(nullptr, Iterator());
    return result;
}

CLinearMathObject VectoredCompoundLinearMathObject::Delete(const CursorSelection& selection,
                                                           CursorLocation& cursor) {
    if (selection.m_object.Get() == this)
        return LinearMathObject::Delete(selection, cursor);
    if (m_members.Count() == 0)
        return OnMembersChanged(&cursor, Iterator());
    // The selection goes to the members one after another. A member emptied by it is dropped, and
    // the cursor is set to the gap it leaves.
    const CLinearMathObject self = Self();
    int i = 0;
    while (i < m_members.Count()) {
        CLinearMathObject member(m_members.GetAt(i));
        // A member that was empty beforehand must not be taken for one that this deletion emptied,
        // so it is passed over; MergeStrings removes empty text leaves at the end.
        if (member->m_length == 0) {
            ++i;
            continue;
        }
        CLinearMathObject result = member->Delete(selection, cursor);
        m_members.SetAt(result, i);
        // Needs the result in slot i already, since flattening compares the cursor's object with
        // what the slot holds.
        FlattenCursorLocation(cursor, m_members.At(i));
        if (result->m_length != 0) {
            ++i;
            continue;
        }
        const int count = m_members.Count();
        // Dropping one of two members leaves a single one, which replaces the row. The cursor goes
        // to the side where the dropped member was: index 0 if the left one went, the end if the
        // right one did.
        if (count == 2) {
            CLinearMathObject other(m_members.GetAt(1 - i));
            cursor = CursorLocation(other, i == 0 ? 0 : other->m_length);
            return other;
        }
        if (count == 1) {
            CLinearMathObject leaf(new StringMathObject(""));
            cursor = CursorLocation(leaf, 0);
            return leaf;
        }
        // i is not advanced, because the next member slides into this slot. Prefix(i) is now the
        // index of the gap: with lengths 3, 2, 4 and member 1 emptied it is 3.
        m_members.DeleteAt(i);
        cursor = CursorLocation(self, static_cast<short>(m_members.Prefix(i)));
    }
    return OnMembersChanged(&cursor, Iterator());
}

CLinearMathObject VectoredCompoundLinearMathObject::Delete(const CLinearMathObject& target,
                                                           CursorDirection direction, CursorLocation& cursor,
                                                           DeleteResult& result) {
    if (target.Get() == this)
        return LinearMathObject::Delete(target, direction, cursor, result);
    // result is input as well as output: the members are searched while it is DeleteNotFound, and
    // the first one that changes it ends the search. With another value on entry the row comes
    // back unchanged.
    if (m_members.Count() > 0 && result == DeleteNotFound) {
        for (int k = 0; k < m_members.Count(); ++k) {
            CLinearMathObject member(m_members.GetAt(k));
            m_members.SetAt(member->Delete(target, direction, cursor, result), k);
            if (result != DeleteNotFound)
                return OnMembersChanged(&cursor, m_members.At(k));
        }
    }
    return Self();
}

CLinearMathObject VectoredCompoundLinearMathObject::GetSubObject(SCInterval interval) {
    // An empty interval is passed on to the member at that place, on a boundary to the right-hand
    // one at its index 0, so the member decides what its empty part looks like.
    if (interval.start == interval.end) {
        int local = 0;
        const Iterator it = m_members.AtCursorIndex(interval.start, local, false);
        if (!it.IsValid())
            return CLinearMathObject();
        return it.Get()->GetSubObject(SCInterval{static_cast<short>(local), static_cast<short>(local)});
    }
    SubInterval sub;
    ComputeSubInterval(interval, sub);
    const bool hasHead = sub.m_head.IsValid();
    const bool hasTail = sub.m_tail.IsValid();
    const bool wholeValid = sub.m_wholeBegin.IsValid();
    // An invalid end stands for the end of the row and becomes the member count, so the comparison
    // below works on plain numbers.
    const int wholeEnd = sub.m_wholeEnd.IsValid() ? sub.m_wholeEnd.m_index : m_members.Count();
    const bool anyWhole = wholeValid && sub.m_wholeBegin.m_index < wholeEnd;
    int first = hasHead ? sub.m_head.m_index : sub.m_wholeBegin.m_index;
    // The run's end is exclusive while Container::Get includes its end, hence the 1 less.
    int last = hasTail ? sub.m_tail.m_index : anyWhole ? wholeEnd - 1 : sub.m_head.m_index;
    if (!hasHead && !anyWhole && !hasTail)
        return CLinearMathObject(new StringMathObject(""));
    // The part begins with the head and ends with the tail, so the cut pieces replace its first
    // and last slots, while the slots of the row stay as they are. For lengths 3, 2, 4 and the
    // interval 1 to 7, slots 0 and 2 get pieces 2 long around the whole member 1, 6 in all.
    Container part = m_members.Get(m_members.At(first), m_members.At(last));
    if (hasHead)
        part.SetAt(sub.m_head.Get()->GetSubObject(sub.m_headInterval), 0);
    if (hasTail)
        part.SetAt(sub.m_tail.Get()->GetSubObject(sub.m_tailInterval), part.Count() - 1);
    if (part.Count() == 0)
        return CLinearMathObject(new StringMathObject(""));
    // A single piece is returned bare, as a row of one member is not in normal form.
    if (part.Count() == 1)
        return CLinearMathObject(part.GetAt(0));
    return CLinearMathObject(new VectoredCompoundLinearMathObject(part));
}

// -------------------------------------------------------------- formatting

bool VectoredCompoundLinearMathObject::GetFormatAt(const CursorLocation& location, Format& format) {
    if (location.m_object.Get() == this) {
        int local = 0;
        // On a boundary the member to the right supplies the format; at the end of the row it is
        // the last member.
        const Iterator it = m_members.AtCursorIndex(location.m_index, local, false);
        if (!it.IsValid())
            return false;
        return it.Get()->LinearMathObject::GetFormatAt(
            CursorLocation(CLinearMathObject(it.Get()), static_cast<short>(local)), format);
    }
    bool answer = false;
    for (int k = 0; k < m_members.Count() && !answer; ++k)
        answer = m_members.GetAt(k)->LinearMathObject::GetFormatAt(location, format);
    return answer;
}

bool VectoredCompoundLinearMathObject::GetFormatOfSelection(const CursorSelection& selection, Format& format) {
    if (selection.m_object.Get() != this) {
        bool answer = false;
        for (int k = 0; k < m_members.Count() && !answer; ++k)
            answer = m_members.GetAt(k)->LinearMathObject::GetFormatOfSelection(selection, format);
        return answer;
    }
    Format common;
    if (selection.m_start != selection.m_end) {
        bool first = true;
        IntervalIterator it(*this, SCInterval{selection.m_start, selection.m_end});
        while (it.IsValid()) {
            Format share;
            CLinearMathObject member(it.Member());
            if (member->LinearMathObject::GetFormatOfSelection(
                    CursorSelection(member, it.m_interval.start, it.m_interval.end), share)) {
                // The first share is taken as it stands. Intersecting it with the default value of
                // common would bring in something that no member reported.
                common = first ? share : common.Intersection(share);
                first = false;
            }
            // IsValid alone would not end the walk in time: once the stretch is used up, the step
            // still lands on the next member, with the interval 0 to 0. The same pattern is needed
            // in every loop over an IntervalIterator.
            ++it;
            if (!it.Continues())
                break;
        }
    }
    // Reached for an empty selection too, and when no member reported a format; the answer is then
    // true with a default Format.
    format = common;
    return true;
}

bool VectoredCompoundLinearMathObject::CanFormatSelection(const CursorSelection& selection) {
    if (selection.m_object.Get() != this) {
        for (int k = 0; k < m_members.Count(); ++k)
            if (m_members.GetAt(k)->LinearMathObject::CanFormatSelection(selection))
                return true;
        return false;
    }
    if (selection.m_start == selection.m_end)
        return false;
    // One share that can be formatted is enough, even if other members in the selection refuse.
    IntervalIterator it(*this, SCInterval{selection.m_start, selection.m_end});
    while (it.IsValid()) {
        CLinearMathObject member(it.Member());
        if (member->LinearMathObject::CanFormatSelection(
                CursorSelection(member, it.m_interval.start, it.m_interval.end)))
            return true;
        ++it;
        if (!it.Continues())
            break;
    }
    return false;
}

bool VectoredCompoundLinearMathObject::CanFormatAt(const CursorLocation& location) {
    if (location.m_object.Get() == this)
        return true;
    for (int k = 0; k < m_members.Count(); ++k)
        if (m_members.GetAt(k)->LinearMathObject::CanFormatAt(location))
            return true;
    return false;
}

CLinearMathObject VectoredCompoundLinearMathObject::FormatSelection(CursorSelection* selection,
                                                                    const Format& format) {
    if (selection && selection->m_object.Get() == this) {
        // Both indices are saved because the row may be replaced, and the selection is rebuilt on
        // the returned object. If "ab" is bold and its neighbour "cd" becomes bold as well, both
        // join into one leaf of length 4, where 2 to 4 still covers "cd".
        const short start = selection->m_start;
        const short end = selection->m_end;
        if (start != end) {
            IntervalIterator it(*this, SCInterval{start, end});
            while (it.IsValid()) {
                CLinearMathObject member(it.Member());
                CursorSelection share(member, it.m_interval.start, it.m_interval.end);
                it.m_position.Set(member->LinearMathObject::FormatSelection(&share, format));
                ++it;
                if (!it.Continues())
                    break;
            }
        }
        CLinearMathObject result = OnMembersChanged(nullptr, Iterator());
        *selection = CursorSelection(result, start, end);
        return result;
    }
    // A null selection, or one that names another object, is handed to every member as it is.
    // Neighbours whose formats have become equal are joined afterwards.
    for (int k = 0; k < m_members.Count(); ++k) {
        CLinearMathObject member(m_members.GetAt(k));
        m_members.SetAt(member->LinearMathObject::FormatSelection(selection, format), k);
    }
    return OnMembersChanged(nullptr, Iterator());
}
