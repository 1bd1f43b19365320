/*
 * Sets the delta letter, the raised order and the argument on one line and converts them to a
 * delta call. Layout and drawing work on the parenthesised wrappers, while cursor, text and
 * cloning work on the bare slots inside them. The wrappers are reached through Operand() and
 * Derivative(), and both must be measured before ComputeLocalOrigins reads their boxes.
 */
#include "mathedit/DeltaDerivMathObject.h"

#include "mathedit/HeavisideMathObject.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

// The base class is initialised first, so the wrappers can be built around the slots it already
// holds.
DeltaDerivMathObject::DeltaDerivMathObject(const CLinearMathObject& argument, const CLinearMathObject& order)
    : BinaryMathObject(argument, order), m_parenthesizedOperand(new ParenthesesMathObject(m_first)),
      m_parenthesizedOrder(new ParenthesesMathObject(m_second)) {}

DeltaDerivMathObject::~DeltaDerivMathObject() = default;

LinearMathObject* DeltaDerivMathObject::Clone() {
    // Only the slots are cloned; the constructor builds new parentheses around them.
    return new DeltaDerivMathObject(CLinearMathObject(m_first->Clone()), CLinearMathObject(m_second->Clone()));
}

const CLinearMathObject& DeltaDerivMathObject::Operand() {
    // The current slot is passed along on each call because an edit may have put another object in
    // m_first. Use this method rather than the member, which may still surround the earlier one.
    return ParenthesesMathObject::Around(m_parenthesizedOperand, m_first);
}

const CLinearMathObject& DeltaDerivMathObject::Derivative() {
    return ParenthesesMathObject::Around(m_parenthesizedOrder, m_second);
}

// ------------------------------------------------------------------ layout

QDRect DeltaDerivMathObject::ComputeLocalOrigins(QDPoint& argumentOrigin, QDPoint& orderOrigin) {
    const QDPoint origin(m_boundingBox.left, m_boundingBox.top);
    QDRectWithBaseline letter = twod::BoxAt0(kSpecialLetterWidth, kSpecialLetterHeight, 0);
    // The order's bottom stands 5 pixels above the common baseline.
    QDRectWithBaseline order = twod::BoxOf(Derivative().Get());
    // An order 12 pixels high thus reaches from 5 to 17 pixels above the baseline.
    order.m_baseline = -5;
    QDRectWithBaseline argument = twod::BoxOf(Operand().Get());
    RectArray line;
    line.Add(&letter);
    line.Add(&order);
    line.Add(&argument);
    const QDRectWithBaseline box = line.AlignHorizontalBaseline(origin);
    // The alignment has moved the boxes by now, so the places can be read back from them.
    m_glyphOrigin = twod::TopLeft(letter);
    orderOrigin = twod::TopLeft(order);
    argumentOrigin = twod::TopLeft(argument);
    // The distance from the letter's bottom up from the bottom of the box: 4 if the argument
    // reaches 4 pixels below the letter.
    m_baseline = QDSaturate16(box.bottom - (m_glyphOrigin.y + kSpecialLetterHeight));
    return box;
}

QDRect DeltaDerivMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    Operand()->ComputeBoundingBox(window);
    Derivative()->ComputeBoundingBox(window);
    QDPoint argument, order;
    return ComputeLocalOrigins(argument, order);
}

void DeltaDerivMathObject::Set2DObjectOrigin(const QDPoint&) {
    QDPoint argument, order;
    ComputeLocalOrigins(argument, order);
    Operand()->SetOrigin(argument);
    Derivative()->SetOrigin(order);
}

void DeltaDerivMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    DeltaDraw(window, m_glyphOrigin.x + 1, m_glyphOrigin.y);
    Operand()->Draw(window, 0);
    Derivative()->Draw(window, 0);
}

// ------------------------------------------------------------------ cursor

CursorLocation DeltaDerivMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    const QDCompactRect& order = m_second->m_boundingBox;
    // The borders lie halfway between neighbours. With the object's left at 10 and the order's at
    // 30, an x below 20 gives the location in front of the order, at index 0 of this object.
    if (point.x < (m_boundingBox.left + order.left) / 2)
        return CursorLocation(Self(), 0);
    if (point.x < (order.right + Operand()->m_boundingBox.left) / 2)
        return m_second->ClosestCursorLocation(point);
    return m_first->ClosestCursorLocation(point);
}

int DeltaDerivMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    // The order is named first because it stands to the left of the argument, although it is the
    // second slot.
    return EnterSlot(location, direction, m_second, m_first);
}

int DeltaDerivMathObject::Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int first,
                                                     int second) {
    // The answers come by slot number and are paired here in screen order.
    return StepAlongChain(location, direction, {{&m_second, second}, {&m_first, first}});
}

// -------------------------------------------------------------------- text

void DeltaDerivMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), " delta(");
    m_first->ConvertToText(stream, selection);
    if (m_second->m_length != 0) {
        stream.Write(CursorLocation(m_first, m_first->m_length), ",");
        m_second->ConvertToText(stream, selection);
    }
    // Tied to the end of the order even when that is empty and no comma was written.
    stream.Write(CursorLocation(m_second, m_second->m_length), ")");
}
