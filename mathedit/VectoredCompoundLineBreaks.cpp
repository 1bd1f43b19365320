// The row's share of multi-line text: break positions before a width, the
// line break that ends a paragraph, a hidden trailing line break, and line
// breaks turned into spaces for single-line use.
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"

using Iterator = VectoredCompoundLinearMathObject::Container::Iterator;

namespace {

// Gives null both for a null object and for a kind other than text, so callers test and convert in
// one step.
StringMathObject* asLeaf(LinearMathObject* object) {
    return object && object->Type() == LinearMathObject::KindText ? static_cast<StringMathObject*>(object) : nullptr;
}

} // namespace

bool VectoredCompoundLinearMathObject::ContainsLineBreakChars(const char* text) {
    return text && QDString(text).ContainsChar(kLineBreak);
}

void VectoredCompoundLinearMathObject::StripLineBreakChars(QDString& text) { text.StripChar(kLineBreak); }

unsigned short VectoredCompoundLinearMathObject::GetLastChar() {
    // Zero is the answer when the last member is not a text leaf.
    const StringMathObject* last = asLeaf(m_members.GetAt(m_members.Count() - 1));
    return last ? last->GetLastChar() : 0;
}

int VectoredCompoundLinearMathObject::GetLineBreakIndex() {
    int sum = 0;
    for (int k = 0; k < m_members.Count(); ++k) {
        LinearMathObject* m = m_members.GetAt(k);
        // The length is added before the test, so the result lies just behind the break: with
        // lengths 3, 2, 4 and member 1 ending in a break it is 5. Without one it is the length of
        // the row.
        sum += m->m_length;
        if (m->LinearMathObject::GetLastChar() == kLineBreak)
            return sum;
    }
    return m_length;
}

bool VectoredCompoundLinearMathObject::HideLastChar(bool hide) {
    const int last = m_members.Count() - 1;
    // Hiding is reserved for the end of the row, so leaves before the last are shown again
    // whatever hide says. The result is false when the last member is not text and has nothing to
    // hide.
    for (int k = 0; k <= last; ++k)
        if (StringMathObject* leaf = asLeaf(m_members.GetAt(k)))
            leaf->HideLastChar(k == last ? hide : false);
    UpdateLength();
    return asLeaf(m_members.GetAt(last)) != nullptr;
}

short VectoredCompoundLinearMathObject::VisibleLength() {
    const StringMathObject* last = asLeaf(m_members.GetAt(m_members.Count() - 1));
    // m_length counts the hidden character, which is taken off here: a length of 9 gives 8.
    if (m_length > 0 && last && last->IsLastCharHidden())
        return static_cast<short>(m_length - 1);
    return m_length;
}

short VectoredCompoundLinearMathObject::GetWidthIncludingHidden() {
    int width = m_boundingBox.right - m_boundingBox.left;
    // The row's box leaves out the hidden character, so the difference is added. A row 100 wide
    // whose last leaf measures 30, or 34 with the hidden character, gives 104.
    if (const StringMathObject* last = asLeaf(m_members.GetAt(m_members.Count() - 1)))
        width += last->GetWidthIncludingHidden() - (last->m_boundingBox.right - last->m_boundingBox.left);
    return QDSaturate16(width);
}

bool VectoredCompoundLinearMathObject::InTopLevelCompoundOrString(const CursorLocation& location) {
    LinearMathObject* object = location.m_object.Get();
    if (object == this)
        return true;
    // Only direct members count as top level; an object nested deeper matches none of them and
    // gives false.
    for (int k = 0; k < m_members.Count(); ++k)
        if (m_members.GetAt(k) == object)
            return object->LinearMathObject::InTopLevelCompoundOrString(location);
    return false;
}

CLinearMathObject VectoredCompoundLinearMathObject::ConvertLineBreaksToSpaces(CursorLocation& cursor, int mode) {
    // The cursor is first put on its member, so that the leaf can correct it while its text
    // changes. It becomes a row index again right after that member, when the members before it
    // have their final lengths and the prefix is right.
    UnFlattenCursorLocation(cursor);
    const int last = m_members.Count() - 1;
    for (int k = 0; k <= last; ++k) {
        if (StringMathObject* leaf = asLeaf(m_members.GetAt(k))) {
            const CLinearMathObject held(leaf);
            // Bit 1 of mode concerns the start of the row and bit 2 its end, so inner members get
            // neither. With mode 3 and three leaves the flags are 1, 0, 2; a single leaf gets 3.
            const int flags = ((mode & 1) && k == 0 ? 1 : 0) | ((mode & 2) && k == last ? 2 : 0);
            m_members.SetAt(leaf->ConvertLineBreaksToSpaces(cursor, flags), k);
        }
        FlattenCursorLocation(cursor, m_members.At(k));
    }
    UpdateLength();
    return MergeStrings(&cursor);
}

CLinearMathObject VectoredCompoundLinearMathObject::ConvertToSingleLine(CursorLocation& cursor) {
    // A hidden last character is shown again before the conversion, and the flag does not outlast
    // the change to a single line.
    HideLastChar(false);
    return ConvertLineBreaksToSpaces(cursor, 3);
}

CursorLocation VectoredCompoundLinearMathObject::LineBreakLocationBefore(short width, bool& found, int& breakChar) {
    CursorLocation answer;
    found = false;
    breakChar = 0;
    CursorLocation candidate;
    int candidateChar = 0;
    int remaining = width;
    int next = 0;
    if (width >= 0) {
        // Each member is asked with the width left over by those before it. With a limit of 100
        // and widths 40, 30, 50 they are asked with 100, 60 and 30, and the walk ends at -20.
        for (int k = 0; k < m_members.Count(); ++k) {
            LinearMathObject* m = m_members.GetAt(k);
            answer = m->LinearMathObject::LineBreakLocationBefore(static_cast<short>(QDSaturate16(remaining)), found,
                                                                  breakChar);
            FlattenCursorLocation(answer, m_members.At(k));
            next = k + 1;
            bool hardBreak = false;
            // The latest break found is kept, because the next member's call overwrites found and
            // breakChar. A line break character ends the walk even if there is width left.
            if (answer.m_object.Get() && found) {
                candidate = answer;
                candidateChar = breakChar;
                hardBreak = breakChar == kLineBreak;
            }
            remaining -= m->m_boundingBox.right - m->m_boundingBox.left;
            if (hardBreak || remaining < 0)
                break;
        }
    }
    // Either the members asked fit into the width or a line break ended the walk, so the last
    // answer stands.
    if (remaining >= 0)
        return answer;
    // The row is too wide: the last break that was found wins, and both output values are set back
    // to match it.
    if (candidate.m_object.Get()) {
        found = true;
        breakChar = candidateChar;
        return candidate;
    }
    if (answer.m_object.Get())
        return answer;
    // A line without an earlier break position is broken at the first one
    // that the following members offer.
    for (int k = next; k < m_members.Count(); ++k) {
        answer = m_members.GetAt(k)->LinearMathObject::LineBreakLocationBefore(
            static_cast<short>(QDSaturate16(remaining)), found, breakChar);
        FlattenCursorLocation(answer, m_members.At(k));
        if (answer.m_object.Get())
            break;
    }
    return answer;
}
