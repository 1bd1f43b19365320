/*
 * Lays out, draws, edits and writes as text the math objects that hold a single slot, m_child. The
 * shared base turns the margins from ComputeDeltas into the box, the slot's place and the cursor
 * hit zones, so a kind mostly supplies margins, its strokes and its opening text. Layout comes
 * first: the bounding box pass measures the slot, the origin pass places it, and drawing then
 * relies on both. Edits hand the address of m_child to the slot helpers, which may put another
 * object there. The power departs most from this scheme, since its margins depend on m_baseRaise,
 * set from the object to its left at the start of each layout.
 */
#include "mathedit/UnaryMathObject.h"

#include "mathedit/BinaryMathObject.h"

#include "core/streams/QDWriteFile.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::Stroke;
using twod::WidthOf;

// ---------------------------------------------------------------- the base

UnaryMathObject::UnaryMathObject(const CLinearMathObject& child)
    : m_child(child.Get() ? child : twod::EmptySlot()) {}

// Room kept below the slot pushes the line up by the same amount: absolute-value bars with a
// bottom margin of 1 around a slot with baseline 5 answer 6.
short UnaryMathObject::Baseline() {
    short left, right, top, bottom;
    ComputeDeltas(left, right, top, bottom);
    return QDSaturate16(bottom + m_child->Baseline());
}

// The slot is measured before its size is read, since both the height test and the width use its
// fresh box. Parentheses around a slot 40 wide and 20 high give a box 60 by 20. The top-left
// corner stays where it was; only the size is new.
QDRect UnaryMathObject::UnaryBox(SCWindow* window, bool first) {
    if (first)
        m_child->ComputeBoundingBox(window);
    else
        m_child->ComputeBoundingBox2(window);
    short left, right, top, bottom;
    ComputeDeltas(left, right, top, bottom);
    int height = HeightOf(m_child.Get());
    // An empty slot still gets the height of a placeholder.
    if (height <= 5)
        height = CharacterSize(-1, nullptr).y + 5;
    const int childWidth = WidthOf(m_child.Get());
    const int width = childWidth + left + right + (first && childWidth == 10 ? 1 : 0);
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    box.SetRight(box.left + width);
    box.SetBottom(box.top + top + height + bottom);
    return box;
}

QDRect UnaryMathObject::Compute2DObjectBoundingBox(SCWindow* window) { return UnaryBox(window, true); }

QDRect UnaryMathObject::Compute2DObjectBoundingBox2(SCWindow* window) { return UnaryBox(window, false); }

// Uses the same margins as UnaryBox, so the slot lands inside the measured box. For a power this
// must follow the layout that set m_baseRaise, because the left margin depends on it.
void UnaryMathObject::Set2DObjectOrigin(const QDPoint& origin) {
    short left, right, top, bottom;
    ComputeDeltas(left, right, top, bottom);
    m_child->SetOrigin(twod::Pt(origin.x + left, origin.y + top));
}

// Index 1 lies past the object, so a draw starting there has nothing to show. The kinds repeat
// this test and add their decoration.
void UnaryMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    m_child->Draw(window, 0);
}

void UnaryMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    PassColorAndTitle(color, title, unitWidth, {&m_child});
}

// The outer half of each margin belongs to the position beside the object, the rest to the slot.
// With parentheses, whose margins are 10, a point less than 5 pixels from the content's left edge
// gives index 0; one exactly at 5 goes into the slot.
CursorLocation UnaryMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    const QDRect content = ContentBox();
    short left, right, top, bottom;
    ComputeDeltas(left, right, top, bottom);
    if (point.x < content.left + left / 2)
        return CursorLocation(Self(), 0);
    if (point.x > content.right - right / 2)
        return CursorLocation(Self(), 1);
    return m_child->ClosestCursorLocation(point);
}

int UnaryMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    return EnterSlot(location, direction, m_child, m_child);
}

int UnaryMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool deep) {
    // Starts as CursorNotHere and is filled in by the slot when the object's own level does not
    // settle the move.
    int answer = CursorNotHere;
    const int settled = MoveIntoOrAmongSlots(location, direction, deep, {&m_child}, &answer);
    if (settled >= 0)
        return settled;
    // Anything but an edge is final, whether the slot moved the cursor or does not hold it. At an
    // edge, the one-slot chain puts a horizontal move beside the object and hands a vertical one
    // back as CursorAtEdge.
    if (answer != CursorAtEdge)
        return answer;
    return StepAlongChain(location, direction, {{&m_child, answer}});
}

int UnaryMathObject::GetSelection(CursorLocation& a, CursorLocation& b, CursorSelection& out) {
    return SelectAcrossSlots(this, a, b, out, {m_child.Get()});
}

CLinearMathObject UnaryMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    return InsertInSlots(cursor, object, {&m_child});
}

CLinearMathObject UnaryMathObject::InsertText(CursorLocation& cursor, const char* text) {
    return InsertTextInSlots(cursor, text, {&m_child});
}

CLinearMathObject UnaryMathObject::Delete(const CursorSelection& selection, CursorLocation& cursor) {
    return DeleteInSlots(selection, cursor, {&m_child});
}

CLinearMathObject UnaryMathObject::Delete(const CLinearMathObject& target, CursorDirection direction,
                                          CursorLocation& cursor, DeleteResult& result) {
    return DeleteTargetInSlots(target, direction, cursor, result, {&m_child});
}

// Compares identity, not content: an equal copy of the slot's object does not count.
bool UnaryMathObject::HasChild(const CLinearMathObject& object) { return object.Get() == m_child.Get(); }

void UnaryMathObject::ApplyFunctional(LMOFunctional* functional) {
    functional->Apply(this);
    functional->ApplyRecursive(m_child.Get());
}

void UnaryMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    GatherSlotStatistics(statistics, {&m_child});
}

void UnaryMathObject::WriteData(QDWriteFile& file) { WriteSlots(file, {&m_child}); }

// The opening is tagged with the position before the object, the closing with the end of the slot.
// The closing's tag therefore uses the slot's current length. A selection at the object itself is
// fully handled by ConvertSelectedHere, so no wrapping may follow it.
void UnaryMathObject::WriteWrapped(MathTextStream& stream, CursorSelection* selection, const char* opening,
                                   const char* closing) {
    if (ConvertSelectedHere(stream, selection))
        return;
    stream.Write(CursorLocation(Self(), 0), opening);
    m_child->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_child, m_child->m_length), closing);
}

// ------------------------------------------------------------- square root

void SquareRootMathObject::ComputeDeltas(short& left, short& right, short& top, short& bottom) {
    left = 12;
    right = 1;
    top = 3;
    bottom = 0;
}

void SquareRootMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const QDRect c = ContentBox();
    twod::DrawRadical(window, c.left, c.top + 5, c.bottom - 6, c.right, DrawColour(window));
    m_child->Draw(window, 0);
}

void SquareRootMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    WriteWrapped(stream, selection, "\xEE\x50(");
}

// The slot is cloned too, so editing the copy leaves this object's content alone.
LinearMathObject* SquareRootMathObject::Clone() { return new SquareRootMathObject(CLinearMathObject(m_child->Clone())); }

// ------------------------------------------------------------- parentheses

void ParenthesesMathObject::ComputeDeltas(short& left, short& right, short& top, short& bottom) {
    left = 10;
    right = 10;
    top = 0;
    bottom = 0;
}

void ParenthesesMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const QDRect c = ContentBox();
    short left, right, top, bottom;
    ComputeDeltas(left, right, top, bottom);
    DrawLeftParen(window, twod::Pt(c.left, c.top + 5), twod::Pt(c.left, c.bottom - 6), left);
    DrawRightParen(window, twod::Pt(c.right - 1, c.top + 5), twod::Pt(c.right - 1, c.bottom - 6), right);
    m_child->Draw(window, 0);
}

namespace {

// One bracket: runs of pixels (each with its right neighbour) curving away
// from the straight middle stroke; step is -1 for a left bracket.
void drawBracket(SCWindow* window, QDPoint top, QDPoint bottom, int w, int step, unsigned short colour) {
    const int height = bottom.y - top.y + 1;
    int tx = top.x - step * (w - 3), ty = top.y;
    int bx = bottom.x - step * (w - 3), by = bottom.y;
    int run = 0;
    int column = 0;
    for (int k = w - 2; k > w / 2; --k, ++column) {
        tx += step;
        bx += step;
        if (column == 0)
            run = height / 50 + 1;
        else if (column == 1)
            run = height / 25 + 1;
        else if (column == 2)
            run = height / 20 + 2;
        for (int i = 0; i < run; ++i) {
            ++ty;
            --by;
            window->PutPixel(QDSaturate16(tx), QDSaturate16(ty), colour);
            window->PutPixel(QDSaturate16(tx + 1), QDSaturate16(ty), colour);
            window->PutPixel(QDSaturate16(bx), QDSaturate16(by), colour);
            window->PutPixel(QDSaturate16(bx + 1), QDSaturate16(by), colour);
        }
    }
    Stroke(window, tx + step, ty + 1, bx + step, by - 1, colour, 2);
}

} // namespace

void ParenthesesMathObject::DrawLeftParen(SCWindow* window, QDPoint top, QDPoint bottom, int w) {
    drawBracket(window, top, bottom, w, -1, DrawColour(window));
}

void ParenthesesMathObject::DrawRightParen(SCWindow* window, QDPoint top, QDPoint bottom, int w) {
    drawBracket(window, top, bottom, w, 1, DrawColour(window));
}

void ParenthesesMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    WriteWrapped(stream, selection, "(");
}

// The wrapper must be empty or hold a unary object, as the cast is unchecked. An unchanged match
// keeps the existing object along with its layout. The result refers to the caller's own handle,
// so it lives only as long as that handle and changes when it does.
const CLinearMathObject& ParenthesesMathObject::Around(CLinearMathObject& wrapper, const CLinearMathObject& content) {
    auto* parentheses = static_cast<UnaryMathObject*>(wrapper.Get());
    if (!parentheses || !parentheses->HasChild(content))
        wrapper = CLinearMathObject(new ParenthesesMathObject(content));
    return wrapper;
}

LinearMathObject* ParenthesesMathObject::Clone() {
    return new ParenthesesMathObject(CLinearMathObject(m_child->Clone()));
}

// ---------------------------------------------------------- absolute value

void AbsMathObject::ComputeDeltas(short& left, short& right, short& top, short& bottom) {
    left = 5;
    right = 5;
    top = 1;
    bottom = 1;
}

void AbsMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const QDRect c = ContentBox();
    short left, right, top, bottom;
    ComputeDeltas(left, right, top, bottom);
    const unsigned short colour = DrawColour(window);
    // Halving 5 gives 2, so each bar stands 2 pixels in from its side, at the limit where
    // Closest2DObjectCursorLocation switches between beside and inside.
    Stroke(window, c.left + left / 2, c.top + 5, c.left + left / 2, c.bottom - 6, colour);
    Stroke(window, c.right - right / 2, c.top + 5, c.right - right / 2, c.bottom - 6, colour);
    m_child->Draw(window, 0);
}

void AbsMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    WriteWrapped(stream, selection, " abs(");
}

LinearMathObject* AbsMathObject::Clone() { return new AbsMathObject(CLinearMathObject(m_child->Clone())); }

// ------------------------------------------------------------------- power

void PowerMathObject::ComputeDeltas(short& left, short& right, short& top, short& bottom) {
    left = m_baseRaise == 0 ? 8 : 0;
    right = 0;
    top = 0;
    bottom = m_baseRaise > 0 ? QDSaturate16(m_baseRaise - 6) : 3;
}

short PowerMathObject::Baseline() { return m_baseRaise != 0 ? 5 : 4; }

void PowerMathObject::ComputeBoundingBox(SCWindow* window) {
    m_baseRaise = 0;
    TwoDMathObject::ComputeBoundingBox(window);
}

// The raise must be set before the layout runs, since ComputeDeltas and Baseline read it. A base
// 30 high with baseline 7 gives 30 - 7 - 13 = 10. The base class is called by name because this
// class's own ComputeBoundingBox would reset the raise to 0.
void PowerMathObject::ComputeBoundingBoxAdjacent(SCWindow* window, CLinearMathObject& previous) {
    if (LinearMathObject* base = previous.Get())
        m_baseRaise = QDSaturate16(HeightOf(base) - base->Baseline() - 13);
    else
        m_baseRaise = 0;
    TwoDMathObject::ComputeBoundingBox(window);
}

// Adds the depth below the line under the raised exponent. With a raise of 10 and a slot 20 high
// the box is 20 + 4 + 5 = 29 high, and the exponent ends 4 pixels above the line.
QDRect PowerMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    QDRect box = UnaryBox(window, true);
    box.SetBottom(box.bottom + Baseline());
    return box;
}

void PowerMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    m_child->Draw(window, 0);
    if (m_baseRaise != 0)
        return;
    // Alone, the power shows an empty base on its baseline.
    CLinearMathObject placeholder = twod::EmptySlot();
    // Must come before the heights are read below. The placeholder exists only for this draw and
    // is no slot, so the cursor cannot enter it.
    placeholder->ComputeBoundingBox(window);
    if (m_hasColorAndTitle)
        placeholder->SetColorAndTitle(m_color, m_title, m_unitWidth);
    // Makes both lines meet by matching ascents: a power 30 high with baseline 4 has ascent 26, so
    // a placeholder with ascent 13 starts 13 pixels below the power's top.
    const int top = m_boundingBox.top + (HeightOf(this) - Baseline()) -
                    (HeightOf(placeholder.Get()) - placeholder->Baseline());
    placeholder->SetOrigin(twod::Pt(m_boundingBox.left, top));
    placeholder->Draw(window, 0);
}

void PowerMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    // The exponent's missing ")" are counted as it goes out, so that nested
    // powers cost once per level.
    MathTextParenTally own(stream);
    MathTextParenTally& out = MathTextParenTally::Of(stream, own);
    out.Write(CursorLocation(Self(), 0), "^(");
    // Taken after "^(" so that the power's own bracket is not counted as missing. A slot text of
    // "(a+b" lacks one, giving "^((a+b))": the added bracket is tagged just after the object, the
    // last one at the end of the slot.
    const long before = out.Balance();
    m_child->ConvertToText(out, selection);
    const int missing = twod::MissingClosing(out, before);
    if (missing > 0) {
        QDString closing;
        for (int i = 0; i < missing; ++i)
            closing += ")";
        out.WriteFlat(CursorLocation(Self(), 1), closing.Text());
    }
    out.Write(CursorLocation(m_child, m_child->m_length), ")");
}

// The copy's raise starts at 0 and gets its real value from its own next layout.
LinearMathObject* PowerMathObject::Clone() { return new PowerMathObject(CLinearMathObject(m_child->Clone())); }
