/*
 * Sets an integral as one row: the sign with its two bounds, the operand, a letter d and the
 * variable. One function computes the positions for both passes: measuring sizes the four children
 * and takes its box, while placing runs it again, hands out the origins and keeps those of the
 * sign and the d. Measuring stores no origins, so placing must come before drawing. Cursor moves
 * follow this geometry, but the text form has its own order of slots.
 */
#include "mathedit/IntegralMathObject.h"

#include "mathedit/MathTextStream.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::Stroke;
using twod::WidthOf;


LinearMathObject* IntegralMathObject::Clone() {
    // The constructor takes operand, lower, upper, variable, whereas the base takes the variable
    // second. All four have the same type, so the compiler would not notice a swap.
    return new IntegralMathObject(CLinearMathObject(m_operand->Clone()), CLinearMathObject(m_lowerBound->Clone()),
                                  CLinearMathObject(m_upperBound->Clone()), CLinearMathObject(m_variable->Clone()));
}

const CLinearMathObject& IntegralMathObject::WiderBound() const {
    return WidthOf(m_lowerBound.Get()) > WidthOf(m_upperBound.Get()) ? m_lowerBound : m_upperBound;
}

// ------------------------------------------------------------------ layout

QDRect IntegralMathObject::ComputeIntegralOrigins(Places& places) {
    const QDPoint o = LocalOrigin();
    const QDPoint d = CharacterSize(-1, nullptr);
    QDRectWithBaseline upper = twod::BoxOf(m_upperBound.Get());
    // Trimming 10 rows here and 8 from the lower bound lets both overlap the sign's height. They
    // do not collide with it, because the bounds are later moved right by the sign's width.
    upper.SetBottom(upper.bottom - 10);
    QDRectWithBaseline sign;
    sign.SetRight(11);
    sign.SetBottom(26);
    QDRectWithBaseline lower = twod::BoxOf(m_lowerBound.Get());
    lower.SetBottom(lower.bottom - 8);
    RectArray block;
    block.Add(&upper);
    block.Add(&sign);
    block.Add(&lower);
    block.AlignVertical(o, AlignLeft, true);
    // This puts the baseline where a box d.y high standing on it is centred on the sign. With a
    // lower bound 18 high and d.y 14 it is 10 + 6 = 16 above the block's bottom; the box then
    // spans 16 to 30 and the sign 10 to 36, both with their middle at 23.
    BaselinedCompound blockBox(&block, (HeightOf(m_lowerBound.Get()) - 8) + (26 - d.y) / 2);
    QDRectWithBaseline operand = twod::BoxOf(m_operand.Get());
    QDRectWithBaseline letter;
    letter.SetRight(d.x);
    // The 5 extra rows lie above the letter; Draw adds them back to the origin's y, so the text
    // ends at the cell's bottom.
    letter.SetBottom(d.y + 5);
    QDRectWithBaseline variable = twod::BoxOf(m_variable.Get());
    RectArray row;
    row.Add(&blockBox);
    row.Add(&operand);
    row.Add(&letter);
    row.Add(&variable);
    // Alignment moves the rectangles in place, so the origins below can be read only after it.
    const QDRectWithBaseline line = row.AlignHorizontalBaseline(o);
    m_baseline = line.m_baseline;

    // Everything right of the sign moves over by its width.
    places.lower = twod::Pt(lower.left + 11, lower.top - 8);
    places.upper = twod::Pt(upper.left + 11, upper.top);
    places.symbol = twod::Pt(sign.left, sign.top - 4);
    // The block is as wide as its widest member, but the bounds start 11 further right, so the
    // operand, the d, the variable and the box's right edge need the same 11. Bounds 20 wide at
    // offset 0 end up at 11 to 31, and the operand moves from 20 to 31.
    places.operand = twod::Pt(operand.left + 11, operand.top);
    // The equals place carries the origin of the d here; Set2DObjectOrigin copies it to m_dOrigin.
    places.equals = twod::Pt(letter.left + 11, letter.top);
    places.variable = twod::Pt(variable.left + 11, variable.top);
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    box.SetRight(line.right + 11);
    box.bottom = line.bottom;
    return box;
}

QDRect IntegralMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    m_operand->ComputeBoundingBox(window);
    m_lowerBound->ComputeBoundingBox(window);
    m_upperBound->ComputeBoundingBox(window);
    m_variable->ComputeBoundingBox(window);
    Places places;
    return ComputeIntegralOrigins(places);
}

void IntegralMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places places;
    ComputeIntegralOrigins(places);
    m_lowerBound->SetOrigin(places.lower);
    m_upperBound->SetOrigin(places.upper);
    m_operand->SetOrigin(places.operand);
    m_variable->SetOrigin(places.variable);
    m_symbolOrigin = places.symbol;
    m_dOrigin = places.equals;
}

// ----------------------------------------------------------------- drawing

void IntegralMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    DrawSymbol(window);
    m_operand->Draw(window, 0);
    m_lowerBound->Draw(window, 0);
    m_upperBound->Draw(window, 0);
    m_variable->Draw(window, 0);
    window->DrawText2(KitPoint(m_dOrigin.x, QDSaturate16(m_dOrigin.y + 5)), QDString("d"), nullptr, -1, 0, 0,
                      DrawColour(window));
}

void IntegralMathObject::DrawSymbol(SCWindow* window) {
    const int x = m_symbolOrigin.x;
    const int y = m_symbolOrigin.y;
    const unsigned short c = DrawColour(window);
    Stroke(window, x + 7, y, x + 8, y, c);
    Stroke(window, x + 8, y, x + 10, y + 1, c);
    // The body is four upright pieces, each a pixel left of the one above, which gives the slant.
    // The width must go back to 1 afterwards, or the foot and later drawing with this window would
    // be thick.
    window->lineWidth = 2;
    Stroke(window, x + 6, y + 1, x + 6, y + 8, c);
    Stroke(window, x + 5, y + 9, x + 5, y + 17, c);
    Stroke(window, x + 4, y + 18, x + 4, y + 26, c);
    Stroke(window, x + 3, y + 27, x + 3, y + 34, c);
    window->lineWidth = 1;
    Stroke(window, x, y + 34, x + 1, y + 34, c);
    Stroke(window, x + 1, y + 35, x + 3, y + 35, c);
}

void IntegralMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    PassColorAndTitle(color, title, unitWidth, {&m_operand, &m_lowerBound, &m_upperBound, &m_variable});
}

// ------------------------------------------------------------------ cursor

CursorLocation IntegralMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    if (point.x > m_variable->m_boundingBox.left)
        return m_variable->ClosestCursorLocation(point);
    if (point.x > m_operand->m_boundingBox.left)
        return m_operand->ClosestCursorLocation(point);
    // Left of the operand only height decides, so a point on the sign also goes to a bound. The
    // limit is 10 above the baseline: with bottom 60 and baseline 16, any y under 34 picks the
    // upper bound.
    if (point.y < QDSaturate16(m_boundingBox.bottom - m_baseline - 10))
        return m_upperBound->ClosestCursorLocation(point);
    return m_lowerBound->ClosestCursorLocation(point);
}

int IntegralMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    return EnterSlot(location, direction, WiderBound(), m_variable);
}

int IntegralMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int a[4] = {CursorNotHere, CursorNotHere, CursorNotHere, CursorNotHere};
    // The answers come back in the order operand, lower, upper, variable, and the flags below
    // depend on it. A result of 0 or more means the move is already decided.
    const int settled = AskSlots(location, direction, deep, a);
    if (settled >= 0)
        return settled;
    const bool op = a[0] == CursorAtEdge, low = a[1] == CursorAtEdge, up = a[2] == CursorAtEdge,
               var = a[3] == CursorAtEdge;
    // Taken before location is overwritten, so the new slot is entered at the position nearest to
    // the old cursor.
    const QDPoint here = location.CursorCenter();
    switch (direction) {
    case CursorUp:
        if (op || low) {
            location = m_upperBound->ClosestCursorLocation(here);
            return CursorMoved;
        }
        break;
    case CursorDown:
        if (op || up) {
            location = m_lowerBound->ClosestCursorLocation(here);
            return CursorMoved;
        }
        break;
    case CursorLeft:
        if (var) {
            location = m_operand->ClosestCursorLocation(here);
            return CursorMoved;
        }
        if (op) {
            // Both bounds start at the same left edge, so the wider one ends nearest to the
            // operand.
            location = WiderBound()->ClosestCursorLocation(here);
            return CursorMoved;
        }
        if (low || up) {
            location = CursorLocation(Self(), 0);
            return CursorMoved;
        }
        break;
    case CursorRight:
        if (low || up) {
            location = m_operand->ClosestCursorLocation(here);
            return CursorMoved;
        }
        if (op) {
            location = m_variable->ClosestCursorLocation(here);
            return CursorMoved;
        }
        if (var) {
            location = CursorLocation(Self(), 1);
            return CursorMoved;
        }
        break;
    }
    // A slot's edge was reached with no neighbour in that direction, as with Up from the variable;
    // this differs from the cursor not being in a slot at all.
    return op || low || up || var ? CursorAtEdge : CursorNotHere;
}

// -------------------------------------------------------------------- text

void IntegralMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), "\xEE\x53(");
    m_operand->ConvertToText(stream, selection);
    CursorLocation end(m_operand, m_operand->m_length);
    const bool bounds = m_lowerBound->m_length != 0 || m_upperBound->m_length != 0;
    // The arguments are positional: operand, variable, lower, upper. With a bound present the
    // variable's comma is written even if the variable is empty, giving f,,0,1, so the bounds keep
    // third and fourth place.
    if (bounds || m_variable->m_length != 0) {
        stream.Write(end, ",");
        m_variable->ConvertToText(stream, selection);
        end = CursorLocation(m_variable, m_variable->m_length);
    }
    if (bounds) {
        stream.Write(end, ",");
        m_lowerBound->ConvertToText(stream, selection);
        stream.Write(CursorLocation(m_lowerBound, m_lowerBound->m_length), ",");
        m_upperBound->ConvertToText(stream, selection);
        end = CursorLocation(m_upperBound, m_upperBound->m_length);
    }
    stream.Write(end, ")");
}
