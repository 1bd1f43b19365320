/*
 * Checks the CAS text, pixels, layout, cursor moves and templates of the Fourier and Laplace
 * transforms, the Heaviside, gamma and delta functions, the delta derivative and the n-th
 * derivative. Small factories build each object around leaf slots, and the tests often keep the
 * slot handles so that cursors and results can be compared by object identity. Geometry tests run
 * Layout first, since boxes and glyph origins are read after it, then Draw, then probe pixels
 * relative to the glyph origin. An insertion can replace a slot, so slots are fetched again from
 * the object afterwards.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "mathedit/DeltaDerivMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/FourierMathObject.h"
#include "mathedit/HeavisideMathObject.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/NthDerivativeMathObject.h"
#include "mathedit/UnaryMathObject.h"

namespace transform_function_tests {

using namespace mathtest;

constexpr uint16_t kInk = 0x0000;

// Slots are passed as expression, source variable, target variable, the same order in which the
// text lists them: f(t), t, w gives " fourier(f(t),t,w)".
template <typename Kind>
CLinearMathObject Transform(CLinearMathObject e, CLinearMathObject s, CLinearMathObject t) {
    return CLinearMathObject(new Kind(e, s, t));
}
template <typename Kind>
CLinearMathObject Special(CLinearMathObject a) {
    return CLinearMathObject(new Kind(a));
}
CLinearMathObject DeltaDeriv(CLinearMathObject a, CLinearMathObject n) {
    return CLinearMathObject(new DeltaDerivMathObject(a, n));
}
CLinearMathObject NthDerivative(CLinearMathObject f, CLinearMathObject x, CLinearMathObject n) {
    return CLinearMathObject(new NthDerivativeMathObject(f, x, n));
}
CLinearMathObject Fraction(const char* a, const char* b) {
    return CLinearMathObject(new DivideMathObject(Leaf(a), Leaf(b)));
}
// Baseline() is measured upward from the bottom of the box, so this turns it into a screen y that
// can be compared with glyph positions. With bottom 40 and Baseline() 12 the result is 28.
int BaselineY(LinearMathObject* o) { return o->m_boundingBox.bottom - o->Baseline(); }

// Guards the CAS texts of every kind in this group, byte for byte: names,
// leading blanks, the optional delta order and the n-th derivative's "1".
TEST(TransformsAndFunctions, LinearTexts) {
    kittest::Toolkit kit;
    // Empty slots are part of the contract: a transform keeps its commas, the delta derivative
    // drops comma and order together, and the n-th derivative falls back to order 1.
    const struct {
        CLinearMathObject object;
        const char* text;
    } cases[] = {
        {Transform<FourierMathObject>(Leaf("f(t)"), Leaf("t"), Leaf("w")), " fourier(f(t),t,w)"},
        {Transform<InvFourierMathObject>(Leaf("g"), Leaf("w"), Leaf("t")), " invfourier(g,w,t)"},
        {Transform<LaplaceMathObject>(Leaf("f"), Leaf("t"), Leaf("s")), " laplace(f,t,s)"},
        {Transform<InvLaplaceMathObject>(Leaf(""), Leaf(""), Leaf("")), " invlaplace(,,)"},
        {Special<HeavisideMathObject>(Leaf("x")), " heaviside(x)"},
        {Special<GammaMathObject>(Leaf("x")), " gamma(x)"},
        {Special<DeltaMathObject>(Leaf("x")), " delta(x)"},
        {DeltaDeriv(Leaf("x"), Leaf("2")), " delta(x,2)"},
        {DeltaDeriv(Leaf("x"), Leaf("")), " delta(x)"},
        {NthDerivative(Leaf("f(x)"), Leaf("x"), Leaf("2")), "diff(f(x),x,2)"},
        {NthDerivative(Leaf("f(x)"), Leaf("x"), Leaf("")), "diff(f(x),x,1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.object), c.text);
    // Typing an order gives the delta its second argument.
    CLinearMathObject order = Leaf("");
    // The object is built on the same leaf that `order` holds, so a cursor naming that leaf
    // addresses the slot inside the object.
    CLinearMathObject d = DeltaDeriv(Leaf("x"), order);
    CursorLocation at(order, 0);
    // The call starts at the root and has to find its way down to the leaf named by the cursor.
    // The text is then read from `d` again, so the edit must take effect within the existing
    // object.
    d->InsertText(at, "n");
    EXPECT_EQ(Text(d), " delta(x,n)");
    // The object itself selected is marked once.
    CLinearMathObject h = Special<GammaMathObject>(Leaf("y"));
    // At its own level an object has two positions, 0 before it and 1 after it, so 0 to 1 covers
    // it whole.
    CursorSelection whole(h, 0, 1);
    // The selection mark opens before the name's leading blank, hence the blank after "select(".
    EXPECT_EQ(h->ConvertToText(&whole), QDString("select( gamma(y))"));
}

// Guards the cursor tags of the pieces, which map CAS errors back into the
// slots.
TEST(TransformsAndFunctions, CursorTagsOfTheTexts) {
    kittest::Toolkit kit;
    // The leaves are kept in variables because the expected pieces compare object pointers, not
    // only texts.
    CLinearMathObject e = Leaf("f"), s = Leaf("t"), t = Leaf("w");
    CLinearMathObject f = Transform<LaplaceMathObject>(e, s, t);
    RecordingStream out;
    f->ConvertToText(out, nullptr);
    // Each piece holds its text, the object and index it maps back to, and a flag that is true
    // here just for text written by a leaf. Punctuation after a slot points to that slot's end:
    // the comma after "f" carries index 1 of the expression. The blank and "(" also map to the
    // expression's index 1, while the name maps to the transform itself.
    const std::vector<Piece> transform = {
        {" ", e.Get(), 1, false},       {"laplace", f.Get(), 0, false}, {"(", e.Get(), 1, false},
        {"f", e.Get(), 0, true},        {",", e.Get(), 1, false},       {"t", s.Get(), 0, true},
        {",", s.Get(), 1, false},       {"w", t.Get(), 0, true},        {")", t.Get(), 1, false}};
    EXPECT_EQ(out.pieces, transform);

    CLinearMathObject x = Leaf("x");
    CLinearMathObject h = Special<HeavisideMathObject>(x);
    RecordingStream out2;
    h->ConvertToText(out2, nullptr);
    // Unlike a transform, a special function tags everything before its argument, blank and "("
    // included, with its own position 0.
    const std::vector<Piece> special = {{" ", h.Get(), 0, false},
                                        {"heaviside", h.Get(), 0, false},
                                        {"(", h.Get(), 0, false},
                                        {"x", x.Get(), 0, true},
                                        {")", x.Get(), 1, false}};
    EXPECT_EQ(out2.pieces, special);

    CLinearMathObject a = Leaf("x"), n = Leaf("3");
    CLinearMathObject dd = DeltaDeriv(a, n);
    RecordingStream out3;
    dd->ConvertToText(out3, nullptr);
    // The blank, name and "(" form a single piece here, so the split differs from the plain delta
    // although the characters are the same.
    const std::vector<Piece> delta = {{" delta(", dd.Get(), 0, false},
                                      {"x", a.Get(), 0, true},
                                      {",", a.Get(), 1, false},
                                      {"3", n.Get(), 0, true},
                                      {")", n.Get(), 1, false}};
    EXPECT_EQ(out3.pieces, delta);

    CLinearMathObject ex = Leaf("g"), v = Leaf("x"), o = Leaf("");
    CLinearMathObject nd = NthDerivative(ex, v, o);
    RecordingStream out4;
    nd->ConvertToText(out4, nullptr);
    // An empty order writes no piece of its own. The substitute "1" maps to the derivative object,
    // and ")" maps to index 0 of the order, the one position an empty leaf has.
    const std::vector<Piece> nth = {{"diff(", nd.Get(), 0, false}, {"g", ex.Get(), 0, true},
                                    {",", ex.Get(), 1, false},     {"x", v.Get(), 0, true},
                                    {",", v.Get(), 1, false},      {"1", nd.Get(), 0, false},
                                    {")", o.Get(), 0, false}};
    EXPECT_EQ(out4.pieces, nth);
}

// Guards the transform letters as pixels, the inverse mark 3 pixels further
// left on the L, and the subscript 5 pixels below the letter's top.
TEST(TransformsAndFunctions, TransformLettersAndSubscript) {
    // Offsets count from the glyph origin. Ink on the inverse F at (16,3), (22,6) and (22,1)
    // returns on the inverse L at (13,3), (19,6) and (19,1). The paper points catch a mark drawn
    // in the wrong place or on a kind that has none.
    const struct {
        CLinearMathObject object;
        std::vector<std::pair<int, int>> ink;
        std::vector<std::pair<int, int>> paper;
    } cases[] = {
        {Transform<FourierMathObject>(Leaf("f"), Leaf("t"), Leaf("w")),
         {{4, 0}, {9, 0}, {14, 0}, {7, 8}, {1, 16}, {9, 9}, {10, 6}},
         {{20, 3}, {0, 0}}},
        {Transform<InvFourierMathObject>(Leaf("f"), Leaf("t"), Leaf("w")),
         {{4, 0}, {16, 3}, {20, 3}, {20, 4}, {22, 6}, {25, 6}, {22, 1}, {23, 2}},
         {{13, 3}}},
        {Transform<LaplaceMathObject>(Leaf("f"), Leaf("t"), Leaf("s")),
         {{8, 0}, {11, 0}, {7, 1}, {2, 15}, {9, 16}, {14, 15}},
         {{13, 3}, {20, 3}}},
        {Transform<InvLaplaceMathObject>(Leaf("f"), Leaf("t"), Leaf("s")),
         {{8, 0}, {13, 3}, {17, 3}, {19, 6}, {22, 6}, {19, 1}},
         {{25, 6}, {22, 1}}},
    };
    for (const auto& c : cases) {
        // A new screen for each case keeps the ink of one letter from satisfying the probes of the
        // next.
        MathScreen s;
        s.Layout(c.object, QDPoint(10, 30));
        s.Draw(c.object);
        // All four kinds are handled through FourierMathObject, so the accessors used below must
        // stay common to them.
        auto* f = static_cast<FourierMathObject*>(c.object.Get());
        const QDPoint g = f->GlyphOrigin();
        for (auto [x, y] : c.ink)
            EXPECT_EQ(s.At(g.x + x, g.y + y), kInk) << c.object->Type() << " " << x << "," << y;
        for (auto [x, y] : c.paper)
            EXPECT_EQ(s.At(g.x + x, g.y + y), MathScreen::kPaper) << c.object->Type() << " " << x << "," << y;
        // Drawing has to leave the window's line width at 1, or later drawing in the same window
        // would inherit another width.
        EXPECT_EQ(s.window->lineWidth, 1);
        EXPECT_EQ(f->SourceVariable()->m_boundingBox.top, g.y + 5);
        // The letter's lowest probed ink is in row 16, yet the baseline lies at 18, one pixel
        // lower than the 17 used for the special functions.
        EXPECT_EQ(g.y + 18, BaselineY(f->Operand().Get()));
    }
    // A tall expression lowers the letter onto its baseline.
    MathScreen s;
    CLinearMathObject tall = Transform<FourierMathObject>(Fraction("1", "t"), Leaf("t"), Leaf("w"));
    s.Layout(tall, QDPoint(0, 0));
    auto* f = static_cast<FourierMathObject*>(tall.Get());
    // The object is laid out at y = 0, so any positive glyph y means the fraction pushed the
    // letter down.
    EXPECT_GT(f->GlyphOrigin().y, 0);
    EXPECT_EQ(f->GlyphOrigin().y + 18, BaselineY(f->Operand().Get()));
    EXPECT_EQ(f->SourceVariable()->m_boundingBox.top, f->GlyphOrigin().y + 5);
    // This is the baseline relation solved for Baseline(): the whole object reports the same
    // baseline as its expression, so it lines up with neighbours in a row.
    EXPECT_EQ(tall->Baseline(), tall->m_boundingBox.bottom - (f->GlyphOrigin().y + 18));
}

// Guards the transform's cursor path (subscript, expression, target, out)
// and the fresh template: empty subscript with the cursor in it.
TEST(TransformsAndFunctions, TransformCursorAndTemplate) {
    kittest::Toolkit kit;
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    FourierTemplate t;
    CLinearMathObject argument = Leaf("f");
    // The argument has to be set before CreateObject, which places it in the expression slot and
    // leaves both variables empty.
    t.SetArgument(argument);
    CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
    auto* f = static_cast<FourierMathObject*>(o.Get());
    EXPECT_EQ(Text(o), " fourier(f,,)");
    EXPECT_EQ(cursor, CursorLocation(f->SourceVariable(), 0));
    // Identity, not equal text: the template must use the given object itself, because the path
    // below addresses it through `argument`.
    EXPECT_EQ(f->Expression().Get(), argument.Get());

    CursorLocation at(o, 0);
    // A one-character slot gives two stops, before and after the character, while an empty slot
    // gives one. The start (o,0) is not in the list.
    const std::vector<CursorLocation> path = {CursorLocation(f->SourceVariable(), 0), CursorLocation(argument, 0),
                                              CursorLocation(argument, 1), CursorLocation(f->TargetVariable(), 0),
                                              CursorLocation(o, 1)};
    for (const CursorLocation& expected : path) {
        EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorMoved);
        EXPECT_EQ(at, expected);
    }
    EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorAtEdge);
    // The cursor already stands on the last entry, so the walk back begins one before it, at index
    // 3 of the five. The step to (o,0) is checked separately after the loop.
    for (int k = static_cast<int>(path.size()) - 2; k >= 0; --k) {
        EXPECT_EQ(o->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
        EXPECT_EQ(at, path[static_cast<size_t>(k)]);
    }
    EXPECT_EQ(o->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(o, 0));
    at = CursorLocation(argument, 0);
    // The subscript is no vertical neighbour of the expression: Up finds nothing inside the object
    // and reports the edge.
    EXPECT_EQ(o->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);

    // Typing into the empty target replaces its slot; the next layout
    // brackets the new one.
    MathScreen s;
    CursorLocation target(f->TargetVariable(), 0);
    CLinearMathObject box = Box(10, 20);
    // The target is fetched again after this call, since the slot then holds a different object
    // from the one the cursor named.
    o->Insert(target, box);
    s.Layout(o);
    // Param() is the bracketing object around the target. It must point to the new child after
    // Layout, otherwise the replaced slot would still be shown.
    EXPECT_TRUE(static_cast<UnaryMathObject*>(f->Param().Get())->HasChild(f->TargetVariable()));
    EXPECT_EQ(Text(o), " fourier(f,,F)");
    // A point 12 pixels in from the right edge must resolve to the inserted box, which shows that
    // hit testing follows the replacement too.
    EXPECT_EQ(f->ClosestCursorLocation(QDPoint(static_cast<short>(o->m_boundingBox.right - 12), 10)).m_object.Get(),
              box.Get());
}

// Guards the special-function letters and layout: the letter cell 13 x 17
// on the argument's baseline, the box without the usual right margin, and
// the brackets rebuilt after the argument was replaced.
TEST(TransformsAndFunctions, SpecialFunctionLettersAndLayout) {
    const struct {
        CLinearMathObject object;
        std::vector<std::pair<int, int>> ink;
    } cases[] = {
        {Special<HeavisideMathObject>(Leaf("x")), {{4, 0}, {7, 0}, {12, 0}, {15, 0}, {8, 8}, {1, 16}, {12, 16}}},
        {Special<GammaMathObject>(Leaf("x")), {{1, 0}, {13, 0}, {2, 8}, {3, 16}, {12, 1}, {13, 2}}},
        // The delta one pixel right of the letter cell.
        {Special<DeltaMathObject>(Leaf("x")), {{5, 2}, {8, 2}, {4, 7}, {7, 7}, {3, 16}, {6, 16}, {1, 12}}},
        {DeltaDeriv(Leaf("x"), Leaf("2")), {{5, 2}, {8, 2}, {4, 7}, {7, 7}, {3, 16}, {6, 16}, {1, 12}}},
    };
    for (const auto& c : cases) {
        MathScreen s;
        s.Layout(c.object, QDPoint(10, 30));
        s.Draw(c.object);
        // Heaviside, gamma and delta share one glyph accessor, but the delta derivative is reached
        // through its own class, so the kind has to be tested before the cast.
        const QDPoint g = c.object->Type() == LinearMathObject::KindDeltaDeriv
                              ? static_cast<DeltaDerivMathObject*>(c.object.Get())->GlyphOrigin()
                              : static_cast<HeavisideMathObject*>(c.object.Get())->GlyphOrigin();
        for (auto [x, y] : c.ink)
            EXPECT_EQ(s.At(g.x + x, g.y + y), kInk) << c.object->Type() << " " << x << "," << y;
        EXPECT_EQ(s.window->lineWidth, 1);
    }
    // Delta and delta derivative draw the same letter.
    std::vector<uint16_t> letters[2];
    for (int k = 0; k < 2; ++k) {
        MathScreen screen;
        CLinearMathObject o = k == 0 ? Special<DeltaMathObject>(Leaf("x")) : DeltaDeriv(Leaf("x"), Leaf(""));
        screen.Layout(o, QDPoint(0, 0));
        screen.Draw(o);
        const QDPoint g = k == 0 ? static_cast<HeavisideMathObject*>(o.Get())->GlyphOrigin()
                                 : static_cast<DeltaDerivMathObject*>(o.Get())->GlyphOrigin();
        // Reads the 13 x 17 cell row by row, 221 pixels for each letter, from each object's own
        // origin, so a different position in the layout does not matter.
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 13; ++x)
                letters[k].push_back(screen.At(g.x + x, g.y + y));
    }
    EXPECT_EQ(letters[0], letters[1]);

    // A tall argument: the letter's bottom on its baseline, no right margin.
    MathScreen s;
    CLinearMathObject tall = Special<HeavisideMathObject>(Fraction("1", "2"));
    s.Layout(tall, QDPoint(0, 0));
    auto* h = static_cast<HeavisideMathObject*>(tall.Get());
    EXPECT_GT(h->GlyphOrigin().y, 0);
    // The probed letters end in row 16, so a baseline at 17 puts it directly beneath the letter.
    EXPECT_EQ(h->GlyphOrigin().y + 17, BaselineY(h->Operand().Get()));
    EXPECT_EQ(tall->m_boundingBox.right, h->Operand()->m_boundingBox.right);
    EXPECT_EQ(tall->Baseline(), h->Operand()->Baseline());

    // Typing into the empty argument replaces it; brackets follow.
    CLinearMathObject argument = Leaf("");
    CLinearMathObject g = Special<GammaMathObject>(argument);
    auto* gamma = static_cast<HeavisideMathObject*>(g.Get());
    CursorLocation at(argument, 0);
    CLinearMathObject box = Box(10, 20);
    g->Insert(at, box);
    s.Layout(g, QDPoint(0, 0));
    // Operand() is the bracketing object and Child() the bare argument. The check needs the Layout
    // above, which renews the link between them.
    EXPECT_TRUE(static_cast<UnaryMathObject*>(gamma->Operand().Get())->HasChild(gamma->Child()));
    // The box begins 11 pixels inside the bracketed operand: an operand starting at x = 14 puts it
    // at x = 25.
    EXPECT_EQ(box->m_boundingBox.left, gamma->Operand()->m_boundingBox.left + 10 + 1);

    // A colour goes to the argument only; the letter keeps the text colour.
    MathScreen c;
    CLinearMathObject coloured = Special<HeavisideMathObject>(Leaf("x"));
    QDString title("t");
    coloured->SetColorAndTitle(0xF800, title, 0);
    c.Layout(coloured, QDPoint(0, 0));
    c.Draw(coloured);
    const QDPoint gc = static_cast<HeavisideMathObject*>(coloured.Get())->GlyphOrigin();
    // (4,0) is one of the Heaviside ink points above. Since 0xF800 differs from kInk, the check
    // fails if the letter takes the argument's colour.
    EXPECT_EQ(c.At(gc.x + 4, gc.y), kInk);
    EXPECT_TRUE(static_cast<HeavisideMathObject*>(coloured.Get())->Child()->m_hasColorAndTitle);
}

// Guards the delta derivative: order raised 5 pixels above the baseline,
// cursor order (order, then argument) and its template.
TEST(TransformsAndFunctions, DeltaDerivativeOrderAndCursor) {
    MathScreen s;
    DeltaDerivTemplate t;
    CLinearMathObject argument = Leaf("x");
    t.SetArgument(argument);
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
    auto* d = static_cast<DeltaDerivMathObject*>(o.Get());
    // The cursor waits in the order although the argument is already filled.
    EXPECT_EQ(cursor, CursorLocation(d->Order(), 0));
    EXPECT_EQ(Text(o), " delta(x)");

    // A short and a tall order must both end at the same height over the baseline, so extra height
    // grows upward. With the glyph at y = 20 the baseline is 37 and the order's bottom 32.
    for (CLinearMathObject tall : {Leaf("2"), Fraction("1", "2")}) {
        CLinearMathObject dd = DeltaDeriv(Leaf("x"), tall);
        s.Layout(dd, QDPoint(0, 0));
        auto* p = static_cast<DeltaDerivMathObject*>(dd.Get());
        EXPECT_EQ(p->Derivative()->m_boundingBox.bottom, p->GlyphOrigin().y + 17 - 5);
        EXPECT_EQ(dd->Baseline(), dd->m_boundingBox.bottom - (p->GlyphOrigin().y + 17));
    }

    // The slot handle is kept before any move, so that going right and coming back left are
    // compared with the same object.
    const CLinearMathObject order = d->Order();
    CursorLocation at(o, 0);
    EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(order, 0));
    EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(argument, 0));
    EXPECT_EQ(o->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(order, 0));
    EXPECT_EQ(o->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(o, 0));
    // Leaving the argument on the right goes straight to the position after the object, without
    // another visit to the order.
    at = CursorLocation(argument, 1);
    EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(o, 1));
    at = CursorLocation(argument, 0);
    EXPECT_EQ(o->MoveCursorLocation(at, CursorDown, true), CursorAtEdge);
}

// Guards the n-th derivative: one order object shown in both exponents,
// the fraction's layout and bar, its cursor moves and where typed objects
// land.
TEST(TransformsAndFunctions, NthDerivativeLayoutDrawingAndCursor) {
    MathScreen s;
    CLinearMathObject expression = Leaf("f");
    CLinearMathObject variable = Leaf("x");
    CLinearMathObject order = Leaf("2");
    CLinearMathObject o = NthDerivative(expression, variable, order);
    auto* n = static_cast<NthDerivativeMathObject*>(o.Get());
    s.Layout(o, QDPoint(10, 30));
    s.Draw(o);
    const QDPoint d = LinearMathObject::CharacterSize(-1, nullptr);
    NthDerivativeMathObject::Places p;
    // The places are computed after Layout. They are needed because one order object has one
    // bounding box but appears at two positions.
    n->ComputeLocalOrigins(p);
    // The denominator starts at the object's left edge; the narrower
    // numerator is centred over the bar.
    EXPECT_EQ(p.denominatorD.x, o->m_boundingBox.left);
    EXPECT_EQ(p.variable.x, o->m_boundingBox.left + d.x);
    // The denominator holds d, variable and order, the numerator just d and order, so the centred
    // numerator starts further right.
    EXPECT_GT(p.numeratorD.x, p.denominatorD.x);
    EXPECT_EQ(p.numeratorOrder.x, p.numeratorD.x + d.x);
    // The order's own box describes the place in the numerator. The denominator's place is
    // available only through Places.
    EXPECT_EQ(order->m_boundingBox.left, p.numeratorOrder.x);
    EXPECT_EQ(n->OrderCopy().Get(), order.Get());
    // The order is drawn at both places.
    const int w = order->m_boundingBox.right - order->m_boundingBox.left;
    const int h = order->m_boundingBox.bottom - order->m_boundingBox.top;
    // Width and height come from the single box and serve both places, since the same object is
    // drawn twice.
    EXPECT_GT(s.Ink(p.numeratorOrder.x, p.numeratorOrder.y, p.numeratorOrder.x + w, p.numeratorOrder.y + h), 0);
    EXPECT_GT(s.Ink(p.denominatorOrder.x, p.denominatorOrder.y, p.denominatorOrder.x + w, p.denominatorOrder.y + h),
              0);
    // The bar under the numerator's d.
    int barY = p.numeratorD.y + LinearMathObject::CharacterSize('d', nullptr).y;
    // The bar lies under whichever reaches lower, the d or its exponent. If the d ends at 48 and
    // the order at 44, the bar is at 48.
    if (p.numeratorOrder.y + h > barY)
        barY = p.numeratorOrder.y + h;
    const int barRight = n->Operand()->m_boundingBox.left - 2;
    // The bar is probed from 2 pixels inside the left edge to 2 pixels before the operand, and
    // every pixel between must be ink.
    for (int x = o->m_boundingBox.left + 2; x <= barRight; ++x)
        EXPECT_EQ(s.At(x, barY), kInk) << x;

    // Up from the variable into the order, down back.
    CursorLocation at(variable, 1);
    // Up and Down keep the index: the end of the variable leads to the end of the order and back.
    EXPECT_EQ(o->MoveCursorLocation(at, CursorUp, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(order, 1));
    EXPECT_EQ(o->MoveCursorLocation(at, CursorDown, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(variable, 1));
    // Right: variable, order, expression, out.
    at = CursorLocation(o, 0);
    // The order is shown twice but visited once, so two stops for each of the three slots and the
    // exit make seven.
    const std::vector<CursorLocation> path = {CursorLocation(variable, 0), CursorLocation(variable, 1),
                                              CursorLocation(order, 0),    CursorLocation(order, 1),
                                              CursorLocation(expression, 0), CursorLocation(expression, 1),
                                              CursorLocation(o, 1)};
    for (const CursorLocation& expected : path) {
        EXPECT_EQ(o->MoveCursorLocation(at, CursorRight, true), CursorMoved);
        EXPECT_EQ(at, expected);
    }
    at = CursorLocation(expression, 0);
    EXPECT_EQ(o->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(order, 1));

    // Typed characters go into the slot and both exponents show them; a
    // fraction typed in the order lands at the start of the expression.
    at = CursorLocation(order, 1);
    o->InsertText(at, "3");
    EXPECT_EQ(Text(o), "diff(f,x,23)");
    // After typing, both exponents must still refer to one object. If only one reference followed
    // the edit, they would show different orders.
    EXPECT_EQ(n->OrderCopy().Get(), n->Order().Get());
    CLinearMathObject fraction = Fraction("1", "2");
    // The order is fetched from the object again, because the handle taken before the typing need
    // not be the current slot.
    at = CursorLocation(n->Order(), 1);
    o->Insert(at, fraction);
    // The order still holds just "23", so the fraction did not enter the exponent.
    EXPECT_EQ(n->Order()->m_length, 2);
    // The second test covers an expression that is the fraction itself, since an object with parts
    // searches only below itself in Contains.
    EXPECT_TRUE(n->Expression()->Contains(fraction.Get()) || n->Expression().Get() == fraction.Get());
    EXPECT_EQ(Text(o), "diff(((1)/(2))f,x,23)");
}

// Guards the n-th derivative's template and copies: cursor in the empty
// variable; a copy owns its slots and its order copy equals its order.
TEST(TransformsAndFunctions, NthDerivativeTemplateAndClone) {
    kittest::Toolkit kit;
    NthDerivativeTemplate t;
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
    auto* n = static_cast<NthDerivativeMathObject*>(o.Get());
    EXPECT_EQ(cursor, CursorLocation(n->Variable(), 0));
    EXPECT_EQ(Text(o), "diff(,,1)");
    // The handle to the source object is a temporary that ends with this statement, so the checks
    // below read the copy after it is gone.
    CLinearMathObject copy(NthDerivative(Leaf("f"), Leaf("x"), Leaf("4"))->Clone());
    auto* c = static_cast<NthDerivativeMathObject*>(copy.Get());
    // A clone that copied the order once for each exponent would have equal texts but two objects,
    // and later edits would reach only one of them.
    EXPECT_EQ(c->OrderCopy().Get(), c->Order().Get());
    EXPECT_EQ(Text(copy), "diff(f,x,4)");
    MathObjectStatistics stats;
    copy->GatherStatistics(stats);
    // The derivative, the expression and the variable count once and the shared order twice: 1 + 1
    // + 1 + 2 = 5.
    EXPECT_EQ(stats.m_objects, 5); // the order is visited twice
}

} // namespace transform_function_tests
