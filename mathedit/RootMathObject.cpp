/*
 * Lays out, draws and writes a radical whose radicand is m_first and whose index is m_second.
 * ComputeLocalOrigins holds the layout arithmetic: the box, the slot origins and the baseline are
 * derived from it, so a changed margin belongs there, and Draw has to be matched by hand. It reads
 * the sizes of both slots, so they must be measured first, as Compute2DObjectBoundingBox does.
 */
#include "mathedit/RootMathObject.h"

#include "mathedit/MathTextStream.h"
#include "mathedit/windows/SCWindow.h"

using twod::HeightOf;
using twod::WidthOf;

QDRect RootMathObject::ComputeLocalOrigins(QDPoint& radicandOrigin, QDPoint& indexOrigin) {
    const QDPoint o = LocalOrigin();
    indexOrigin = o;
    // Traced with an index 19 high and a radicand 18 high: e is 25 and f is 21, so the radicand
    // starts 3 + 2 - 1 = 4 below the origin and the box is 25 + 5 = 30 high.
    int x = o.x + WidthOf(m_second.Get()) + 11;
    int y = o.y + 3;
    const int e = HeightOf(m_second.Get()) + 6;
    int f = HeightOf(m_first.Get()) + 3;
    // A tall index centres the radicand on its height, a pixel high.
    if (e >= f)
        y += (e - f) / 2;
    if (e > f) {
        y -= 1;
        f = e;
    }
    radicandOrigin = twod::Pt(x, y);
    QDRect box;
    box.left = m_boundingBox.left;
    box.top = m_boundingBox.top;
    box.SetRight(x + WidthOf(m_first.Get()) + 1);
    box.SetBottom(box.top + f + 5);
    return box;
}

QDRect RootMathObject::Compute2DObjectBoundingBox(SCWindow* window) {
    m_first->ComputeBoundingBox(window);
    m_second->ComputeBoundingBox(window);
    QDPoint radicand, index;
    return ComputeLocalOrigins(radicand, index);
}

// The argument is not read: both places follow from LocalOrigin and the measured slot sizes.
void RootMathObject::Set2DObjectOrigin(const QDPoint&) {
    QDPoint radicand, index;
    ComputeLocalOrigins(radicand, index);
    m_first->SetOrigin(radicand);
    m_second->SetOrigin(index);
}

short RootMathObject::Baseline() {
    QDPoint radicand, index;
    const QDRect box = ComputeLocalOrigins(radicand, index);
    // The radicand's own baseline counts from its bottom edge, so the gap between that edge and
    // the bottom of the box is added.
    return QDSaturate16(m_first->Baseline() + box.bottom - (radicand.y + HeightOf(m_first.Get())));
}

void RootMathObject::Draw(SCWindow* window, short from) {
    if (from != 0)
        return;
    m_first->Draw(window, 0);
    m_second->Draw(window, 0);
    const QDCompactRect& b = m_boundingBox;
    twod::DrawRadical(window, b.left + WidthOf(m_second.Get()), b.top + 5, b.bottom - 6, b.right - 1,
                      DrawColour(window));
}

void RootMathObject::SetColorAndTitle(unsigned short color, QDString& title, int unitWidth) {
    PassColorAndTitle(color, title, unitWidth, {&m_first, &m_second});
}

CursorLocation RootMathObject::Closest2DObjectCursorLocation(const QDPoint& point) {
    // The border is halfway between the slots: with edges at 20 and 31 it is 25, so x = 24 goes to
    // the index and x = 25 to the radicand.
    if (point.x < (m_second->m_boundingBox.right + m_first->m_boundingBox.left) / 2)
        return m_second->ClosestCursorLocation(point);
    return m_first->ClosestCursorLocation(point);
}

int RootMathObject::TryMoveCursorIntoSubObject(CursorLocation& location, CursorDirection direction) {
    return EnterSlot(location, direction, m_second, m_first);
}

int RootMathObject::Move2DObjectCursorLocation(CursorLocation& location, CursorDirection direction, int radicand,
                                               int index) {
    return StepAlongChain(location, direction, {{&m_second, index}, {&m_first, radicand}});
}

void RootMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    if (ConvertSelectedHere(stream, selection))
        return;
    // Each slot's missing ")" are counted as it goes out (once per level).
    MathTextParenTally own(stream);
    MathTextParenTally& out = MathTextParenTally::Of(stream, own);
    out.Write(CursorLocation(Self(), 0), "((");
    long before = out.Balance();
    m_first->ConvertToText(out, selection);
    twod::WriteClosing(out, CursorLocation(Self(), 1), twod::MissingClosing(out, before));
    if (m_second->m_length == 0) {
        out.Write(CursorLocation(m_first, m_first->m_length), ")^(1/2))");
        return;
    }
    out.Write(CursorLocation(m_first, m_first->m_length), ")^(1/");
    out.Write(CursorLocation(m_second, 0), "(");
    // The balance is taken again after the index's own "(", so that only parentheses left open
    // inside the index are closed here.
    before = out.Balance();
    m_second->ConvertToText(out, selection);
    twod::WriteClosing(out, CursorLocation(Self(), 1), twod::MissingClosing(out, before));
    out.Write(CursorLocation(m_second, m_second->m_length), ")))");
}

LinearMathObject* RootMathObject::Clone() {
    return new RootMathObject(CLinearMathObject(m_first->Clone()), CLinearMathObject(m_second->Clone()));
}
