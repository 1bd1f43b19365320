/*
 * Sets a limit as the word lim above a row of variable, arrow and approach point, with the
 * bracketed operand to the right. One function works out the positions from the children's sizes,
 * so the children must be measured first; placing runs it again and stores the origins of lim and
 * the arrow, which drawing needs. Layout and colour go through the bracket wrapper, while cursor,
 * editing, visiting, storage and text use the bare operand. Slot lists follow either reading order
 * or storage order, depending on the call.
 */
#include "mathedit/LimitMathObject.h"

#include "mathedit/BinaryMathObject.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/windows/SCWindow.h"

using twod::AscentOf;
using twod::HeightOf;
using twod::Stroke;
using twod::WidthOf;

namespace {

int limitAtLeast0(int v) { return v > 0 ? v : 0; }

} // namespace

// The wrapper is built on m_operand, not on the parameter, so it frames the very slot that is
// edited. Members are initialized in declaration order, so m_operand has to be declared before it.
LimitMathObject::LimitMathObject(const CLinearMathObject& operand, const CLinearMathObject& variable,
                                 const CLinearMathObject& approachPoint)
    : m_operand(twod::SlotOrEmpty(operand)), m_variable(twod::SlotOrEmpty(variable)), m_approachPoint(twod::SlotOrEmpty(approachPoint)),
      m_parenthesizedOperand(new ParenthesesMathObject(m_operand)) {}

LimitMathObject::~LimitMathObject() = default;

LinearMathObject* LimitMathObject::Clone() {
    return new LimitMathObject(CLinearMathObject(m_operand->Clone()), CLinearMathObject(m_variable->Clone()),
                               CLinearMathObject(m_approachPoint->Clone()));
}

const CLinearMathObject& LimitMathObject::Operand() {
    return ParenthesesMathObject::Around(m_parenthesizedOperand, m_operand);
}

bool LimitMathObject::HasChild(const CLinearMathObject& object) {
    // Compares object identity with the bare slots; the bracket wrapper does not count as a child.
    LinearMathObject* o = object.Get();
    return o == m_operand.Get() || o == m_variable.Get() || o == m_approachPoint.Get();
}

// Gives 1 for a plus sign, -1 for a minus sign and 0 for a two-sided limit. Codes from 0x100 up
// are compared whole, and 0, passed for an empty point, gives 0.
int LimitMathObject::GetLimitType(unsigned short c) {
    if (c < 0x100)
        return c == '+' ? 1 : c == '-' ? -1 : 0;
    if (c == 0xECEA || c == 0xEDFA)
        return 1;
    if (c == 0xEDFB || c == 0xECEB)
        return -1;
    return 0;
}

// ------------------------------------------------------------------ layout

void LimitMathObject::ComputeLocalOrigins(Places& p) {
    const QDPoint d = CharacterSize(-1, nullptr);
    const QDPoint lim = TextSize("lim", -1, nullptr);
    const int av = AscentOf(m_variable.Get());
    const int ap = AscentOf(m_approachPoint.Get());
    const int wv = WidthOf(m_variable.Get());
    // Whichever ascent is smaller is pushed down, so variable and point share a baseline: ascents
    // 10 and 14 give vy 4 and py 0.
    int vx = 0, vy = limitAtLeast0(ap - av);
    // The gap of one and a half characters holds the arrow. With d.x 8 and a variable 6 wide, the
    // variable starts at 4, the shaft that Draw makes runs from 11 to 17, and the point starts at
    // 18.
    int px = d.x * 3 / 2 + wv, py = limitAtLeast0(av - ap);
    // Draw puts the tip d.y / 3 below the arrow's origin, so that term cancels out and the tip
    // lies lim.y / 2 above the row's baseline.
    int ax = wv, ay = av + limitAtLeast0(ap - av) - d.y / 3 - lim.y / 2;
    vx += 4;
    vy -= 6;
    py -= 6;
    ay -= 6;
    // The narrower of the row (variable, arrow, point) and "lim" is centred
    // over the other; the row sits 2 pixels under "lim".
    const int rowWidth = px + WidthOf(m_approachPoint.Get());
    // At most one of lx and shift is nonzero. A row 40 wide over a lim of 24 gives lx 8; a row of
    // 20 gives shift 2.
    int lx = limitAtLeast0((rowWidth - lim.x) / 2), ly = 0;
    const int shift = limitAtLeast0((lim.x - rowWidth) / 2);
    vx += shift, px += shift, ax += shift;
    // Together with the 6 taken off above, the net offset is lim.y - 4.
    vy += lim.y + 2, py += lim.y + 2, ay += lim.y + 2;
    LinearMathObject* operand = Operand().Get();
    const int ao = AscentOf(operand);
    const int q = lim.y - 5;
    // In both cases the operand's baseline meets the bottom of lim. With lim.y 14, q is 9: an
    // ascent of 6 gives oy 8 and a baseline at 14. An ascent of 20 gives oy 5 and a baseline at
    // 25, and lim and the row move down 11, so lim ends at 25 as well.
    const int ox = (rowWidth > lim.x ? rowWidth : lim.x) + 4, oy = limitAtLeast0(q - ao) + 5;
    lx += 4;
    if (ao > q) {
        const int down = ao - q;
        vy += down, py += down, ly += down, ay += down;
    }
    const QDPoint o = LocalOrigin();
    p.operand = twod::Pt(o.x + ox, o.y + oy);
    p.variable = twod::Pt(o.x + vx, o.y + vy);
    p.approach = twod::Pt(o.x + px, o.y + py);
    p.lim = twod::Pt(o.x + lx, o.y + ly);
    p.arrow = twod::Pt(o.x + ax, o.y + ay);
}

QDRect LimitMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    LinearMathObject* operand = Operand().Get();
    operand->ComputeBoundingBox(window);
    m_variable->ComputeBoundingBox(window);
    m_approachPoint->ComputeBoundingBox(window);
    Places p;
    ComputeLocalOrigins(p);
    int bottom = p.operand.y + HeightOf(operand);
    if (p.variable.y + HeightOf(m_variable.Get()) > bottom)
        bottom = p.variable.y + HeightOf(m_variable.Get());
    if (p.approach.y + HeightOf(m_approachPoint.Get()) > bottom)
        bottom = p.approach.y + HeightOf(m_approachPoint.Get());
    // The operand's baseline becomes that of the whole, counted up from the lowest of the three
    // bottoms. With the operand at 5, height 30, baseline 10 and bottom 41, the result is 41 - 25
    // = 16.
    m_baseline = QDSaturate16(bottom - (p.operand.y + HeightOf(operand) - operand->Baseline()));
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    box.SetRight(p.operand.x + WidthOf(operand));
    box.SetBottom(bottom);
    return box;
}

void LimitMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places p;
    ComputeLocalOrigins(p);
    m_variable->SetOrigin(p.variable);
    m_approachPoint->SetOrigin(p.approach);
    Operand()->SetOrigin(p.operand);
    m_limOrigin = p.lim;
    m_arrowOrigin = p.arrow;
}

void LimitMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const unsigned short c = DrawColour(window);
    window->DrawText2(m_limOrigin, QDString("lim"), nullptr, -1, 0, 0, c);
    Operand()->Draw(window, 0);
    m_variable->Draw(window, 0);
    m_approachPoint->Draw(window, 0);
    const QDPoint d = CharacterSize(-1, nullptr);
    const int x = m_arrowOrigin.x;
    const int y = m_arrowOrigin.y;
    const int t = d.y / 3;
    // The tip stops one pixel short of the approach point. Each side of the head is two strokes a
    // pixel apart to match the shaft's width of 2.
    const int tip = x + d.x * 3 / 2 - 1;
    Stroke(window, x + 5, y + t - 1, tip, y + t - 1, c, 2);
    Stroke(window, tip, y + t, tip - t, y, c);
    Stroke(window, tip, y + t - 1, tip - t, y + 2 * t - 1, c);
    Stroke(window, tip, y + t, tip - t + 1, y + 2 * t - 1, c);
    Stroke(window, tip, y + t - 1, tip - t + 1, y, c);
}

void LimitMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    // Called for its effect on m_parenthesizedOperand, whose address goes into the list below; the
    // result is not needed.
    Operand();
    PassColorAndTitle(color, title, unitWidth, {&m_parenthesizedOperand, &m_variable, &m_approachPoint});
}

// ------------------------------------------------------------------ cursor

CursorLocation LimitMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    // The test uses the brackets' left edge, so a point on the opening bracket already lands in
    // the operand.
    if (point.x > Operand()->m_boundingBox.left)
        return m_operand->ClosestCursorLocation(point);
    const int dw = CharacterSize(-1, nullptr).x;
    // Three quarters of a character is half the arrow's gap, so the arrow's right half leads to
    // the point and its left half to the variable.
    if (point.x > m_approachPoint->m_boundingBox.left - dw * 3 / 4)
        return m_approachPoint->ClosestCursorLocation(point);
    return m_variable->ClosestCursorLocation(point);
}

int LimitMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    return EnterSlot(location, direction, m_variable, m_operand);
}

int LimitMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    int a[3] = {CursorNotHere, CursorNotHere, CursorNotHere};
    const int settled =
        MoveIntoOrAmongSlots(location, direction, deep, {&m_operand, &m_variable, &m_approachPoint}, a);
    if (settled >= 0)
        return settled;
    // The chain is in reading order, but the answers are in the order operand, variable, point;
    // each index must stay with its slot.
    return StepAlongChain(location, direction, {{&m_variable, a[1]}, {&m_approachPoint, a[2]}, {&m_operand, a[0]}});
}

int LimitMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    return SelectAcrossSlots(this, a, b, out, {m_variable.Get(), m_approachPoint.Get(), m_operand.Get()});
}

// ----------------------------------------------------------------- editing

CLinearMathObject LimitMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    // A sum, product, integral or limit never goes into the variable.
    if (object.Get() && cursor.m_object.Get() == m_variable.Get()) {
        const int kind = object->Type();
        // The cursor is the caller's, so it really moves to the start of the operand, and
        // InsertInSlots then works there. A null object skips the check.
        if (kind == KindSum || kind == KindProduct || kind == KindIntegral || kind == KindLimit)
            cursor = CursorLocation(m_operand, 0);
    }
    return InsertInSlots(cursor, object, {&m_variable, &m_approachPoint, &m_operand});
}

CLinearMathObject LimitMathObject::InsertText(CursorLocation& cursor, const char* text) {
    return InsertTextInSlots(cursor, text, {&m_variable, &m_approachPoint, &m_operand});
}

CLinearMathObject LimitMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    return DeleteInSlots(selection, cursor, {&m_variable, &m_approachPoint, &m_operand});
}

CLinearMathObject LimitMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                          CursorLocation& cursor, DeleteResult& result) {
    return DeleteTargetInSlots(target, direction, cursor, result, {&m_operand, &m_variable, &m_approachPoint});
}

// ------------------------------------------------- visiting, text, storage

void LimitMathObject::ApplyFunctional(LMOFunctional* functional) {
    // The order sets the numbers that an EnumerateFunctional walk gives out, and the wrapper is
    // left out so that it gets none.
    ApplyToSlots(functional, {&m_operand, &m_variable, &m_approachPoint});
}

void LimitMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    GatherSlotStatistics(statistics, {&m_operand, &m_variable, &m_approachPoint});
}

// This order fixes the stored layout; whatever reads the slots back must use the same one.
void LimitMathObject::WriteData(QDWriteFile& file) { WriteSlots(file, {&m_operand, &m_variable, &m_approachPoint}); }

void LimitMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), " lim(");
    m_operand->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_operand, m_operand->m_length), ",");
    m_variable->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_variable, m_variable->m_length), ",");
    const QDString point = twod::TextOf(m_approachPoint.Get());
    // An empty point has no last character, so 0 stands in and the limit counts as two-sided.
    const unsigned short last = point.IsEmpty() ? 0 : point.GetLastChar();
    const int side = GetLimitType(last);
    m_approachPoint->ConvertToText(stream, selection);
    const CursorLocation end(m_approachPoint, m_approachPoint->m_length);
    if (side != 0) {
        // The trailing sign names the side of a one-sided limit.
        stream.Rewind(QDSingleCharacterString(last).Text());
        // The sign has already gone out with the point, so it is taken back before the side is
        // written as a fourth argument: a point of 0+ gives lim(f,x,0,+1).
        stream.Write(end, side > 0 ? ",+1" : ",-1");
    }
    stream.Write(end, ")");
}
