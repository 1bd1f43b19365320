#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/UnaryMathObject.h"

namespace unary_tests {

using namespace mathtest;

template <class Kind>
CLinearMathObject Make(CLinearMathObject child) {
    return CLinearMathObject(new Kind(child));
}

short W(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.right - o->m_boundingBox.left); }
short H(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.bottom - o->m_boundingBox.top); }

// Guards each kind's margins around its slot and the box rules: an empty
// placeholder height for a flat slot, a pixel more for a slot exactly 10
// wide in the first layout pass only.
TEST(UnaryObject, MarginsAroundTheSlot) {
    MathScreen s;
    const struct {
        CLinearMathObject (*make)(CLinearMathObject);
        int type, left, right, top, bottom;
    } kinds[] = {
        {Make<SquareRootMathObject>, LinearMathObject::KindSquareRoot, 12, 1, 3, 0},
        {Make<ParenthesesMathObject>, LinearMathObject::KindParentheses, 10, 10, 0, 0},
        {Make<AbsMathObject>, LinearMathObject::KindAbs, 5, 5, 1, 1},
    };
    for (const auto& k : kinds) {
        CLinearMathObject child = Box(12, 30);
        CLinearMathObject o = k.make(child);
        EXPECT_EQ(o->Type(), k.type);
        s.Layout(o, QDPoint(10, 20));
        EXPECT_EQ(W(o), 12 + k.left + k.right + 2) << k.type;
        EXPECT_EQ(H(o), 30 + k.top + k.bottom) << k.type;
        EXPECT_EQ(child->m_boundingBox.left, 10 + 1 + k.left) << k.type;
        EXPECT_EQ(child->m_boundingBox.top, 20 + k.top) << k.type;

        // A slot 3 pixels high takes the height of "d" plus 5.
        CLinearMathObject flat = k.make(Box(10, 3));
        s.Layout(flat);
        EXPECT_EQ(H(flat), LinearMathObject::CharacterSize(-1, nullptr).y + 5 + k.top + k.bottom) << k.type;
        // Exactly 10 wide: one pixel more in the first pass than the second.
        EXPECT_EQ(W(flat), 10 + k.left + k.right + 1 + 2) << k.type;
        flat->ComputeBoundingBox2(s.window);
        EXPECT_EQ(W(flat), 10 + k.left + k.right + 2) << k.type;
    }
    CLinearMathObject root = Make<SquareRootMathObject>(Leaf("x"));
    s.Layout(root);
    EXPECT_EQ(root->Baseline(), 0 + 5);
    CLinearMathObject abs = Make<AbsMathObject>(Leaf("x"));
    EXPECT_EQ(abs->Baseline(), 1 + 5);
}

// Guards the CAS text of each kind, with its leading blank and command
// character, and a power's balancing of its exponent's open parentheses.
TEST(UnaryObject, LinearTexts) {
    kittest::Toolkit kit;
    EXPECT_EQ(Text(Make<SquareRootMathObject>(Leaf("x+1"))), "\xEE\x50(x+1)");
    EXPECT_EQ(Text(Make<ParenthesesMathObject>(Leaf("a"))), "(a)");
    EXPECT_EQ(Text(Make<AbsMathObject>(Leaf("-3"))), " abs(-3)");
    EXPECT_EQ(Text(Make<PowerMathObject>(Leaf("2"))), "^(2)");
    EXPECT_EQ(Text(Make<PowerMathObject>(Leaf("(2"))), "^((2))");
    EXPECT_EQ(Text(Make<PowerMathObject>(Leaf("2)"))), "^(2))");
    EXPECT_EQ(Text(Make<PowerMathObject>(Leaf(""))), "^()");

    CLinearMathObject exponent = Leaf("((n");
    CLinearMathObject p = Make<PowerMathObject>(exponent);
    RecordingStream s;
    p->ConvertToText(s, nullptr);
    const std::vector<Piece> expected = {{"^(", p.Get(), 0, false},
                                         {"((n", exponent.Get(), 0, true},
                                         {"))", p.Get(), 1, true},
                                         {")", exponent.Get(), 3, false}};
    EXPECT_EQ(s.pieces, expected);

    // The object itself selected: its text marked once.
    CLinearMathObject r = Make<AbsMathObject>(Leaf("y"));
    CursorSelection whole(r, 0, 1);
    EXPECT_EQ(r->ConvertToText(&whole), QDString("select( abs(y))"));
}

// Guards the balancing of nested powers against doubling its work per level:
// sixty levels (a stored tree can hold as many) came out only after hours.
TEST(UnaryObject, DeeplyNestedPowersConvertOnce) {
    kittest::Toolkit kit;
    CLinearMathObject p = Make<PowerMathObject>(Leaf("(2"));
    std::string expected = "^((2))";
    for (int i = 1; i < 60; ++i) {
        p = Make<PowerMathObject>(p);
        expected = "^(" + expected + ")";
    }
    EXPECT_EQ(Text(p), expected);
}

// Guards the power's layout against the object before it: none gives room
// for a placeholder base, a short base lowers it, a tall one raises it.
TEST(UnaryObject, PowerRisesAfterItsBase) {
    MathScreen s;
    // Alone: 8 pixels left for the placeholder, 3 below, baseline 4.
    CLinearMathObject exponent = Leaf("2");
    CLinearMathObject alone = Make<PowerMathObject>(exponent);
    s.Layout(alone, QDPoint(0, 0));
    auto* power = static_cast<PowerMathObject*>(alone.Get());
    EXPECT_EQ(power->BaseRaise(), 0);
    EXPECT_EQ(alone->Baseline(), 4);
    EXPECT_EQ(exponent->m_boundingBox.left, 1 + 8);
    EXPECT_EQ(H(alone), H(exponent) + 3 + 4);

    // After a base whose ascent is under 13: no left room, bottom margin 3.
    CLinearMathObject shortBase = Box(10, 8);
    CLinearMathObject low = Make<PowerMathObject>(Leaf("2"));
    CLinearMathObject row = RowOf({shortBase, low});
    s.Layout(row);
    power = static_cast<PowerMathObject*>(low.Get());
    EXPECT_EQ(power->BaseRaise(), 8 - 13);
    EXPECT_EQ(low->Baseline(), 5);
    EXPECT_EQ(W(low), W(static_cast<UnaryMathObject*>(low.Get())->Child()) + 2);

    // After a tall base: the exponent's bottom margin is the rise less 6.
    CLinearMathObject tallBase = Box(10, 40);
    CLinearMathObject child = Leaf("2");
    CLinearMathObject high = Make<PowerMathObject>(child);
    CLinearMathObject tallRow = RowOf({tallBase, high});
    s.Layout(tallRow);
    power = static_cast<PowerMathObject*>(high.Get());
    EXPECT_EQ(power->BaseRaise(), 40 - 13);
    EXPECT_EQ(H(high), H(child) + (40 - 13 - 6) + 5);
    // Laid out alone again, it forgets its base.
    high->ComputeBoundingBox(s.window);
    EXPECT_EQ(power->BaseRaise(), 0);
    // It does not become the neighbour of what follows.
    CLinearMathObject previous = tallBase;
    high->ComputeBoundingBoxAdjacent(s.window, previous);
    EXPECT_EQ(previous.Get(), tallBase.Get());
}

// Guards the placeholder base a lone power draws on its baseline.
TEST(UnaryObject, LonePowerDrawsAPlaceholderBase) {
    MathScreen s;
    CLinearMathObject alone = Make<PowerMathObject>(Box(10, 20));
    s.Layout(alone, QDPoint(10, 40));
    s.Draw(alone);
    // The empty leaf's outline: its left edge 2 pixels right of the power's.
    CLinearMathObject leaf = Leaf("");
    leaf->ComputeBoundingBox(s.window);
    const int top = 40 + (H(alone) - alone->Baseline()) - (H(leaf) - leaf->Baseline());
    EXPECT_EQ(s.At(10 + 2, top + 6), 0x0000);
    EXPECT_EQ(s.At(10 + 1, top + 6), MathScreen::kPaper);
    EXPECT_GT(s.Ink(), 0);

    MathScreen t;
    CLinearMathObject row = RowOf({Box(10, 40), Make<PowerMathObject>(Box(10, 20))});
    t.Layout(row, QDPoint(10, 40));
    t.Draw(row);
    EXPECT_EQ(t.Ink(), 0);
}

// Guards the square-root sign: tick pixel, thick strokes, the long stroke
// and the bar; a tall sign starts its stroke and bar 2 pixels later and
// ends the bar 2 pixels short.
TEST(UnaryObject, SquareRootSign) {
    for (const bool tall : {false, true}) {
        MathScreen s;
        CLinearMathObject o = Make<SquareRootMathObject>(Box(20, tall ? 40 : 20));
        s.Layout(o, QDPoint(10, 20));
        s.Draw(o);
        const QDCompactRect& b = o->m_boundingBox;
        const int L = b.left + 1, T = b.top + 5, B = b.bottom - 6, R = b.right - 1;
        const int e = tall ? 2 : 0;
        ASSERT_EQ(B - T > 30, tall);
        EXPECT_EQ(s.At(L, B - 10), 0x0000);
        EXPECT_EQ(s.At(L + 1, B - 9), 0x0000);
        EXPECT_EQ(s.At(L + 2, B - 9), 0x0000);
        EXPECT_EQ(s.At(L + 3, B - 6), 0x0000);
        EXPECT_EQ(s.At(L + 4, B - 2), 0x0000);
        for (int x = L + 9 + e; x <= R - e; ++x)
            EXPECT_EQ(s.At(x, T), 0x0000) << x;
        EXPECT_EQ(s.At(L + 8 + e, T), MathScreen::kPaper);
        EXPECT_EQ(s.At(R - e + 1, T), MathScreen::kPaper);
        EXPECT_EQ(s.Ink(b.left, b.top, b.right, T - 1), 0);
    }
}

// Guards the parentheses' curved runs (1, 1 and 2 pixels for an inner
// height under 20), the thick straight parts and the absolute-value bars.
TEST(UnaryObject, ParenthesesAndBars) {
    MathScreen s;
    CLinearMathObject o = Make<ParenthesesMathObject>(Box(10, 25));
    s.Layout(o, QDPoint(10, 20));
    s.Draw(o);
    const QDCompactRect& b = o->m_boundingBox;
    const int L = b.left + 1, T = b.top, B = b.bottom, R = b.right - 1;
    const int left[][2] = {{L + 6, T + 6},  {L + 7, T + 6},  {L + 5, T + 7},  {L + 6, T + 7},
                           {L + 4, T + 8},  {L + 5, T + 8},  {L + 4, T + 9},  {L + 5, T + 9},
                           {L + 6, B - 7},  {L + 4, B - 10}, {L + 3, T + 10}, {L + 4, T + 10},
                           {L + 3, B - 11}, {L + 4, B - 11}};
    for (const auto& p : left)
        EXPECT_EQ(s.At(p[0], p[1]), 0x0000) << p[0] - L << "," << p[1] - T;
    EXPECT_EQ(s.At(L + 3, T + 9), MathScreen::kPaper);
    EXPECT_EQ(s.At(L + 7, T + 7), MathScreen::kPaper);
    const int right[][2] = {{R - 7, T + 6}, {R - 6, T + 6}, {R - 5, T + 8},  {R - 4, T + 8},
                            {R - 4, T + 10}, {R - 3, T + 10}, {R - 4, B - 11}};
    for (const auto& p : right)
        EXPECT_EQ(s.At(p[0], p[1]), 0x0000) << p[0] - R << "," << p[1] - T;
    EXPECT_EQ(s.Ink(b.left, b.top, b.right, T + 5), 0);

    MathScreen a;
    CLinearMathObject bars = Make<AbsMathObject>(Box(10, 25));
    a.Layout(bars, QDPoint(10, 20));
    a.Draw(bars);
    const QDCompactRect& c = bars->m_boundingBox;
    const int cl = c.left + 1, cr = c.right - 1;
    for (int y = c.top + 5; y <= c.bottom - 6; ++y) {
        EXPECT_EQ(a.At(cl + 2, y), 0x0000) << y;
        EXPECT_EQ(a.At(cr - 2, y), 0x0000) << y;
    }
    EXPECT_EQ(a.Ink(), 2 * (c.bottom - 6 - (c.top + 5) + 1));

    // An annotation colour reaches the strokes; from another index nothing.
    QDString title;
    bars->SetColorAndTitle(0xF800, title, 0);
    a.Draw(bars);
    EXPECT_EQ(a.At(cl + 2, c.top + 5), 0xF800);
    MathScreen none;
    none.Layout(bars, QDPoint(10, 20));
    none.Draw(bars, 1);
    EXPECT_EQ(none.Ink(), 0);
}

// Guards the cursor through the slot: entering from either side, leaving
// at the slot's edges, hits beside the decoration.
TEST(UnaryObject, CursorEntersAndLeavesTheSlot) {
    MathScreen s;
    CLinearMathObject child = Leaf("abc");
    CLinearMathObject o = Make<ParenthesesMathObject>(child);
    s.Layout(o, QDPoint(0, 0));
    CursorLocation at(o, 0);
    EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(child, 0));
    EXPECT_EQ(o->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(o, 0));
    at = CursorLocation(o, 1);
    EXPECT_EQ(o->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(child, 3));
    EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(o, 1));
    at = CursorLocation(child, 1);
    EXPECT_EQ(o->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);
    CursorLocation elsewhere(Leaf("q"), 0);
    EXPECT_EQ(o->MoveCursorLocation(elsewhere, CursorLeft, true), CursorNotHere);

    // Within half the left margin of the content: before the object.
    const short left = static_cast<short>(o->m_boundingBox.left + 1);
    EXPECT_EQ(o->ClosestCursorLocation(QDPoint(static_cast<short>(left + 4), 10)), CursorLocation(o, 0));
    EXPECT_EQ(o->ClosestCursorLocation(QDPoint(static_cast<short>(left + 5), 10)).m_object.Get(), child.Get());
    const short right = static_cast<short>(o->m_boundingBox.right - 1);
    EXPECT_EQ(o->ClosestCursorLocation(QDPoint(static_cast<short>(right - 4), 10)), CursorLocation(o, 1));
}

// Guards selection and editing through the slot: a selection crossing the
// object takes it whole; inserts and deletes go to the slot.
TEST(UnaryObject, SelectionAndEditingThroughTheSlot) {
    kittest::Toolkit kit;
    CLinearMathObject child = Leaf("abc");
    CLinearMathObject o = Make<AbsMathObject>(child);
    CLinearMathObject outside = Leaf("z");
    CursorLocation a(child, 1);
    CursorLocation b(outside, 0);
    CursorSelection out;
    EXPECT_EQ(o->GetSelection(a, b, out), 1);
    EXPECT_EQ(a, CursorLocation(o, 0));
    a = CursorLocation(outside, 0);
    b = CursorLocation(child, 2);
    EXPECT_EQ(o->GetSelection(a, b, out), 2);
    EXPECT_EQ(out, CursorSelection(o, 0, 1));

    CursorLocation cursor(child, 3);
    EXPECT_EQ(o->InsertText(cursor, "d").Get(), o.Get());
    EXPECT_EQ(Text(o), " abs(abcd)");
    CursorSelection inside(child, 0, 2);
    EXPECT_EQ(o->Delete(inside, cursor).Get(), o.Get());
    EXPECT_EQ(Text(o), " abs(cd)");
    CursorSelection itself(o, 0, 1);
    EXPECT_EQ(o->Delete(itself, cursor)->Type(), LinearMathObject::KindText);
    DeleteResult r = DeleteNotFound;
    o->Delete(o, CursorLeft, cursor, r);
    EXPECT_EQ(r, DeleteIsTarget);

    // Clones are deep and of the same kind.
    CLinearMathObject copy(o->Clone());
    EXPECT_EQ(copy->Type(), LinearMathObject::KindAbs);
    EXPECT_NE(static_cast<UnaryMathObject*>(copy.Get())->Child().Get(), child.Get());
    EXPECT_EQ(Text(copy), " abs(cd)");
}

// Guards the unary templates: the selection (or an empty slot) becomes the
// slot and keeps the cursor.
TEST(UnaryObject, TemplatesWrapTheArgument) {
    kittest::Toolkit kit;
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    SquareRootTemplate root;
    CLinearMathObject r = root.CreateObject(cursor, cursorShown, selection, selectionShown);
    EXPECT_EQ(Text(r), "\xEE\x50()");
    EXPECT_EQ(cursor.m_object.Get(), static_cast<UnaryMathObject*>(r.Get())->Child().Get());
    AbsTemplate abs;
    abs.SetArgument(Leaf("x"));
    EXPECT_EQ(Text(abs.CreateObject(cursor, cursorShown, selection, selectionShown)), " abs(x)");
    PowerTemplate power;
    CLinearMathObject p = power.CreateObject(cursor, cursorShown, selection, selectionShown);
    EXPECT_EQ(p->Type(), LinearMathObject::KindPower);
    EXPECT_EQ(static_cast<PowerMathObject*>(p.Get())->BaseRaise(), 0);
}

} // namespace unary_tests
