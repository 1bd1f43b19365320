/*
 * Lays out, draws, edits and writes a derivative whose order shows twice but lives in one object,
 * held by two handles. Layout runs from the bounding box through ComputeLocalOrigins, which
 * measuring, placing and drawing all call, so the children must be measured before it runs. Cursor
 * moves and edits go to shared slot helpers, which get the addresses of the handles and so can
 * replace a child. After an edit the second order handle is set again, and the parentheses are
 * fetched through Operand so that they match the current expression.
 */
#include "mathedit/NthDerivativeMathObject.h"

#include "mathedit/BinaryMathObject.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::Pt;

// The other methods dereference the slots without a null check, so the three arguments pass
// through SlotOrEmpty first. The copy handle and the parentheses are built from members, not from
// the parameters. This relies on the class declaring m_order before m_orderCopy and m_expression
// before m_parenthesized, since members are initialised in declaration order.
NthDerivativeMathObject::NthDerivativeMathObject(const CLinearMathObject& expression,
                                                 const CLinearMathObject& variable, const CLinearMathObject& order)
    : m_expression(twod::SlotOrEmpty(expression)), m_variable(twod::SlotOrEmpty(variable)),
      m_order(twod::SlotOrEmpty(order)), m_orderCopy(m_order),
      m_parenthesized(new ParenthesesMathObject(m_expression)) {}

NthDerivativeMathObject::~NthDerivativeMathObject() = default;

// Clones the three real children. The constructor makes the second order handle and the
// parentheses anew, so the clone shares neither with this object. Baseline and layout places are
// not carried over; the clone has to be measured first.
LinearMathObject* NthDerivativeMathObject::Clone() {
    return new NthDerivativeMathObject(CLinearMathObject(m_expression->Clone()), CLinearMathObject(m_variable->Clone()),
                                       CLinearMathObject(m_order->Clone()));
}

// Passes the current expression on every call, because an edit may have put another object into
// m_expression. Code that needs the parentheses should come through here rather than read
// m_parenthesized.
const CLinearMathObject& NthDerivativeMathObject::Operand() {
    return ParenthesesMathObject::Around(m_parenthesized, m_expression);
}

// Compares by identity with the direct children. The parentheses are a display wrapper and do not
// count as a child.
bool NthDerivativeMathObject::HasChild(const CLinearMathObject& object) {
    LinearMathObject* o = object.Get();
    return o == m_expression.Get() || o == m_variable.Get() || o == m_order.Get();
}

// ------------------------------------------------------------------ layout

QDRect NthDerivativeMathObject::ComputeLocalOrigins(Places& places) {
    // The size of the letter d sets the scale of the whole fraction. The boxes below are handed to
    // RectArray by address, and their positions are read back from them after aligning.
    const QDPoint d = CharacterSize(-1, nullptr);
    const QDPoint origin(m_boundingBox.left, m_boundingBox.top);
    // Denominator: d, the variable and the order raised as an exponent.
    QDRectWithBaseline denominatorD = twod::BoxAt0(d.x, d.y + 5, 5);
    QDRectWithBaseline variable = twod::BoxOf(m_variable.Get());
    QDRectWithBaseline denominatorOrder = twod::BoxOf(m_order.Get());
    // The negative baseline raises the order against its neighbours as an exponent. The matching
    // offset is the 4 added to the y of both letters and the variable at the end.
    denominatorOrder.m_baseline = -4;
    RectArray lower;
    lower.Add(&denominatorD);
    lower.Add(&variable);
    lower.Add(&denominatorOrder);
    QDRectWithBaseline denominator = lower.AlignHorizontalBaseline(origin);
    // Takes back the 5 pixels by which the box of the letter was made taller than the letter, so
    // that they do not count in the denominator's height. The numerator is trimmed alike.
    denominator.bottom = QDSaturate16(denominator.bottom - 5);
    // Numerator: d and the order.
    QDRectWithBaseline numeratorD = twod::BoxAt0(d.x, d.y + 5, 0);
    QDRectWithBaseline numeratorOrder = twod::BoxOf(m_order.Get());
    numeratorOrder.m_baseline = -4;
    RectArray upper;
    upper.Add(&numeratorD);
    upper.Add(&numeratorOrder);
    QDRectWithBaseline numerator = upper.AlignHorizontalBaseline(origin);
    numerator.bottom = QDSaturate16(numerator.bottom - 5);
    const int numeratorHeight = numerator.bottom - numerator.top;
    const int denominatorHeight = denominator.bottom - denominator.top;
    // The denominator's parts keep these places; only the numerator follows
    // the centring over the bar.
    const int denominatorDX = denominatorD.left;
    const int variableX = variable.left;
    const int denominatorOrderX = denominatorOrder.left;
    // The bar is 4 pixels wider than the denominator: a denominator 30 wide gives a box of 34.
    QDRectWithBaseline bar = twod::BoxAt0(denominator.right - denominator.left + 4, 1, 0);
    QDRectWithBaseline numeratorBlock;
    numeratorBlock.SetInts(numerator.left, numerator.top, numerator.right, numerator.bottom);
    QDRectWithBaseline denominatorBlock;
    denominatorBlock.SetInts(denominator.left, denominator.top, denominator.right, denominator.bottom);
    RectArray stack;
    stack.Add(&numeratorBlock);
    stack.Add(&bar);
    stack.Add(&denominatorBlock);
    const QDRect stacked = stack.AlignVertical(origin, AlignCentre, true);
    QDRectWithBaseline fraction;
    fraction.SetInts(stacked.left, stacked.top, stacked.right, stacked.bottom);
    // Puts the fraction's baseline half a letter below the bar, counted up from the bottom. With a
    // denominator 20 high and a letter 8 high it is 20 - 4 = 16.
    fraction.m_baseline = QDSaturate16(denominatorHeight - d.y / 2);
    QDRectWithBaseline expression = twod::BoxOf(Operand().Get());
    RectArray line;
    line.Add(&fraction);
    line.Add(&expression);
    const QDRectWithBaseline box = line.AlignHorizontalBaseline(origin);
    m_baseline = box.m_baseline;
    const int t = fraction.top;
    // Aligning the line may have moved the fraction after it was stacked, so the numerator takes
    // over that shift. If the block stood at 12 and the fraction moved from 10 to 13, the
    // numerator starts at 15.
    const int numeratorLeft = numeratorBlock.left + (fraction.left - stacked.left);
    places.numeratorOrder = Pt(numeratorLeft + d.x, t);
    places.numeratorD = Pt(numeratorLeft, t + 4);
    places.denominatorOrder = Pt(denominatorOrderX, t + numeratorHeight);
    places.denominatorD = Pt(denominatorDX, t + numeratorHeight + 4);
    places.variable = Pt(variableX, t + numeratorHeight + 4);
    places.expression = twod::TopLeft(expression);
    return box;
}

// The children come first, since ComputeLocalOrigins reads their boxes. The places are thrown away
// here and worked out again once the origin is known.
QDRect NthDerivativeMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    Operand()->ComputeBoundingBox(window);
    m_order->ComputeBoundingBox(window);
    m_orderCopy->ComputeBoundingBox(window);
    m_variable->ComputeBoundingBox(window);
    Places places;
    return ComputeLocalOrigins(places);
}

// The parameter is unused: the places are derived from the corner of m_boundingBox, which must
// already be at its new position.
void NthDerivativeMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places places;
    ComputeLocalOrigins(places);
    // The copy is placed before the order on purpose. Both handles normally name the same object,
    // so the later call wins and the order comes to rest in the numerator, where hit testing
    // expects it.
    m_orderCopy->SetOrigin(places.denominatorOrder);
    m_order->SetOrigin(places.numeratorOrder);
    m_variable->SetOrigin(places.variable);
    Operand()->SetOrigin(places.expression);
    m_denominatorOrder = places.denominatorOrder;
}

void NthDerivativeMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    Places places;
    ComputeLocalOrigins(places);
    Operand()->Draw(window, 0);
    // The one order object is drawn at both of its places.
    m_order->Draw(window, 0);
    // Moves the shared object to the denominator for its second drawing. The move back below must
    // stay, or later clicks would be compared with the wrong box.
    m_order->SetOrigin(places.denominatorOrder);
    m_orderCopy = m_order;
    m_order->Draw(window, 0);
    m_order->SetOrigin(places.numeratorOrder);
    m_variable->Draw(window, 0);
    const unsigned short colour = DrawColour(window);
    const QDString letter("d");
    window->DrawText2(KitPoint(places.numeratorD.x, QDSaturate16(places.numeratorD.y + 5)), letter, nullptr, -1, 0,
                      0, colour);
    window->DrawText2(KitPoint(places.denominatorD.x, QDSaturate16(places.denominatorD.y + 5)), letter, nullptr, -1,
                      0, 0, colour);
    // The bar goes below whichever reaches lower, the letter or the order. A letter ending at 19
    // and an order from 6 with height 15 put it at 21.
    int y = places.numeratorD.y + CharacterSize('d', nullptr).y;
    const int orderBottom = places.numeratorOrder.y + HeightOf(m_order.Get());
    if (orderBottom > y)
        y = orderBottom;
    twod::Stroke(window, m_boundingBox.left + 2, y, Operand()->m_boundingBox.left - 2, y, colour);
}

void NthDerivativeMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    // Called for its effect: it brings m_parenthesized up to date before its address is passed on.
    // The expression is not in the list itself, its parentheses are.
    Operand();
    PassColorAndTitle(color, title, unitWidth, {&m_parenthesized, &m_order, &m_variable});
}

// ------------------------------------------------------------------ cursor

CursorLocation NthDerivativeMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    const QDCompactRect& order = m_order->m_boundingBox;
    // Tests run from right to left, and the first match wins. The limit is the expression's own
    // left edge, so a point on the opening parenthesis falls through to the tests for the
    // fraction.
    if (point.x > m_expression->m_boundingBox.left)
        return m_expression->ClosestCursorLocation(point);
    if (point.x > order.left && point.y <= order.bottom)
        return m_order->ClosestCursorLocation(point);
    if (point.x > m_variable->m_boundingBox.right && point.y > order.bottom) {
        // The denominator's exponent stands for the same order: hit it there.
        QDPoint moved = point;
        // Shifts the point by the distance between the two places of the order. With the
        // numerator's order at 26 and the exponent at 40, a click at x 43 is looked up at 29.
        moved.SetX(point.x + (order.left - m_denominatorOrder.x));
        return m_order->ClosestCursorLocation(moved);
    }
    return m_variable->ClosestCursorLocation(point);
}

// Variable and expression are the outermost stops of the horizontal path: MoveCursorLocation
// leaves the object leftwards from the variable and rightwards from the expression.
int NthDerivativeMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    return EnterSlot(location, direction, m_variable, m_expression);
}

int NthDerivativeMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    // The indices must follow the order of the slot list passed below, because the answers are
    // stored by position in that list.
    enum { E, V, O, C };
    int a[4] = {CursorNotHere, CursorNotHere, CursorNotHere, CursorNotHere};
    const int settled =
        MoveIntoOrAmongSlots(location, direction, deep, {&m_expression, &m_variable, &m_order, &m_orderCopy}, a);
    if (settled >= 0)
        return settled;
    // True when the cursor was found at an edge through the second handle alone. Left and right
    // then treat it as the order; up and down do not look at it.
    const bool copyOnly = a[C] == CursorAtEdge && a[E] != CursorAtEdge && a[V] != CursorAtEdge && a[O] != CursorAtEdge;
    const bool anyEdge = a[E] == CursorAtEdge || a[V] == CursorAtEdge || a[O] == CursorAtEdge;
    switch (direction) {
    case CursorUp:
    case CursorDown: {
        // Up leads from the variable to the end of the order, down from the order to the end of
        // the variable. From another slot's edge the move is left to the caller as CursorAtEdge.
        const int from = direction == CursorUp ? V : O;
        if (a[from] == CursorAtEdge) {
            const CLinearMathObject& to = direction == CursorUp ? m_order : m_variable;
            location = CursorLocation(to, to->m_length);
            return CursorMoved;
        }
        return anyEdge ? CursorAtEdge : CursorNotHere;
    }
    // The horizontal path is: before the object, variable, order, expression, after the object.
    // Going left enters a slot at its end, going right at its start.
    case CursorLeft:
        if (a[E] == CursorAtEdge)
            location = CursorLocation(m_order, m_order->m_length);
        else if (a[O] == CursorAtEdge || copyOnly)
            location = CursorLocation(m_variable, m_variable->m_length);
        else if (a[V] == CursorAtEdge)
            location = CursorLocation(Self(), 0);
        else
            return CursorNotHere;
        return CursorMoved;
    case CursorRight:
        if (a[V] == CursorAtEdge)
            location = CursorLocation(m_order, 0);
        else if (a[O] == CursorAtEdge || copyOnly)
            location = CursorLocation(m_expression, 0);
        else if (a[E] == CursorAtEdge)
            location = CursorLocation(Self(), 1);
        else
            return CursorNotHere;
        return CursorMoved;
    }
    return CursorNotHere;
}

int NthDerivativeMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    // The slots are listed in the order in which the cursor passes them, not in the order of
    // storage.
    return SelectAcrossSlots(this, a, b, out,
                             {m_variable.Get(), m_order.Get(), m_orderCopy.Get(), m_expression.Get()});
}

// ----------------------------------------------------------------- editing

CLinearMathObject NthDerivativeMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    LinearMathObject* at = cursor.m_object.Get();
    // Changes the caller's cursor too, as it is a reference. Text stays where it was typed, and so
    // does an insertion with a null object.
    if (object.Get() && object->Type() != KindText && (at == m_variable.Get() || at == m_order.Get()))
        cursor = CursorLocation(m_expression, 0);
    CLinearMathObject result = InsertInSlots(cursor, object, {&m_variable, &m_order, &m_expression});
    // The helper may have put a new object into m_order; without this the copy would keep holding
    // the old one.
    SyncOrderCopy();
    return result;
}

CLinearMathObject NthDerivativeMathObject::InsertText(CursorLocation& cursor, const char* text) {
    CLinearMathObject result = InsertTextInSlots(cursor, text, {&m_variable, &m_order, &m_expression});
    SyncOrderCopy();
    return result;
}

CLinearMathObject NthDerivativeMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    CLinearMathObject result = DeleteInSlots(selection, cursor, {&m_variable, &m_order, &m_expression});
    SyncOrderCopy();
    return result;
}

CLinearMathObject NthDerivativeMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                                  CursorLocation& cursor, DeleteResult& result) {
    // The target may have been reached through either order handle, so both are offered.
    // Afterwards m_order decides what the copy holds.
    CLinearMathObject answer =
        DeleteTargetInSlots(target, direction, cursor, result, {&m_expression, &m_variable, &m_order, &m_orderCopy});
    SyncOrderCopy();
    return answer;
}

// ------------------------------------------------- visiting, text, storage

void NthDerivativeMathObject::ApplyFunctional(LMOFunctional* functional) {
    ApplyToSlots(functional, {&m_expression, &m_variable, &m_order, &m_orderCopy});
}

void NthDerivativeMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    GatherSlotStatistics(statistics, {&m_expression, &m_variable, &m_order, &m_orderCopy});
}

void NthDerivativeMathObject::WriteData(QDWriteFile& file) {
    // Writes the slots in the order of the constructor's parameters. The copy is left out because
    // the constructor derives it from the order.
    WriteSlots(file, {&m_expression, &m_variable, &m_order});
}

void NthDerivativeMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), "diff(");
    m_expression->ConvertToText(stream, selection);
    // Each separator is tied to the end of the slot before it, so a position in the text can be
    // traced back to a cursor location.
    stream.Write(CursorLocation(m_expression, m_expression->m_length), ",");
    m_variable->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_variable, m_variable->m_length), ",");
    // The substitute 1 belongs to no slot, so it is tied to the object itself.
    if (m_order->m_length == 0)
        stream.Write(CursorLocation(Self(), 0), "1");
    else
        m_order->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_order, m_order->m_length), ")");
}
