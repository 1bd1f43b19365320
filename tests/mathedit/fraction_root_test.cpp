#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/RootMathObject.h"

namespace fraction_root_tests {

using namespace mathtest;

CLinearMathObject Fraction(CLinearMathObject n, CLinearMathObject d) {
    return CLinearMathObject(new DivideMathObject(n, d));
}

CLinearMathObject Root(CLinearMathObject radicand, CLinearMathObject index) {
    return CLinearMathObject(new RootMathObject(radicand, index));
}

DivideMathObject* AsFraction(const CLinearMathObject& o) { return static_cast<DivideMathObject*>(o.Get()); }
RootMathObject* AsRoot(const CLinearMathObject& o) { return static_cast<RootMathObject*>(o.Get()); }

short W(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.right - o->m_boundingBox.left); }
short H(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.bottom - o->m_boundingBox.top); }

// Guards the CAS text of fractions: each part in its own parentheses, a
// part's open parentheses closed inside them, empty parts kept.
TEST(Fraction, LinearTextIsAFullyParenthesisedQuotient) {
    kittest::Toolkit kit;
    const struct {
        const char* numerator;
        const char* denominator;
        const char* text;
    } cases[] = {
        {"a", "b", "((a)/(b))"},
        {"", "", "(()/())"},
        {"sin(x", "b", "((sin(x))/(b))"},
        {"1", "(2+(3", "((1)/((2+(3))))"},
        {"x)", "2", "((x))/(2))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(Fraction(Leaf(c.numerator), Leaf(c.denominator))), c.text) << c.numerator;
}

// Guards the cursor tags of the fraction's pieces, which map a CAS error
// position back to a place in the fraction.
TEST(Fraction, PiecesCarryTheirCursorPlaces) {
    kittest::Toolkit kit;
    CLinearMathObject n = Leaf("(a");
    CLinearMathObject d = Leaf("b");
    CLinearMathObject f = Fraction(n, d);
    RecordingStream s;
    f->ConvertToText(s, nullptr);
    const std::vector<Piece> expected = {
        {"((", f.Get(), 0, false}, {"(a", n.Get(), 0, true}, {")", f.Get(), 1, false}, {")/", n.Get(), 2, false},
        {"(", d.Get(), 0, false},  {"b", d.Get(), 0, true},  {"))", d.Get(), 1, false},
    };
    EXPECT_EQ(s.pieces, expected);

    // The fraction itself selected: its whole text is marked, once.
    CursorSelection whole(f, 0, 1);
    EXPECT_EQ(f->ConvertToText(&whole), QDString("select((((a))/(b)))"));
    CursorSelection inNumerator(n, 1, 2);
    EXPECT_EQ(f->ConvertToText(&inNumerator), QDString("(((select(a)))/(b))"));
    EXPECT_EQ(f->TextIndexToCursorLocation(7, false), CursorLocation(d, 0));
}

// Guards the fraction's layout: the narrower part centred under the wider,
// the parts overlapping by 6 pixels, the baseline half a character plus 3
// pixels below the denominator's top.
TEST(Fraction, LayoutCentresTheNarrowerPart) {
    MathScreen s;
    CLinearMathObject n = Leaf("12345");
    CLinearMathObject d = Leaf("1");
    CLinearMathObject f = Fraction(n, d);
    s.Layout(f, QDPoint(10, 20));
    EXPECT_EQ(W(f), W(n) + 4 + 2);
    EXPECT_EQ(H(f), H(n) + H(d) - 6);
    EXPECT_EQ(n->m_boundingBox.left, 10 + 1 + 2);
    EXPECT_EQ(n->m_boundingBox.top, 20);
    EXPECT_EQ(d->m_boundingBox.left, 10 + 1 + 2 + (W(n) - W(d)) / 2);
    EXPECT_EQ(d->m_boundingBox.top, 20 + H(n) - 6);
    EXPECT_EQ(f->Baseline(), H(d) - LinearMathObject::CharacterSize(-1, nullptr).y / 2 - 3);
}

// Guards the fraction bar: one line across the content box, 4 pixels above
// the numerator's bottom, in the annotation colour when one is set.
TEST(Fraction, BarIsDrawnAcrossTheContent) {
    MathScreen s;
    CLinearMathObject n = Leaf("");
    CLinearMathObject d = Leaf("");
    CLinearMathObject f = Fraction(n, d);
    s.Layout(f, QDPoint(10, 20));
    s.Draw(f);
    const int y = 20 + H(n) - 4;
    const int left = 10 + 1 + 1;                        // content box left + 1
    const int right = f->m_boundingBox.right - 1 - 1;  // content box right - 1
    for (int x = left; x <= right; ++x)
        EXPECT_EQ(s.At(x, y), 0x0000) << x;
    EXPECT_EQ(s.At(left - 1, y), MathScreen::kPaper);
    EXPECT_EQ(s.At(right + 1, y), MathScreen::kPaper);
    EXPECT_EQ(s.Ink(left - 1, y - 1, right + 1, y - 1) + s.Ink(left - 1, y + 1, right + 1, y + 1), 0);

    QDString title("");
    f->SetColorAndTitle(0x07E0, title, 0);
    s.Draw(f);
    EXPECT_EQ(s.At(left, y), 0x07E0);
    EXPECT_EQ(s.At(right, y), 0x07E0);
    // Drawing from a later index draws nothing of a two-dimensional object.
    MathScreen other;
    other.Layout(f, QDPoint(10, 20));
    other.Draw(f, 1);
    EXPECT_EQ(other.Ink(), 0);
}

// Guards entering, leaving and crossing the fraction's parts.
TEST(Fraction, CursorEntersTheWiderPartAndCrossesVertically) {
    MathScreen s;
    CLinearMathObject n = Leaf("12345");
    CLinearMathObject d = Leaf("1");
    CLinearMathObject f = Fraction(n, d);
    s.Layout(f, QDPoint(0, 0));

    CursorLocation at(f, 0);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(n, 0));
    at = CursorLocation(f, 1);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(n, 5));
    at = CursorLocation(f, 0);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorRight, false), CursorMoved);
    EXPECT_EQ(at, CursorLocation(f, 1));

    // Down from the numerator to the nearest place of the denominator.
    at = CursorLocation(n, 3);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorDown, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), d.Get());
    EXPECT_EQ(f->MoveCursorLocation(at, CursorUp, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), n.Get());
    // Up from the numerator and down from the denominator: the parent acts.
    EXPECT_EQ(f->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);
    at = CursorLocation(d, 0);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorDown, true), CursorAtEdge);
    // Left from the start of a part and right from its end leave the fraction.
    EXPECT_EQ(f->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(f, 0));
    at = CursorLocation(n, 5);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(f, 1));
    // A place in neither part: not here.
    CursorLocation elsewhere(Leaf("x"), 0);
    EXPECT_EQ(f->MoveCursorLocation(elsewhere, CursorRight, true), CursorNotHere);

    // Equal widths: the numerator is entered.
    CLinearMathObject n2 = Leaf("ab");
    CLinearMathObject g = Fraction(n2, Leaf("cd"));
    s.Layout(g);
    at = CursorLocation(g, 0);
    g->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(n2, 0));
    // A denominator wider than the numerator is entered from the right at its end.
    CLinearMathObject d3 = Leaf("wide");
    CLinearMathObject h = Fraction(Leaf("x"), d3);
    s.Layout(h);
    at = CursorLocation(h, 1);
    h->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(d3, 4));
}

// Guards hit tests: above the numerator's bottom the numerator answers,
// below it the denominator; left of the content the place before.
TEST(Fraction, HitTestSplitsAtTheNumeratorsBottom) {
    MathScreen s;
    CLinearMathObject n = Leaf("12");
    CLinearMathObject d = Leaf("34");
    CLinearMathObject f = Fraction(n, d);
    s.Layout(f, QDPoint(0, 0));
    const short mid = static_cast<short>((f->m_boundingBox.left + f->m_boundingBox.right) / 2);
    EXPECT_EQ(f->ClosestCursorLocation(QDPoint(mid, static_cast<short>(H(n) - 1))).m_object.Get(), n.Get());
    EXPECT_EQ(f->ClosestCursorLocation(QDPoint(mid, H(n))).m_object.Get(), d.Get());
    EXPECT_EQ(f->ClosestCursorLocation(QDPoint(0, 5)), CursorLocation(f, 0));
    EXPECT_EQ(f->ClosestCursorLocation(QDPoint(static_cast<short>(f->m_boundingBox.right), 5)),
              CursorLocation(f, 1));
}

// Guards backspace in an emptied part: the other part takes the fraction's
// place; with both parts empty the fraction stays for the parent.
TEST(Fraction, DeletingAnEmptyPartLeavesTheOther) {
    kittest::Toolkit kit;
    CLinearMathObject n = Leaf("12");
    CLinearMathObject d = Leaf("");
    CLinearMathObject f = Fraction(n, d);
    CLinearMathObject row = RowOf({Leaf("a"), f});
    CursorLocation cursor(d, 0);
    DeleteResult r = DeleteNotFound;
    CLinearMathObject result = row->Delete(d, CursorLeft, cursor, r);
    EXPECT_EQ(r, DeleteDone);
    EXPECT_EQ(Text(result), "a12");
    EXPECT_EQ(cursor, CursorLocation(result, 3));

    CLinearMathObject g = Fraction(Leaf(""), Leaf("7"));
    CLinearMathObject num = AsFraction(g)->Numerator();
    r = DeleteNotFound;
    CLinearMathObject kept = g->Delete(num, CursorRight, cursor, r);
    EXPECT_EQ(r, DeleteDone);
    EXPECT_EQ(Text(kept), "7");
    EXPECT_EQ(cursor, CursorLocation(kept, 0));

    CLinearMathObject empty = Fraction(Leaf(""), Leaf(""));
    r = DeleteNotFound;
    EXPECT_EQ(empty->Delete(AsFraction(empty)->Denominator(), CursorLeft, cursor, r).Get(), empty.Get());
    EXPECT_EQ(r, DeleteIsTarget);
    // A target inside a part is reported found, the fraction kept.
    CLinearMathObject inner = Leaf("x");
    CLinearMathObject deep = Fraction(RowOf({inner, Box()}), Leaf("2"));
    r = DeleteNotFound;
    EXPECT_EQ(deep->Delete(inner, CursorLeft, cursor, r).Get(), deep.Get());
    EXPECT_EQ(r, DeleteIsTarget);
}

// Guards the fraction template: a selection becomes the numerator and the
// cursor waits in the empty denominator; without one it starts on top.
TEST(Fraction, TemplateWrapsTheSelectionOrBuildsEmptyParts) {
    kittest::Toolkit kit;
    unsigned char cursorShown = 1;
    unsigned char selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    {
        DivideTemplate t(true);
        CLinearMathObject argument = Leaf("x+1");
        t.SetArgument(argument);
        CLinearMathObject f = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(f), "((x+1)/())");
        EXPECT_EQ(cursor, CursorLocation(AsFraction(f)->Denominator(), 0));
        EXPECT_EQ(selectionShown, 0);
    }
    {
        DivideTemplate t(true);
        CLinearMathObject f = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(cursor, CursorLocation(AsFraction(f)->Numerator(), 0));
    }
    {
        DivideTemplate t(false);
        t.SetArgument(Leaf("y"));
        CLinearMathObject f = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(f), "(()/(y))");
        EXPECT_EQ(cursor, CursorLocation(AsFraction(f)->Numerator(), 0));
        DivideTemplate u(false);
        CLinearMathObject g = u.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(cursor, CursorLocation(AsFraction(g)->Denominator(), 0));
    }
}

// Guards a selection whose ends lie in both parts: it takes the whole
// fraction, from before it to after it.
TEST(Fraction, SelectionAcrossPartsTakesTheWholeFraction) {
    kittest::Toolkit kit;
    CLinearMathObject n = Leaf("12");
    CLinearMathObject d = Leaf("34");
    CLinearMathObject f = Fraction(n, d);
    CursorLocation a(n, 1);
    CursorLocation b(d, 1);
    CursorSelection out;
    EXPECT_EQ(f->GetSelection(a, b, out), 3);
    EXPECT_EQ(a, CursorLocation(f, 0));
    EXPECT_EQ(b, CursorLocation(f, 1));
    EXPECT_EQ(out, CursorSelection(f, 0, 1));
    a = CursorLocation(n, 0);
    b = CursorLocation(n, 2);
    EXPECT_EQ(f->GetSelection(a, b, out), 3);
    EXPECT_EQ(out, CursorSelection(n, 0, 2));
    a = CursorLocation(n, 0);
    b = CursorLocation(Leaf("z"), 0);
    EXPECT_EQ(f->GetSelection(a, b, out), 1);
    EXPECT_EQ(a, CursorLocation(f, 0));
}

// Guards the CAS text of roots: an empty index is a square root, an index
// is a reciprocal exponent in its own parentheses.
TEST(Root, LinearTextIsAPowerWithAReciprocalExponent) {
    kittest::Toolkit kit;
    const struct {
        const char* radicand;
        const char* index;
        const char* text;
    } cases[] = {
        {"x", "3", "((x)^(1/(3)))"},
        {"x", "", "((x)^(1/2))"},
        {"", "", "(()^(1/2))"},
        {"ln(x", "(n", "((ln(x))^(1/((n))))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(Root(Leaf(c.radicand), Leaf(c.index))), c.text) << c.radicand << " " << c.index;
}

// Guards the root's layout: the radicand after the index and the sign, a
// tall index centring the radicand on its height a pixel high.
TEST(Root, LayoutPlacesIndexAndRadicand) {
    MathScreen s;
    CLinearMathObject radicand = Leaf("x");
    CLinearMathObject index = Leaf("3");
    CLinearMathObject r = Root(radicand, index);
    s.Layout(r, QDPoint(10, 20));
    EXPECT_EQ(index->m_boundingBox.left, 11);
    EXPECT_EQ(index->m_boundingBox.top, 20);
    // The index (height h) is taller than the radicand plus 3: e = h + 6,
    // f = h + 3, so the radicand moves down (e - f) / 2 = 1 and up 1.
    EXPECT_EQ(radicand->m_boundingBox.left, 11 + W(index) + 11);
    EXPECT_EQ(radicand->m_boundingBox.top, 20 + 3);
    EXPECT_EQ(r->m_boundingBox.right, radicand->m_boundingBox.right + 1 + 2);
    EXPECT_EQ(H(r), H(index) + 6 + 5);
    EXPECT_EQ(r->Baseline(), radicand->Baseline() + r->m_boundingBox.bottom - radicand->m_boundingBox.bottom);

    // A tall radicand: the index keeps the top, no centring.
    CLinearMathObject tall = BoxWith(Leaf("y"), 20, 60);
    CLinearMathObject q = Root(tall, Leaf("3"));
    s.Layout(q, QDPoint(0, 0));
    EXPECT_EQ(tall->m_boundingBox.top, 3);
    EXPECT_EQ(H(q), 60 + 3 + 5);
}

// Guards the radical sign's strokes: the tick pixel, the thick first
// strokes, the long stroke and the bar over the radicand; a sign taller
// than 30 pixels starts its stroke and bar 2 pixels later.
TEST(Root, SignIsDrawnStrokeByStroke) {
    for (const bool tall : {false, true}) {
        MathScreen s;
        CLinearMathObject radicand = tall ? BoxWith(Leaf("y"), 20, 60) : Leaf("x");
        CLinearMathObject index = Leaf("");
        CLinearMathObject r = Root(radicand, index);
        s.Layout(r, QDPoint(10, 20));
        s.Draw(r);
        const QDCompactRect& b = r->m_boundingBox;
        const int L = b.left + W(index);
        const int T = b.top + 5;
        const int B = b.bottom - 6;
        const int R = b.right - 1;
        const int e = tall ? 2 : 0;
        ASSERT_EQ(B - T > 30, tall);
        EXPECT_EQ(s.At(L, B - 10), 0x0000);
        EXPECT_EQ(s.At(L - 1, B - 10), MathScreen::kPaper);
        // Thick strokes: two pixels wide.
        for (int y = B - 10; y <= B - 8; ++y) {
            EXPECT_EQ(s.At(L + 1, y), 0x0000) << y;
            EXPECT_EQ(s.At(L + 2, y), 0x0000) << y;
        }
        EXPECT_EQ(s.At(L + 3, B - 2), 0x0000);
        EXPECT_EQ(s.At(L + 4, B - 2), 0x0000);
        EXPECT_EQ(s.At(L + 4, B - 1), MathScreen::kPaper);
        // The bar over the radicand.
        for (int x = L + 9 + e; x <= R - e; ++x)
            EXPECT_EQ(s.At(x, T), 0x0000) << x;
        EXPECT_EQ(s.At(R - e + 1, T), MathScreen::kPaper);
        EXPECT_EQ(s.Ink(L, T - 1, R + 1, T - 1), 0);
        EXPECT_EQ(s.window->lineWidth, 1);
    }
}

// Guards the root's cursor order: index first, then radicand.
TEST(Root, CursorRunsThroughIndexThenRadicand) {
    MathScreen s;
    CLinearMathObject radicand = Leaf("xy");
    CLinearMathObject index = Leaf("");
    CLinearMathObject r = Root(radicand, index);
    s.Layout(r);
    CursorLocation at(r, 0);
    EXPECT_EQ(r->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(index, 0));
    EXPECT_EQ(r->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(radicand, 0));
    at = CursorLocation(radicand, 2);
    EXPECT_EQ(r->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(r, 1));
    EXPECT_EQ(r->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(radicand, 2));
    at = CursorLocation(radicand, 0);
    EXPECT_EQ(r->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(index, 0));
    EXPECT_EQ(r->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(r, 0));
    at = CursorLocation(radicand, 1);
    EXPECT_EQ(r->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);

    // Hits left of the middle between index and radicand go to the index.
    const short split = static_cast<short>((index->m_boundingBox.right + radicand->m_boundingBox.left) / 2);
    EXPECT_EQ(r->ClosestCursorLocation(QDPoint(static_cast<short>(split - 1), 10)).m_object.Get(), index.Get());
    EXPECT_EQ(r->ClosestCursorLocation(QDPoint(split, 10)).m_object.Get(), radicand.Get());
}

// Guards the root template: the argument under the sign, the cursor in
// the empty index.
TEST(Root, TemplatePutsTheCursorInTheIndex) {
    kittest::Toolkit kit;
    RootTemplate t;
    t.SetArgument(Leaf("8"));
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    CLinearMathObject r = t.CreateObject(cursor, cursorShown, selection, selectionShown);
    EXPECT_EQ(Text(r), "((8)^(1/2))");
    EXPECT_EQ(cursor, CursorLocation(AsRoot(r)->Index(), 0));
    EXPECT_EQ(selectionShown, 0);
}

} // namespace fraction_root_tests
