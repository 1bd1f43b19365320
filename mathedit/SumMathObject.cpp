/*
 * Lays out, draws, edits and writes out sums and products as one box with four slots. Layout takes
 * two passes over the same placing code: the first measures the slots and answers the box, the
 * second moves the slots and stores where the symbol and "=" go, which drawing then reads. Layout
 * and drawing use the operand in its parentheses, while cursor steps, edits, text and storage work
 * on the bare m_operand. Routing to the slots goes through helpers of TwoDMathObject; which slot
 * follows which in each direction is decided here.
 */
#include "mathedit/SumMathObject.h"

#include "mathedit/BinaryMathObject.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::Pt;
using twod::Stroke;
using twod::WidthOf;


// The delegated constructor fills the slots first, so m_operand already holds an object, never
// null, when the parentheses are put around it.
SumMathObject::SumMathObject(const CLinearMathObject& operand, const CLinearMathObject& variable,
                             const CLinearMathObject& lowerBound, const CLinearMathObject& upperBound)
    : SumMathObject(operand, variable, lowerBound, upperBound, NoParentheses{}) {
    m_parenthesizedOperand = CLinearMathObject(new ParenthesesMathObject(m_operand));
}

// SlotOrEmpty turns a null argument into an empty string object. The methods below dereference the
// slots without testing them and depend on this. m_parenthesizedOperand stays unset in this form.
SumMathObject::SumMathObject(const CLinearMathObject& operand, const CLinearMathObject& variable,
                             const CLinearMathObject& lowerBound, const CLinearMathObject& upperBound, NoParentheses)
    : m_operand(twod::SlotOrEmpty(operand)), m_lowerBound(twod::SlotOrEmpty(lowerBound)), m_upperBound(twod::SlotOrEmpty(upperBound)),
      m_variable(twod::SlotOrEmpty(variable)) {}

SumMathObject::~SumMathObject() = default;

// Edits assign new objects to m_operand, so code that needs the drawn form must come through here
// and not read m_parenthesizedOperand directly.
const CLinearMathObject& SumMathObject::Operand() {
    return ParenthesesMathObject::Around(m_parenthesizedOperand, m_operand);
}

QDString SumMathObject::SymbolName() { return QDString("\xEE\x51"); }

QDString ProductMathObject::SymbolName() { return QDString("\xEE\x52"); }

// Copies the bare operand; the public constructor puts new parentheses around the copy.
LinearMathObject* SumMathObject::Clone() {
    return new SumMathObject(CLinearMathObject(m_operand->Clone()), CLinearMathObject(m_variable->Clone()),
                             CLinearMathObject(m_lowerBound->Clone()), CLinearMathObject(m_upperBound->Clone()));
}

// Without this override a copied product would come back as a SumMathObject.
LinearMathObject* ProductMathObject::Clone() {
    return new ProductMathObject(CLinearMathObject(m_operand->Clone()), CLinearMathObject(m_variable->Clone()),
                                 CLinearMathObject(m_lowerBound->Clone()), CLinearMathObject(m_upperBound->Clone()));
}

// Compares object identity, one level deep. The parentheses wrapper is not among the four, so it
// does not count as a child.
bool SumMathObject::HasChild(const CLinearMathObject& object) {
    LinearMathObject* o = object.Get();
    return o == m_operand.Get() || o == m_lowerBound.Get() || o == m_upperBound.Get() || o == m_variable.Get();
}

// ------------------------------------------------------------------ layout

QDRect SumMathObject::ComputeLocalOrigins(Places& places) {
    // The slots must be measured before this runs, since their sizes and baselines are read from
    // their boxes. Everything starts from this object's own corner, which lets measuring and
    // placing share the code.
    const QDPoint o = LocalOrigin();
    const QDPoint equalsSize = CharacterSize('=', nullptr);
    QDRectWithBaseline equals;
    equals.SetRight(equalsSize.x);
    equals.SetBottom(equalsSize.y);
    // Baselines count upward from the bottom edge, so "=" has 5 units below its baseline.
    equals.m_baseline = 5;
    QDRectWithBaseline variable = twod::BoxOf(m_variable.Get());
    QDRectWithBaseline lower = twod::BoxOf(m_lowerBound.Get());
    RectArray row;
    row.Add(&variable);
    row.Add(&equals);
    row.Add(&lower);
    row.AlignHorizontalBaseline(o);
    // The row enters the stack as one box, so centring moves the variable, "=" and the lower bound
    // together. Their places are therefore read only after AlignVertical.
    CompoundRectangle rowBox(&row);
    QDRectWithBaseline upper = twod::BoxOf(m_upperBound.Get());
    QDRectWithBaseline symbol;
    symbol.SetRight(13);
    symbol.SetBottom(20);
    RectArray stack;
    stack.Add(&upper);
    stack.Add(&symbol);
    stack.Add(&rowBox);
    const QDRect v = stack.AlignVertical(o, AlignCentre, true);

    places.lower = Pt(lower.left, lower.top - 8);
    places.upper = twod::TopLeft(upper);
    places.symbol = Pt(symbol.left, symbol.top - 5);
    places.equals = Pt(equals.left, equals.top - 13);
    places.variable = Pt(variable.left, variable.top - 8);
    // Only a starting height; the comparison below corrects y.
    places.operand = Pt(v.right + 1 - 3, v.top - 5);

    // An operand reaching higher than the upper bound pushes the symbol
    // and its bounds down; otherwise the operand comes down to them.
    LinearMathObject* operand = Operand().Get();
    // a is the operand's height above its baseline, b the upper bound's height plus the symbol's
    // 20. Either branch leaves the operand's baseline at b - 5 in the frame of the other places.
    // With b = 32 and v.top = 0, a = 40 puts the operand at 0 and the rest 13 lower: 40 - 13 = 27.
    // With a = 20 the operand goes to 7, and 7 + 20 = 27 again.
    const int a = HeightOf(operand) - operand->Baseline();
    const int b = HeightOf(m_upperBound.Get()) + 20;
    if (a > b) {
        places.operand.SetY(places.operand.y + 5);
        const int down = a - b + 5;
        for (QDPoint* p : {&places.lower, &places.upper, &places.symbol, &places.equals, &places.variable})
            p->SetY(p->y + down);
    } else {
        places.operand.SetY(places.operand.y + b - a);
    }

    // The operand, the lower bound or the variable may reach lowest, so the box ends at the
    // greatest of the three.
    int bottom = places.operand.y + HeightOf(operand);
    if (places.lower.y + HeightOf(m_lowerBound.Get()) > bottom)
        bottom = places.lower.y + HeightOf(m_lowerBound.Get());
    if (places.variable.y + HeightOf(m_variable.Get()) > bottom)
        bottom = places.variable.y + HeightOf(m_variable.Get());
    SetBaselineFromOperand(bottom, places.operand);
    QDRect box;
    // Taken from the full box and not from o, which already lies 1 to the right of it.
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    box.SetRight(places.operand.x + WidthOf(operand));
    box.SetBottom(bottom);
    return box;
}

// Measures from the bottom of the box up to the operand's baseline, so the whole object lines up
// with its neighbours on the operand's line. With bottom 45 and an operand at y 7, height 30,
// baseline 10, this gives 45 - (7 + 20) = 18.
void SumMathObject::SetBaselineFromOperand(int bottom, const QDPoint& operandAt) {
    LinearMathObject* operand = Operand().Get();
    m_baseline = QDSaturate16(bottom - (operandAt.y + HeightOf(operand) - operand->Baseline()));
}

// All four slots are measured before the layout reads their boxes. The places are dropped here;
// the box and m_baseline are what this pass yields.
QDRect SumMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    Operand()->ComputeBoundingBox(window);
    m_lowerBound->ComputeBoundingBox(window);
    m_upperBound->ComputeBoundingBox(window);
    m_variable->ComputeBoundingBox(window);
    Places places;
    return ComputeLocalOrigins(places);
}

// The argument can be ignored because SetOrigin has moved the own box before this call, and the
// layout starts from that box. It reuses the slot sizes of the last measuring pass.
void SumMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places places;
    ComputeLocalOrigins(places);
    m_lowerBound->SetOrigin(places.lower);
    m_upperBound->SetOrigin(places.upper);
    Operand()->SetOrigin(places.operand);
    m_variable->SetOrigin(places.variable);
    m_symbolOrigin = places.symbol;
    m_equalsOrigin = places.equals;
}

// ----------------------------------------------------------------- drawing

void SumMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    // The symbol and "=" are drawn at the origins stored by Set2DObjectOrigin, so layout has to
    // come before drawing.
    DrawSymbol(window);
    Operand()->Draw(window, 0);
    m_lowerBound->Draw(window, 0);
    m_upperBound->Draw(window, 0);
    m_variable->Draw(window, 0);
    window->DrawText2(m_equalsOrigin, QDString("="), nullptr, -1, 0, 0, DrawColour(window));
}

void SumMathObject::DrawSymbol(SCWindow* window) {
    const int x = m_symbolOrigin.x;
    const int y = m_symbolOrigin.y;
    const unsigned short c = DrawColour(window);
    // Stroke without a width argument uses the window's current width. It is set to 1 here, to 2
    // for the bottom bar, and back to 1 so that later strokes are not thick.
    window->lineWidth = 1;
    Stroke(window, x + 13, y + 3, x + 13, y + 1, c);
    window->PutPixel(QDSaturate16(x + 12), QDSaturate16(y + 2), c);
    Stroke(window, x + 13, y + 1, x, y + 1, c);
    Stroke(window, x, y + 1, x + 9, y + 10, c);
    Stroke(window, x + 9, y + 10, x, y + 19, c);
    Stroke(window, x, y + 2, x + 8, y + 10, c);
    Stroke(window, x + 8, y + 10, x, y + 18, c);
    window->lineWidth = 2;
    Stroke(window, x, y + 19, x + 13, y + 18, c);
    window->lineWidth = 1;
    Stroke(window, x + 13, y + 18, x + 13, y + 16, c);
    window->PutPixel(QDSaturate16(x + 12), QDSaturate16(y + 17), c);
}

void ProductMathObject::DrawSymbol(SCWindow* window) {
    const int x = m_symbolOrigin.x;
    const int y = m_symbolOrigin.y;
    const unsigned short c = DrawColour(window);
    // Only the two legs pass a width, and that form of Stroke restores the former one afterwards.
    // The horizontal strokes use the width the window already has.
    Stroke(window, x, y + 1, x + 14, y + 1, c);
    Stroke(window, x + 2, y + 1, x + 2, y + 19, c, 2);
    Stroke(window, x + 11, y + 1, x + 11, y + 19, c, 2);
    Stroke(window, x, y + 19, x + 4, y + 19, c);
    Stroke(window, x + 10, y + 19, x + 14, y + 19, c);
}

void SumMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    // Called for its side effect: the wrapper is brought up to date with m_operand before it
    // receives the colour and title.
    Operand();
    PassColorAndTitle(color, title, unitWidth, {&m_parenthesizedOperand, &m_lowerBound, &m_upperBound, &m_variable});
}

// ------------------------------------------------------------------ cursor

CursorLocation SumMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    if (point.x > Operand()->m_boundingBox.left)
        return m_operand->ClosestCursorLocation(point);
    // The line between the upper bound and the row below lies 10 above the baseline. With bottom
    // 60 and baseline 20, points with y below 30 go to the upper bound.
    const int limit = m_boundingBox.bottom - m_baseline - 10;
    if (point.y < QDSaturate16(limit))
        return m_upperBound->ClosestCursorLocation(point);
    // Splits in the middle of the gap that holds "=": with the variable ending at 20 and the lower
    // bound starting at 30, x = 24 goes to the variable and x = 25 to the lower bound.
    if (point.x < (m_variable->m_boundingBox.right + m_lowerBound->m_boundingBox.left) / 2)
        return m_variable->ClosestCursorLocation(point);
    return m_lowerBound->ClosestCursorLocation(point);
}

// From the left the cursor enters the variable, from the right the operand, matching the order
// that MoveCursorLocation follows inside.
int SumMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    return EnterSlot(location, direction, m_variable, m_operand);
}

int SumMathObject::AskSlots(CursorLocation& location, CursorDirection direction, bool deep, int answers[4]) {
    return MoveIntoOrAmongSlots(location, direction, deep, {&m_operand, &m_lowerBound, &m_upperBound, &m_variable},
                                answers);
}

int SumMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int a[4] = {CursorNotHere, CursorNotHere, CursorNotHere, CursorNotHere};
    // A negative answer means the slots were asked and none moved the cursor. The answers then
    // tell which slot has it at its edge, and the step between slots is chosen below.
    const int settled = AskSlots(location, direction, deep, a);
    if (settled >= 0)
        return settled;
    const bool op = a[0] == CursorAtEdge, low = a[1] == CursorAtEdge, up = a[2] == CursorAtEdge,
               var = a[3] == CursorAtEdge;
    // Read before location is overwritten, so a vertical move can land near the old position.
    const QDPoint here = location.CursorCenter();
    switch (direction) {
    case CursorUp:
        if (low || var) {
            location = m_upperBound->ClosestCursorLocation(here);
            return CursorMoved;
        }
        break;
    case CursorDown:
        if (up) {
            const bool toVariable =
                here.x < (m_variable->m_boundingBox.right + m_lowerBound->m_boundingBox.left) / 2;
            location = (toVariable ? m_variable : m_lowerBound)->ClosestCursorLocation(here);
            return CursorMoved;
        }
        break;
    case CursorLeft:
        if (op) {
            location = CursorLocation(m_lowerBound, m_lowerBound->m_length);
            return CursorMoved;
        }
        if (low) {
            location = CursorLocation(m_variable, m_variable->m_length);
            return CursorMoved;
        }
        // The upper bound is outside the chain variable, lower bound, operand: left from it leaves
        // the object, right from it goes to the operand.
        if (var || up) {
            location = CursorLocation(Self(), 0);
            return CursorMoved;
        }
        break;
    case CursorRight:
        if (up || low) {
            location = m_operand->ClosestCursorLocation(here);
            return CursorMoved;
        }
        if (var) {
            location = CursorLocation(m_lowerBound, 0);
            return CursorMoved;
        }
        if (op) {
            location = CursorLocation(Self(), 1);
            return CursorMoved;
        }
        break;
    }
    // Moves with no target here, such as up or down from the operand, answer CursorAtEdge, which
    // leaves the step to the caller.
    return op || low || up || var ? CursorAtEdge : CursorNotHere;
}

int SumMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    return SelectAcrossSlots(this, a, b, out,
                             {m_lowerBound.Get(), m_upperBound.Get(), m_operand.Get(), m_variable.Get()});
}

// ----------------------------------------------------------------- editing

void SumMathObject::RedirectNestedStructure(CursorLocation& cursor, const CLinearMathObject& object) {
    if (!object.Get())
        return;
    const int kind = object->Type();
    LinearMathObject* at = cursor.m_object.Get();
    const bool inVariable = at == m_variable.Get();
    const bool inBound = at == m_lowerBound.Get() || at == m_upperBound.Get();
    const bool bigOperator = kind == KindSum || kind == KindProduct || kind == KindIntegral;
    // A product inserted with the cursor in the upper bound goes to the start of the operand
    // instead. A limit is turned away from the variable only and may stay in a bound.
    if ((bigOperator && (inVariable || inBound)) || (kind == KindLimit && inVariable))
        cursor = CursorLocation(m_operand, 0);
}

CLinearMathObject SumMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    // A cursor on the object's own level inserts beside it, so there is no slot to redirect from.
    if (!IsHere(cursor))
        RedirectNestedStructure(cursor, object);
    return InsertInSlots(cursor, object, {&m_lowerBound, &m_upperBound, &m_operand, &m_variable});
}

CLinearMathObject SumMathObject::InsertText(CursorLocation& cursor, const char* text) {
    return InsertTextInSlots(cursor, text, {&m_lowerBound, &m_upperBound, &m_operand, &m_variable});
}

CLinearMathObject SumMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    return DeleteInSlots(selection, cursor, {&m_lowerBound, &m_upperBound, &m_operand, &m_variable});
}

CLinearMathObject SumMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                        CursorLocation& cursor, DeleteResult& result) {
    return DeleteTargetInSlots(target, direction, cursor, result,
                               {&m_operand, &m_lowerBound, &m_upperBound, &m_variable});
}

// ------------------------------------------------- visiting, text, storage

void SumMathObject::ApplyFunctional(LMOFunctional* functional) {
    ApplyToSlots(functional, {&m_operand, &m_variable, &m_lowerBound, &m_upperBound});
}

void SumMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    GatherSlotStatistics(statistics, {&m_operand, &m_lowerBound, &m_upperBound, &m_variable});
}

// The slot order is part of the stored form and differs from the order in the text, where the
// variable comes second. Reordering it would change what is written.
void SumMathObject::WriteData(QDWriteFile& file) {
    WriteSlots(file, {&m_operand, &m_lowerBound, &m_upperBound, &m_variable});
}

void SumMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    // Writes the symbol, then "(operand,variable,lower,upper)"; slots holding k+1, k, 1 and 9 give
    // "(k+1,k,1,9)". The bare operand is used, so the drawn parentheses do not appear in the text.
    QDString opening = SymbolName();
    opening += "(";
    stream.Write(CursorLocation(Self(), 0), opening.Text());
    m_operand->ConvertToText(stream, selection);
    // Each separator carries the cursor location at the end of the slot just written, which ties
    // it to a place in the formula.
    stream.Write(CursorLocation(m_operand, m_operand->m_length), ",");
    m_variable->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_variable, m_variable->m_length), ",");
    m_lowerBound->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_lowerBound, m_lowerBound->m_length), ",");
    m_upperBound->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_upperBound, m_upperBound->m_length), ")");
}
