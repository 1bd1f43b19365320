/*
 * Measures, draws and writes as CAS text three framed kinds: the matrix in brackets, the list in
 * braces, and the equation system with a brace in front and its variables behind. Matrix and list
 * hold their content in m_child and leave most of the work to their base, while the system lays
 * out two slots itself, m_first for the equations and m_second for the variables. The pixel
 * offsets in measuring, placing and drawing depend on each other, so a margin changed in one
 * method must be followed in the others.
 */
#include "mathedit/MatrixMathObject.h"

#include "mathedit/MathInputArray.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::Pt;
using twod::Stroke;
using twod::WidthOf;

namespace {

MathInputArray* framedArray(const CLinearMathObject& o) { return o.Get() ? o->GetArray() : nullptr; }

} // namespace

// The sign s sets the direction: 1 draws an opening brace from the left edge of r, -1 a closing
// one from the right edge. Above a height of 11 the middle gets a two-pixel tip and the halves
// move apart by k = 1; at 11 or less k is 0 and both halves meet in row m.
void DrawBrace(SCWindow* window, const QDRect& r, int s, unsigned short colour) {
    const int h = r.bottom - r.top;
    const int t = s == 1 ? r.left : r.right;
    const int m = (r.top + r.bottom) / 2;
    const int k = h > 11 ? 1 : 0;
    auto pixel = [&](int x, int y) { window->PutPixel(QDSaturate16(x), QDSaturate16(y), colour); };
    if (h > 11) {
        pixel(t, m);
        pixel(t + s, m);
    }
    pixel(t + s, m - k);
    pixel(t + s, m + k);
    pixel(t + 2 * s, m - k);
    pixel(t + 2 * s, m + k);
    // The stem is not an exact mirror image: a left edge of 10 puts it at 12, but a right edge of
    // 50 puts it at 47, not 48.
    const int x = s == 1 ? t + 2 * s : t + 3 * s;
    window->lineWidth = 2;
    Stroke(window, x, m - k - 1, x, r.top + 2, colour);
    Stroke(window, x, m + k + 1, x, r.bottom - 2, colour);
    // The line width is state of the window, so it is set back to 1 before the end hooks and for
    // whatever is drawn next.
    window->lineWidth = 1;
    const int u = t + 2 * s + (h > 11 ? s : 0);
    Stroke(window, u, r.top + 1, u + 2 * s, r.top + 1, colour);
    Stroke(window, u, r.bottom - 1, u + 2 * s, r.bottom - 1, colour);
}

// ------------------------------------------------------------------ matrix

void MatrixMathObject::ComputeDeltas(short& left, short& right, short& top, short& bottom) {
    left = 10;
    right = 10;
    top = 1;
    bottom = 1;
}

MathInputArray* MatrixMathObject::GetArray() { return framedArray(m_child); }

void MatrixMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const QDRect c = ContentBox();
    const unsigned short colour = DrawColour(window);
    const int top = c.top + 7;
    const int bottom = c.bottom - 8;
    Stroke(window, c.left + 7, top, c.left + 3, top, colour);
    Stroke(window, c.left + 3, top, c.left + 3, bottom, colour, 2);
    Stroke(window, c.left + 3, bottom, c.left + 7, bottom, colour);
    Stroke(window, c.right - 7, top, c.right - 4, top, colour);
    Stroke(window, c.right - 4, top, c.right - 4, bottom, colour, 2);
    Stroke(window, c.right - 4, bottom, c.right - 7, bottom, colour);
    m_child->Draw(window, 0);
}

void MatrixMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    WriteWrapped(stream, selection, "[", "]");
}

LinearMathObject* MatrixMathObject::Clone() { return new MatrixMathObject(CLinearMathObject(m_child->Clone())); }

int MatrixMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    // The base step can end on the array itself rather than in a cell. A second step in the same
    // direction then goes on into the array; other results are passed back unchanged.
    const int entered = UnaryMathObject::TryMoveCursorIntoSubObject(location, direction);
    MathInputArray* array = GetArray();
    if (entered == CursorMoved && array && location.m_object.Get() == array)
        return array->TryMoveCursorIntoSubObject(location, direction);
    return entered;
}

// -------------------------------------------------------------------- list

void ListMathObject::ComputeDeltas(short& left, short& right, short& top, short& bottom) {
    // Draw relies on this room: a tall opening brace starts 2 pixels inside the content box and
    // its hooks end at 2 + 5 = 7, short of the 10 reserved.
    left = 10;
    right = 10;
    top = 0;
    bottom = 0;
}

void ListMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    const QDRect c = ContentBox();
    const int top = c.top + 1;
    const int bottom = c.bottom - 1;
    const unsigned short colour = DrawColour(window);
    QDRect left;
    left.SetInts(c.left + 2, top + 4, c.left + 12, bottom - 5);
    QDRect right;
    right.SetInts(c.right - 12, top + 4, c.right - 2, bottom - 5);
    DrawBrace(window, left, 1, colour);
    DrawBrace(window, right, -1, colour);
    m_child->Draw(window, 0);
}

void ListMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    WriteWrapped(stream, selection, "{", "}");
}

LinearMathObject* ListMathObject::Clone() { return new ListMathObject(CLinearMathObject(m_child->Clone())); }

// -------------------------------------------------------- equation system

MathInputArray* SimEqMathObject::GetArray() { return framedArray(m_first); }

QDRect SimEqMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    m_first->ComputeBoundingBox(window);
    m_second->ComputeBoundingBox(window);
    const int variablesHeight = HeightOf(m_second.Get());
    // Tall variables reach below the equations.
    const int u = variablesHeight < 25 ? 3 : variablesHeight - 22;
    // The offset grows without a jump: a variables height of 24 gives 3, 25 gives 25 - 22 = 3, and
    // 30 gives 8.
    m_baseline = QDSaturate16(u + m_first->Baseline());
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    // The 16 pixels are the 8 before the equations and the 8 between the slots that
    // Set2DObjectOrigin uses.
    box.SetRight(box.left + WidthOf(m_first.Get()) + WidthOf(m_second.Get()) + 16);
    // This matches the placement of the variables: with equations 60 high and variables 30 high,
    // they start at 3 + 60 - 22 = 41 and end at 71, and the box is 8 + 60 + 3 = 71 high.
    box.SetBottom(box.top + u + HeightOf(m_first.Get()) + 3);
    return box;
}

void SimEqMathObject::Set2DObjectOrigin(const QDPoint&) {
    const QDRect c = ContentBox();
    m_first->SetOrigin(Pt(c.left + 8, c.top + 3));
    // The variables hang from a point 22 pixels above the bottom of the equations, so a taller
    // slot grows downwards.
    m_second->SetOrigin(Pt(c.left + 8 + WidthOf(m_first.Get()) + 8, c.top + 3 + HeightOf(m_first.Get()) - 22));
}

void SimEqMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    m_first->Draw(window, 0);
    m_second->Draw(window, 0);
    const QDRect c = ContentBox();
    const unsigned short colour = DrawColour(window);
    const int height = HeightOf(m_first.Get());
    QDRect brace;
    brace.SetInts(c.left, c.top + 5, c.left + 5, c.top + height);
    DrawBrace(window, brace, 1, colour);
    // The dividing line runs through the middle of the 8-pixel gap, which spans 8 to 16 pixels
    // past the equations' width.
    const int x = c.left + WidthOf(m_first.Get()) + 12;
    Stroke(window, x, c.top + 5, x, c.top + height, colour);
}

void SimEqMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    PassColorAndTitle(color, title, unitWidth, {&m_first, &m_second});
}

CursorLocation SimEqMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    // The limit lies halfway between the system's left edge and that of the equations: with edges
    // at 100 and 108, x below 104 means the place before the system.
    if (point.x < (m_first->m_boundingBox.left + m_boundingBox.left) / 2)
        return CursorLocation(Self(), 0);
    if (point.x < m_first->m_boundingBox.right)
        return m_first->ClosestCursorLocation(point);
    return m_second->ClosestCursorLocation(point);
}

int SimEqMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    return EnterSlot(location, direction, m_first, m_second);
}

int SimEqMathObject::Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int equations,
                                                int variables) {
    return StepAlongChain(location, direction, {{&m_first, equations}, {&m_second, variables}});
}

void SimEqMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    // The result reads solve({equations},{variables}). Each brace carries the start or end of the
    // slot it encloses, so a text index that falls on one maps to that slot's edge.
    stream.Write(CursorLocation(Self(), 0), "solve(");
    stream.Write(CursorLocation(m_first, 0), "{");
    // The braces are already written here, so the array must leave out its own brackets; a first
    // slot that is no array writes its ordinary text.
    if (MathInputArray* equations = GetArray())
        equations->ConvertToTextNoBrackets(stream, selection);
    else
        m_first->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_first, m_first->m_length), "},");
    stream.Write(CursorLocation(m_second, 0), "{");
    m_second->ConvertToText(stream, selection);
    stream.Write(CursorLocation(m_second, m_second->m_length), "})");
}

LinearMathObject* SimEqMathObject::Clone() {
    // Both slots are cloned too, so the new system is built from copies rather than from the
    // handles of this one.
    return new SimEqMathObject(CLinearMathObject(m_first->Clone()), CLinearMathObject(m_second->Clone()));
}
