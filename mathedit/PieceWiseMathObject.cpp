/*
 * Draws a piecewise definition, moves the cursor through it and turns it into nested CAS calls.
 * The child is normally an array with one row for each piece, the value in column 0 and its
 * condition, if there is one, in column 1. Drawing, text and cursor moves fetch that array through
 * GetArray and work on its cells directly, with a separate path for a child that is no array.
 */
#include "mathedit/PieceWiseMathObject.h"

#include "mathedit/MathInputArray.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::Stroke;

LinearMathObject* PieceWiseMathObject::Clone() { return new PieceWiseMathObject(CLinearMathObject(m_child->Clone())); }

void PieceWiseMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    // The base call covers this object; the cells then get the same colour and title straight from
    // here, without going through the array.
    LinearMathObject::SetColorAndTitle(color, title, unitWidth);
    if (MathInputArray* array = GetArray())
        for (short i = 0; i < array->Rows(); ++i)
            for (short j = 0; j < array->Columns(); ++j)
                array->GetElement(i, j)->SetColorAndTitle(color, title, unitWidth);
}

// ----------------------------------------------------------------- drawing

void PieceWiseMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const unsigned short colour = DrawColour(window);
    MathInputArray* array = GetArray();
    if (!array) {
        m_child->Draw(window, 0);
        return;
    }
    for (short i = 0; i < array->Rows(); ++i) {
        for (short j = 0; j < array->Columns(); ++j)
            array->GetElement(i, j)->Draw(window, 0);
        LinearMathObject* value = array->GetElement(i, 0).Get();
        // Baselines count up from the bottom of a box. A value with top 10, height 20 and baseline
        // 6 has its baseline at row 24, and the comma is drawn from 24 - 16 = 8.
        const int y = value->m_boundingBox.top + (HeightOf(value) - value->Baseline()) - 16;
        window->DrawText2(KitPoint(value->m_boundingBox.right, QDSaturate16(y)), QDString(","), nullptr, -1, 0, 0,
                          colour);
    }
    // The brace: a point in the middle once it is 13 pixels or taller.
    const QDRect c = ContentBox();
    const int x0 = c.left + 2;
    const int y0 = c.top + 4;
    const int y1 = c.top + HeightOf(m_child.Get()) - 4;
    const int mid = (y0 + y1) / 2;
    // The span equals the child's height less 7, so the point appears from a height of 20. Below
    // that b is 0 and the paired pixels fall together on the middle row.
    const bool big = y1 - y0 + 1 >= 13;
    const int b = big ? 1 : 0;
    auto pixel = [&](int x, int y) { window->PutPixel(QDSaturate16(x), QDSaturate16(y), colour); };
    if (big) {
        pixel(x0, mid);
        pixel(x0 + 1, mid);
    }
    pixel(x0 + 1, mid - b);
    pixel(x0 + 1, mid + b);
    pixel(x0 + 2, mid - b);
    pixel(x0 + 2, mid + b);
    // With the content's top at 0 and a child 30 high, y0 is 4, y1 is 26 and mid is 15. The arms
    // then run from 13 up to 6 and from 17 down to 24, and the hooks lie on rows 5 and 25.
    Stroke(window, x0 + 2, mid - b - 1, x0 + 2, y0 + 2, colour, 2);
    Stroke(window, x0 + 2, mid + b + 1, x0 + 2, y1 - 2, colour, 2);
    const int xh = big ? x0 + 3 : x0 + 2;
    Stroke(window, xh, y0 + 1, xh + 2, y0 + 1, colour);
    Stroke(window, xh, y1 - 1, xh + 2, y1 - 1, colour);
}

// -------------------------------------------------------------------- text

void PieceWiseMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), "piecewise(");
    MathInputArray* array = GetArray();
    const int rows = array ? array->Rows() : 0;
    if (rows == 0) {
        // An array without rows gives empty parentheses, while a child that is no array is written
        // whole.
        if (array == nullptr)
            m_child->ConvertToText(stream, selection);
        stream.Write(CursorLocation(m_child, m_child->m_length), ")");
        return;
    }
    const bool conditions = array->Columns() == 2;
    const CursorLocation arrayStart(m_child, 0);
    const CursorLocation arrayEnd(m_child, m_child->m_length);
    // A separator after a value maps back to the end of that value.
    auto valueEnd = [&](int i) {
        const CLinearMathObject value = array->GetElement(static_cast<short>(i), 0);
        return CursorLocation(value, value->m_length);
    };
    // The CAS call wants the condition before the value, the reverse of the columns on screen.
    auto piece = [&](int i) {
        if (conditions)
            array->GetElement(static_cast<short>(i), 1)->ConvertToText(stream, selection);
        stream.Write(arrayStart, ",");
        array->GetElement(static_cast<short>(i), 0)->ConvertToText(stream, selection);
    };
    auto closing = [&](int n) {
        for (int k = 0; k < n; ++k)
            stream.Write(arrayEnd, ")");
    };
    if (rows == 1) {
        piece(0);
        // A single piece leaves the third argument empty, as in piecewise(x>0,x,).
        stream.Write(arrayEnd, ",)");
        return;
    }
    // Every row but the last two opens a further call in its third argument. The last two are
    // handled below, since the last row may serve as the "otherwise" value.
    for (int i = 0; i <= rows - 3; ++i) {
        piece(i);
        stream.Write(valueEnd(i), ",piecewise(");
    }
    piece(rows - 2);
    const bool lastConditionEmpty =
        !conditions || array->GetElement(static_cast<short>(rows - 1), 1)->m_length == 0;
    if (lastConditionEmpty) {
        stream.Write(valueEnd(rows - 2), ",");
        array->GetElement(static_cast<short>(rows - 1), 0)->ConvertToText(stream, selection);
        // One call was opened at the start and one for each of the first rows - 2 rows, which
        // makes rows - 1 to close. Three rows give piecewise(c0,v0,piecewise(c1,v1,v2)).
        closing(rows - 1);
        return;
    }
    stream.Write(valueEnd(rows - 2), ",piecewise(");
    piece(rows - 1);
    // The last row has a condition of its own, so it needs one more call, and 1/0 fills the case
    // in which no condition holds. Two rows give piecewise(c0,v0,piecewise(c1,v1,1/0)), with as
    // many closings as rows.
    stream.Write(valueEnd(rows - 1), ",1/0");
    closing(rows);
}

// ------------------------------------------------------------------ cursor

int PieceWiseMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    MathInputArray* array = GetArray();
    if (array) {
        for (short i = 0; i < array->Rows(); ++i)
            for (short j = 0; j < array->Columns(); ++j) {
                const CLinearMathObject cell = array->GetElement(i, j);
                // Each cell is asked in turn until one knows the cursor. Only a cell that reports
                // its edge leads on to the switch, which picks the neighbour.
                const int answer = cell->MoveCursorLocation(location, direction, deep);
                if (answer == CursorMoved)
                    return CursorMoved;
                if (answer == CursorNotHere)
                    continue;
                // Leaving the cell at its edge.
                const QDPoint here = location.CursorCenter();
                switch (direction) {
                case CursorUp:
                    if (i == 0)
                        return CursorAtEdge;
                    // The neighbour is entered at the spot closest to the old cursor, so the
                    // cursor keeps roughly its column when it changes rows.
                    location = array->GetElement(static_cast<short>(i - 1), j)->ClosestCursorLocation(here);
                    return CursorMoved;
                case CursorDown:
                    if (i == array->Rows() - 1)
                        return CursorAtEdge;
                    location = array->GetElement(static_cast<short>(i + 1), j)->ClosestCursorLocation(here);
                    return CursorMoved;
                case CursorLeft:
                    if (j == 0)
                        location = CursorLocation(Self(), 0);
                    else
                        location = array->GetElement(i, static_cast<short>(j - 1))->ClosestCursorLocation(here);
                    return CursorMoved;
                case CursorRight:
                    // From a value the cursor goes on to its condition. From the condition, or
                    // from a value without a condition column, it leaves to the right of the
                    // object.
                    if (j == 0 && array->Columns() == 2)
                        location = array->GetElement(i, 1)->ClosestCursorLocation(here);
                    else
                        location = CursorLocation(Self(), 1);
                    return CursorMoved;
                }
                return CursorAtEdge;
            }
    }
    // No cell held the cursor, so it may stand directly before (0) or after (1) the object. A
    // shallow move jumps over the object, a deep one enters it.
    if (!IsHere(location))
        return CursorNotHere;
    if (direction == CursorLeft && location.m_index == 1) {
        if (deep)
            return TryMoveCursorIntoSubObject(location, direction);
        location.m_index = 0;
        return CursorMoved;
    }
    if (direction == CursorRight && location.m_index == 0) {
        if (deep)
            return TryMoveCursorIntoSubObject(location, direction);
        location.m_index = 1;
        return CursorMoved;
    }
    return CursorAtEdge;
}

int PieceWiseMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    if (!IsHere(location))
        return CursorAtEdge;
    if (direction == CursorRight && location.m_index == 0) {
        location = CursorLocation(m_child, 0);
        // The answer can be ignored: the location is already inside the child, so the cursor has
        // moved even if the child takes it no further.
        m_child->MoveCursorLocation(location, CursorRight, true);
        return CursorMoved;
    }
    if (direction == CursorLeft && location.m_index == 1) {
        location = CursorLocation(m_child, m_child->m_length);
        m_child->MoveCursorLocation(location, CursorLeft, true);
        return CursorMoved;
    }
    return CursorAtEdge;
}

CursorLocation PieceWiseMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    const QDCompactRect& array = m_child->m_boundingBox;
    if (point.x <= array.left)
        return CursorLocation(Self(), 0);
    // The border lies halfway between the array's right edge and that of the whole box. With edges
    // at 80 and 90 a point at 84 goes into the array and one at 85 behind the object.
    if (point.x < (array.right + m_boundingBox.right) / 2)
        return m_child->ClosestCursorLocation(point);
    return CursorLocation(Self(), 1);
}
