// The base's operations that only text leaves and rows implement: each
// switches on the kind and gives every other kind the neutral answer.
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/MultiLineMathInput.h"

namespace {

// These casts are unchecked, so Type() must be tested first. A multi-line text is also passed
// through rowOf, which relies on its class deriving from the row class.
StringMathObject* leafOf(LinearMathObject* o) { return static_cast<StringMathObject*>(o); }
VectoredCompoundLinearMathObject* rowOf(LinearMathObject* o) { return static_cast<VectoredCompoundLinearMathObject*>(o); }
MultiLineMathInput* linesOf(LinearMathObject* o) { return static_cast<MultiLineMathInput*>(o); }

// The difference is computed as int and then narrowed to short, the type in which widths are
// returned.
short boxWidth(const LinearMathObject* o) { return static_cast<short>(o->m_boundingBox.right - o->m_boundingBox.left); }

} // namespace

// The calls below work because the concrete classes declare functions of the same name that hide
// this non-virtual one. A class lacking its own would resolve the call back to this dispatcher and
// recurse without end. A new kind with such an operation needs its own case here.
CursorLocation LinearMathObject::LineBreakLocationBefore(short limit, bool& found, int& breakChar) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->LineBreakLocationBefore(limit, found, breakChar);
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->LineBreakLocationBefore(limit, found, breakChar);
    default:
        // Both outputs are set for the other kinds too, so a caller can read them without having
        // initialised them.
        found = false;
        breakChar = 0;
        return CursorLocation();
    }
}

// The caller must keep the returned handle, as formatting may yield another object. Other kinds
// come back as they are, in line with the false from CanFormatSelection.
CLinearMathObject LinearMathObject::FormatSelection(CursorSelection* selection, const Format& format) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->FormatSelection(selection, format);
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->FormatSelection(selection, format);
    default:
        return CLinearMathObject(this);
    }
}

bool LinearMathObject::CanFormatSelection(const CursorSelection& selection) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->CanFormatSelection(selection);
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->CanFormatSelection(selection);
    default:
        return false;
    }
}

bool LinearMathObject::CanFormatAt(const CursorLocation& location) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->CanFormatAt(location);
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->CanFormatAt(location);
    default:
        return false;
    }
}

// On the default path the format argument is not written, so its value means something only after
// a true result. GetFormatOfSelection follows the same rule.
bool LinearMathObject::GetFormatAt(const CursorLocation& location, Format& format) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->GetFormatAt(location, format);
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->GetFormatAt(location, format);
    default:
        return false;
    }
}

bool LinearMathObject::GetFormatOfSelection(const CursorSelection& selection, Format& format) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->GetFormatOfSelection(selection, format);
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->GetFormatOfSelection(selection, format);
    default:
        return false;
    }
}

// Zero stands for "no character" and can't be mistaken for kLineBreak, which is 0x0D.
unsigned short LinearMathObject::GetLastChar() {
    switch (Type()) {
    case KindText:
        return leafOf(this)->GetLastChar();
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->GetLastChar();
    default:
        return 0;
    }
}

// Multi-line text has no case here and so takes the plain box width, unlike a vectored row.
short LinearMathObject::GetWidthIncludingHidden() {
    switch (Type()) {
    case KindText:
        return leafOf(this)->GetWidthIncludingHidden();
    case KindVectoredRow:
        return rowOf(this)->GetWidthIncludingHidden();
    default:
        return boxWidth(this);
    }
}

// Multi-line text falls to the default and is returned unchanged with its cursor;
// ConvertToSingleLine is the operation that has a case for it.
CLinearMathObject LinearMathObject::ConvertLineBreaksToSpaces(CursorLocation& cursor, int flags) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->ConvertLineBreaksToSpaces(cursor, flags);
    case KindVectoredRow:
        return rowOf(this)->ConvertLineBreaksToSpaces(cursor, flags);
    default:
        return CLinearMathObject(this);
    }
}

CLinearMathObject LinearMathObject::ConvertToSingleLine(CursorLocation& cursor) {
    switch (Type()) {
    case KindText:
        return leafOf(this)->ConvertToSingleLine(cursor);
    case KindVectoredRow:
        return rowOf(this)->ConvertToSingleLine(cursor);
    case KindMultiLineText:
        return linesOf(this)->ConvertToSingleLine(cursor);
    default:
        return CLinearMathObject(this);
    }
}

// A text leaf answers true without looking at the location, so the caller must already know that
// the location belongs to it.
bool LinearMathObject::InTopLevelCompoundOrString(const CursorLocation& location) {
    switch (Type()) {
    case KindText:
        return true;
    case KindVectoredRow:
    case KindMultiLineText:
        return rowOf(this)->InTopLevelCompoundOrString(location);
    default:
        return false;
    }
}

// Outside multi-line text the height is ignored: (5, 90) comes before (8, 10). Points with equal x
// are not before each other in either order.
bool LinearMathObject::IsPointBefore(const QDPoint& a, const QDPoint& b) {
    if (Type() == KindMultiLineText)
        return linesOf(this)->IsPointBefore(a, b);
    return a.x < b.x;
}

// An object that is already multi-line is wrapped anew; any other one is handed to the static
// WrapLines as a counted handle. The result may be a different object, so the cursor and the
// returned handle belong together.
CLinearMathObject LinearMathObject::WrapLines(CursorLocation& cursor, int width) {
    if (Type() == KindMultiLineText)
        return linesOf(this)->RewrapLines(cursor, width);
    return MultiLineMathInput::WrapLines(CLinearMathObject(this), cursor, width);
}

CLinearMathObject LinearMathObject::UnwrapLines(CursorLocation& cursor) {
    if (Type() == KindMultiLineText)
        return linesOf(this)->UnwrapLines(cursor);
    return CLinearMathObject(this);
}

// Without lines there is nothing to trim and the bounds come back unchanged, apart from the
// narrowing to short; they must therefore fit the cursor index range.
SCInterval LinearMathObject::TrimLineInterval(int from, int to) {
    if (Type() == KindMultiLineText)
        return linesOf(this)->TrimLineInterval(from, to);
    return SCInterval{static_cast<short>(from), static_cast<short>(to)};
}

int LinearMathObject::TrimLineStart(int index) {
    return Type() == KindMultiLineText ? linesOf(this)->TrimLineStart(index) : index;
}

int LinearMathObject::TrimLineEnd(int index) {
    return Type() == KindMultiLineText ? linesOf(this)->TrimLineEnd(index) : index;
}

// Any other kind counts as a single line, so the whole range 0..m_length is deleted. The call goes
// through the virtual Delete, which lets a kind with parts apply its own rules.
CLinearMathObject LinearMathObject::ClearLine(CursorLocation& cursor) {
    if (Type() == KindMultiLineText)
        return linesOf(this)->ClearLine(cursor);
    return Delete(CursorSelection(CLinearMathObject(this), 0, m_length), cursor);
}

// For a single line the selection plays no part: the whole content goes, even if just a stretch of
// it was selected.
CLinearMathObject LinearMathObject::ClearLines(const CursorSelection& selection, CursorLocation& cursor) {
    if (Type() == KindMultiLineText)
        return linesOf(this)->ClearLines(selection, cursor);
    return Delete(CursorSelection(CLinearMathObject(this), 0, m_length), cursor);
}

// Callers can count n up from 0 until last is set. Here that happens at once: n = 0 gives the one
// box, and a higher n gives an empty rectangle.
QDRect LinearMathObject::MultiSelectionBox(short from, short to, short n, bool& last) {
    if (Type() == KindMultiLineText)
        return linesOf(this)->MultiSelectionBox(from, to, n, last);
    last = true;
    return n == 0 ? SelectionBox(from, to) : QDRect();
}
