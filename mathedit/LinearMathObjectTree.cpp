// Tree operations of the base that the math windows call on any object:
// formatted text, joins, line and paragraph selections, searches, and the
// walk numbering that carries locations and selections into a clone (undo
// copies keep cursor and selection this way).
#include "mathedit/LMOFunctional.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/MultiLineMathInput.h"
#include "toolkit/kit/KitTextThing.h"

// Null formats, null text and text that starts with a carriage return (0x0D) go to the plain
// overload; other text becomes a leaf of its own that is formatted before it goes in.
CLinearMathObject LinearMathObject::InsertText(CursorLocation& cursor, const char* text, const Format& format) {
    if (format.IsNull() || !text || static_cast<unsigned char>(text[0]) == 0x0D)
        return InsertText(cursor, text);
    CLinearMathObject leaf(new StringMathObject(text));
    leaf = leaf->FormatSelection(nullptr, format);
    return Insert(cursor, leaf);
}

CLinearMathObject LinearMathObject::Concatenate(const CLinearMathObject& a, const CLinearMathObject& b,
                                                CursorLocation* location) {
    return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(a, b, location);
}

// Bit 1 of extend moves the start one cursor step left, bit 2 moves the end one step right, and 3
// does both. An object that is not a multi-line text gives its whole length, whatever extend says.
CursorSelection LinearMathObject::GetLineOrParagraphSelection(const CursorLocation& location, bool paragraph,
                                                              int extend) {
    CursorSelection selection(CLinearMathObject(this), 0, m_length);
    if (Type() != KindMultiLineText)
        return selection;
    auto* text = static_cast<MultiLineMathInput*>(this);
    selection = paragraph ? text->GetParagraphSelection(location) : text->GetLineSelection(location);
    if (extend & 1) {
        CursorLocation start(selection.m_object, selection.m_start);
        if (MoveCursorLocation(start, CursorLeft, true) != CursorNotHere) {
            CursorLocation end(selection.m_object, selection.m_end);
            GetSelection(start, end, selection);
        }
    }
    if (extend & 2) {
        // Starts from the selection that the left step may already have widened, so the two bits
        // add up.
        CursorLocation end(selection.m_object, selection.m_end);
        if (MoveCursorLocation(end, CursorRight, true) != CursorNotHere) {
            CursorLocation start(selection.m_object, selection.m_start);
            GetSelection(start, end, selection);
        }
    }
    return selection;
}

// One step right is taken when the closest place lies left of the point: a place at x 40 for a
// point at 43 moves on by one.
CursorLocation LinearMathObject::ClosestCursorLocationRightOf(const QDPoint& point) {
    CursorLocation location = ClosestCursorLocation(point);
    if (location.m_object.IsValidObject() && location.CursorCenter().x < point.x)
        MoveCursorLocation(location, CursorRight, true);
    return location;
}

// ----------------------------------------------------------------- searches

bool LinearMathObject::Contains(LinearMathObject* object) {
    ContainsFunctional search(object);
    ApplyFunctional(&search);
    return search.m_found != 0;
}

bool LinearMathObject::ContainsMatrix() {
    ContainsMatrixFunctional search;
    ApplyFunctional(&search);
    return search.m_found != 0;
}

bool LinearMathObject::InsideMatrix(LinearMathObject* object) {
    InsideMatrixFunctional search(object);
    ApplyFunctional(&search);
    return search.m_found != 0;
}

CLinearMathObject LinearMathObject::ContainingArrayElement(LinearMathObject* object, short& row, short& column) {
    InArrayElementFunctional search(object);
    // Starts at this object itself and not at its children, so that an array asked about one of
    // its own cells is found too.
    search.ApplyRecursive(this);
    row = search.m_row;
    column = search.m_column;
    return search.m_element;
}

// 0 stands for this object, -1 for an object that is not in this tree, and other numbers are
// places in the walk below it.
int LinearMathObject::GetChildObjectNumber(LinearMathObject* object) {
    if (object == this)
        return 0;
    EnumerateFunctional walk(-1, object);
    ApplyFunctional(&walk);
    return walk.m_found ? walk.m_number : -1;
}

// True when the argument is this object or lies below it, not the other way round.
bool LinearMathObject::IsInside(LinearMathObject* object) { return GetChildObjectNumber(object) >= 0; }

LinearMathObject* LinearMathObject::FindChildObjectAtNumber(int n) {
    if (n == 0)
        return this;
    if (n < 0)
        return nullptr;
    EnumerateFunctional walk(n, nullptr);
    ApplyFunctional(&walk);
    return walk.m_found ? walk.m_object : nullptr;
}

// The number is a place in the walk, so the copy must still have the shape of this tree when this
// is called. An object outside this tree has the number -1, which gives null.
LinearMathObject* LinearMathObject::GetObjectInCopy(LinearMathObject* copy, LinearMathObject* object) {
    return copy ? copy->FindChildObjectAtNumber(GetChildObjectNumber(object)) : nullptr;
}

CursorLocation LinearMathObject::MoveCursorToCopy(LinearMathObject* copy, const CursorLocation& location) {
    return CursorLocation(CLinearMathObject(GetObjectInCopy(copy, location.m_object.Get())), location.m_index);
}

CursorSelection LinearMathObject::MoveSelectionToCopy(LinearMathObject* copy, const CursorSelection& selection) {
    LinearMathObject* selected = selection.m_object.Get();
    if (selected && selected->Type() == KindSubarray) {
        // A block is rebuilt over the copy's counterpart of its array.
        auto* block = static_cast<MathInputSubarray*>(selected);
        // GetSelection makes such a block for the selection and puts it in no cell, so the walk
        // does not reach it; the base array is looked up instead.
        const CLinearMathObject base(GetObjectInCopy(copy, block->Base().Get()));
        // Last row and column are inclusive: first row 2 with 3 rows ends at 2 + 3 - 1 = 4.
        CLinearMathObject moved(new MathInputSubarray(base, block->FirstRow(), block->FirstColumn(),
                                                      static_cast<short>(block->FirstRow() + block->Rows() - 1),
                                                      static_cast<short>(block->FirstColumn() + block->Columns() - 1)));
        return CursorSelection(moved, 0, moved->m_length);
    }
    return CursorSelection(CLinearMathObject(GetObjectInCopy(copy, selection.m_object.Get())), selection.m_start,
                           selection.m_end);
}

// --------------------------------------------------------- parentheses

int LinearMathObject::CheckParenthesis(QDString text, int& missing) {
    if (text.IsEmpty())
        return 1;
    int opening = 0;
    int closing = 0;
    for (const char* p = text.Text(); *p;) {
        // A double-byte character is stepped over whole, so its second byte is not taken for a
        // character of its own. Testing p[1] keeps the step of 2 from jumping past the terminating
        // zero.
        if (KitTextThing::IsMBCSChar(p) && p[1]) {
            p += 2;
            continue;
        }
        if (*p == '(')
            ++opening;
        else if (*p == ')')
            ++closing;
        ++p;
    }
    // 1 means closing parentheses are missing, 2 opening ones: "((a)" counts 2 against 1 and gives
    // 1 with missing 1, "a))" gives 2 with missing 2.
    if (opening > closing) {
        missing = opening - closing;
        return 1;
    }
    if (closing > opening) {
        missing = closing - opening;
        return 2;
    }
    missing = 0;
    return 0;
}
