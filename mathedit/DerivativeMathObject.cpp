/*
 * Lays out, draws and converts two objects that put their first slot in parentheses: a derivative
 * written as a fraction before its operand, and a logarithm with a lowered base. Both stand on a
 * shared base that keeps the parentheses current and moves the cursor through the second slot
 * before the first, as they appear on screen. Each layout measures the operand and the second
 * slot, lines up boxes in a RectArray and reads the places back from the moved boxes.
 */
#include "mathedit/DerivativeMathObject.h"

#include "mathedit/MathTextStream.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/windows/RectArray.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::WidthOf;


// ------------------------------------------------------ parenthesised slot

ParenthesizedBinaryMathObject::ParenthesizedBinaryMathObject(const CLinearMathObject& first,
                                                             const CLinearMathObject& second)
    : BinaryMathObject(first, second), m_parenthesizedOperand(new ParenthesesMathObject(m_first)) {}

// Lets go of the parentheses while the slots of the base class are still in place.
ParenthesizedBinaryMathObject::~ParenthesizedBinaryMathObject() { m_parenthesizedOperand = CLinearMathObject(); }

const CLinearMathObject& ParenthesizedBinaryMathObject::Operand() {
    // Brings the wrapper in line with the slot as it is now, since an edit may have replaced
    // m_first.
    return ParenthesesMathObject::Around(m_parenthesizedOperand, m_first);
}

void ParenthesizedBinaryMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    // Called for its effect: the member passed in the next line must surround the current slot.
    Operand();
    PassColorAndTitle(color, title, unitWidth, {&m_parenthesizedOperand, &m_second});
}

int ParenthesizedBinaryMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    // The second slot is the leftmost one on screen, so it comes first.
    return EnterSlot(location, direction, m_second, m_first);
}

int ParenthesizedBinaryMathObject::Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction,
                                                              int first, int second) {
    return StepAlongChain(location, direction, {{&m_second, second}, {&m_first, first}});
}

// -------------------------------------------------------------- derivative

QDRect DerivativeMathObject::ComputeLocalOrigins(Places& places) {
    const QDPoint d = CharacterSize(-1, nullptr);
    const QDPoint origin(m_boundingBox.left, m_boundingBox.top);
    // Both letter boxes have 5 spare pixels. Draw uses them as space above the upper letter and,
    // through the shift of lowerD below, as space under the lower one, whose baseline of 5 is the
    // letter's own bottom.
    QDRectWithBaseline upper = twod::BoxAt0(d.x, d.y + 5, 5);
    QDRectWithBaseline lower = twod::BoxAt0(d.x, d.y + 5, 5);
    QDRectWithBaseline variable = twod::BoxOf(m_second.Get());
    RectArray row;
    row.Add(&lower);
    row.Add(&variable);
    const QDRectWithBaseline rowBox = row.AlignHorizontalBaseline(origin);
    // The box is 4 pixels wider than the denominator; Draw starts the stroke 2 pixels inside it.
    QDRectWithBaseline bar = twod::BoxAt0(rowBox.right - rowBox.left + 4, 1, 0);
    // From here the letter and the variable move as one box, so their alignment with each other
    // survives the stacking.
    CompoundRectangle denominator(&row);
    RectArray stack;
    stack.Add(&upper);
    stack.Add(&bar);
    stack.Add(&denominator);
    stack.AlignVertical(origin, AlignCentre, true);
    // Counted from the bottom, this puts the bar half a letter above the line of the operand. With
    // a denominator 22 high and letters 14 high the baseline is 22 - 7 = 15.
    const int baseline = (denominator.bottom - denominator.top) - d.y / 2;
    // The cap keeps a very tall denominator within the range of a short.
    BaselinedCompound fraction(&stack, baseline > 0x7FFF ? 0x7FFF : baseline);
    QDRectWithBaseline operand = twod::BoxOf(Operand().Get());
    RectArray line;
    line.Add(&fraction);
    line.Add(&operand);
    const QDRectWithBaseline box = line.AlignHorizontalBaseline(origin);
    m_baseline = box.m_baseline;
    // Read only after the last alignment, because each one may move the boxes again.
    places.operand = twod::TopLeft(operand);
    places.variable = twod::TopLeft(variable);
    places.upperD = twod::TopLeft(upper);
    // Draw adds 5 to both letters; taking 5 off here makes the lower one start at the top of its
    // box.
    places.lowerD = twod::Pt(lower.left, lower.top - 5);
    return box;
}

QDRect DerivativeMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    Operand()->ComputeBoundingBox(window);
    m_second->ComputeBoundingBox(window);
    Places places;
    return ComputeLocalOrigins(places);
}

// The argument is not used; the places start from the top left of m_boundingBox, which must
// already be at the new position.
void DerivativeMathObject::Set2DObjectOrigin(const QDPoint&) {
    Places places;
    ComputeLocalOrigins(places);
    Operand()->SetOrigin(places.operand);
    m_second->SetOrigin(places.variable);
}

void DerivativeMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    Places places;
    // The places are not stored but worked out again from the same sizes, so the slots must not
    // have changed since the last layout.
    ComputeLocalOrigins(places);
    Operand()->Draw(window, 0);
    m_second->Draw(window, 0);
    const unsigned short colour = DrawColour(window);
    const QDString d("d");
    window->DrawText2(KitPoint(places.upperD.x, QDSaturate16(places.upperD.y + 5)), d, nullptr, -1, 0, 0, colour);
    window->DrawText2(KitPoint(places.lowerD.x, QDSaturate16(places.lowerD.y + 5)), d, nullptr, -1, 0, 0, colour);
    const QDPoint size = CharacterSize('d', nullptr);
    // The lower edge of the upper letter: 5 pixels of space plus the letter's height.
    const int y = places.upperD.y + size.y + 5;
    const int x = m_boundingBox.left + 2;
    twod::Stroke(window, x, y, x + WidthOf(m_second.Get()) + size.x, y, colour);
}

CursorLocation DerivativeMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    // Everything left of the parentheses, the upper letter included, leads to the variable; no
    // point gives a location in front of the fraction.
    if (point.x < Operand()->m_boundingBox.left)
        return m_second->ClosestCursorLocation(point);
    return m_first->ClosestCursorLocation(point);
}

void DerivativeMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), " diff(");
    // With both slots empty the result is " diff()"; with y and x it is " diff(y,x)", and without
    // a variable the comma is dropped too.
    if (m_first->m_length != 0 || m_second->m_length != 0) {
        m_first->ConvertToText(stream, selection);
        if (m_second->m_length != 0) {
            stream.Write(CursorLocation(m_first, m_first->m_length), ",");
            m_second->ConvertToText(stream, selection);
        }
    }
    stream.Write(CursorLocation(m_second, m_second->m_length), ")");
}

LinearMathObject* DerivativeMathObject::Clone() {
    return new DerivativeMathObject(CLinearMathObject(m_first->Clone()), CLinearMathObject(m_second->Clone()));
}

// --------------------------------------------------------------- logarithm

QDRect LogMathObject::ComputeLocalOrigins(QDPoint& argumentOrigin, QDPoint& baseOrigin) {
    const QDPoint origin(m_boundingBox.left, m_boundingBox.top);
    const QDPoint logSize = TextSize("log", -1, nullptr);
    QDRectWithBaseline log = twod::BoxAt0(logSize.x, logSize.y, 0);
    // The base's top stands 11 pixels above the common baseline.
    QDRectWithBaseline base = twod::BoxOf(m_second.Get());
    // A base 16 pixels high gets 5 and hangs 5 pixels below the line; one 8 pixels high gets -3
    // and ends 3 pixels above it.
    base.m_baseline = QDSaturate16(HeightOf(m_second.Get()) - 11);
    QDRectWithBaseline argument = twod::BoxOf(Operand().Get());
    argument.SetLeft(argument.left - 1);
    RectArray line;
    line.Add(&log);
    line.Add(&base);
    line.Add(&argument);
    const QDRectWithBaseline box = line.AlignHorizontalBaseline(origin);
    m_logTextOrigin = twod::TopLeft(log);
    argumentOrigin = twod::TopLeft(argument);
    // The x follows the aligned box, while the y is counted from the top of the word.
    baseOrigin = twod::Pt(base.left + 1, m_logTextOrigin.y + 4);
    // How far the lowest part reaches below the word, which itself stands on the baseline.
    m_baseline = QDSaturate16(box.bottom - m_logTextOrigin.y - logSize.y);
    return box;
}

QDRect LogMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    // Both must be measured first, since the places depend on their sizes.
    Operand()->ComputeBoundingBox(window);
    m_second->ComputeBoundingBox(window);
    QDPoint argument, base;
    return ComputeLocalOrigins(argument, base);
}

void LogMathObject::Set2DObjectOrigin(const QDPoint&) {
    QDPoint argument, base;
    ComputeLocalOrigins(argument, base);
    Operand()->SetOrigin(argument);
    m_second->SetOrigin(base);
}

void LogMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    // Uses the origin stored by the last ComputeLocalOrigins, so a layout has to come before
    // drawing.
    window->DrawText2(KitPoint(QDSaturate16(m_logTextOrigin.x + 1), m_logTextOrigin.y), QDString("log"), nullptr, -1,
                      0, 0, DrawColour(window));
    Operand()->Draw(window, 0);
    m_second->Draw(window, 0);
}

CursorLocation LogMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    const QDCompactRect& base = m_second->m_boundingBox;
    // Left of the midpoint between the object's edge and the base, the cursor goes in front of the
    // whole logarithm; the next border lies halfway between the base and the parentheses.
    if (point.x < (base.left + m_boundingBox.left) / 2)
        return CursorLocation(Self(), 0);
    if (point.x < (base.right + Operand()->m_boundingBox.left) / 2)
        return m_second->ClosestCursorLocation(point);
    return m_first->ClosestCursorLocation(point);
}

void LogMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), " log(");
    // The base is written first although it is the second slot: base 2 and argument x give "
    // log(2,x)". The comma is written even when the base is empty.
    m_second->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_second, m_second->m_length), ",");
    m_first->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_first, m_first->m_length), ")");
}

LinearMathObject* LogMathObject::Clone() {
    return new LogMathObject(CLinearMathObject(m_first->Clone()), CLinearMathObject(m_second->Clone()));
}
