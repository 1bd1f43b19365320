/*
 * Tests the calculus forms (derivative, logarithm, sum, product, integral, limit) and the
 * degrees-minutes-seconds angle in four respects: the text they produce, their layout, the pixels
 * they draw, and how cursor moves and edits travel through their slots. Small factories build a
 * form from leaves, and the tests keep handles to those leaves so they can later ask which slot a
 * cursor, hit or insertion ended up in. Geometry tests go through a MathScreen in a fixed order:
 * build, Layout, then read bounding boxes or call Draw and probe pixels. Expected positions are
 * computed from measured character sizes plus fixed offsets, so they follow the font's metrics.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "mathedit/DMSMathObject.h"
#include "mathedit/DerivativeMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/LimitMathObject.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/UnaryMathObject.h"

namespace calculus_forms_tests {

using namespace mathtest;

// Both helpers read the bounding box, so the tests call them after Layout has placed the object.
// The cast is there because subtracting two shorts gives an int.
short W(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.right - o->m_boundingBox.left); }
short H(const CLinearMathObject& o) { return static_cast<short>(o->m_boundingBox.bottom - o->m_boundingBox.top); }
// The unit for expected sizes: the derivative, integral and limit tests derive row widths, gaps
// and arrow lengths from it.
QDPoint D() { return LinearMathObject::CharacterSize(-1, nullptr); }

// The handles arrive by value, yet the object built here refers to the caller's own leaves: tests
// compare Get() of a slot with Get() of the leaf they passed in. The new object goes straight into
// a handle, so no raw pointer is left to release.
CLinearMathObject Derivative(CLinearMathObject f, CLinearMathObject x) {
    return CLinearMathObject(new DerivativeMathObject(f, x));
}
// Argument first, base second, which is the reverse of the text: Log(8, 2) reads " log(2,8)".
CLinearMathObject Log(CLinearMathObject x, CLinearMathObject b) { return CLinearMathObject(new LogMathObject(x, b)); }
// The parameter order matches the text here: operand, variable, lower bound, upper bound.
CLinearMathObject Sum(CLinearMathObject f, CLinearMathObject k, CLinearMathObject lo, CLinearMathObject hi) {
    return CLinearMathObject(new SumMathObject(f, k, lo, hi));
}
CLinearMathObject Product(CLinearMathObject f, CLinearMathObject k, CLinearMathObject lo, CLinearMathObject hi) {
    return CLinearMathObject(new ProductMathObject(f, k, lo, hi));
}
// The bounds come before the variable here but after it in the text: operand f, bounds a and b,
// variable x give (f,x,a,b).
CLinearMathObject Integral(CLinearMathObject f, CLinearMathObject lo, CLinearMathObject hi, CLinearMathObject x) {
    return CLinearMathObject(new IntegralMathObject(f, lo, hi, x));
}
CLinearMathObject Limit(CLinearMathObject f, CLinearMathObject x, CLinearMathObject a) {
    return CLinearMathObject(new LimitMathObject(f, x, a));
}
CLinearMathObject Dms(CLinearMathObject d, CLinearMathObject m, CLinearMathObject s) {
    return CLinearMathObject(new DMSMathObject(d, m, s));
}

// Guards the CAS texts of the calculus forms and the angle, byte for byte:
// leading blanks, command characters, empty slots and one-sided limits.
TEST(CalculusForms, LinearTexts) {
    kittest::Toolkit kit;
    // Each row pairs a form with its exact text. An integral drops what is empty at the end: no
    // variable and no bounds leaves (f), but one bound is enough to keep both places, as in
    // (f,x,a,). A limit takes a trailing side sign off the approach point and turns it into a
    // fourth argument, so "0+" becomes 0,+1 and a lone "-" leaves the point empty. The angle
    // writes 0 for an empty slot. In the literals a hex escape runs on over following hex digits;
    // the "(" after it is what ends it.
    const struct {
        CLinearMathObject object;
        const char* text;
    } cases[] = {
        {Derivative(Leaf("f"), Leaf("x")), " diff(f,x)"},
        {Derivative(Leaf("f"), Leaf("")), " diff(f)"},
        {Derivative(Leaf(""), Leaf("")), " diff()"},
        {Derivative(Leaf(""), Leaf("x")), " diff(,x)"},
        {Log(Leaf("8"), Leaf("2")), " log(2,8)"},
        {Log(Leaf("8"), Leaf("")), " log(,8)"},
        {Sum(Leaf("k"), Leaf("k"), Leaf("1"), Leaf("n")), "\xEE\x51(k,k,1,n)"},
        {Sum(Leaf(""), Leaf(""), Leaf(""), Leaf("")), "\xEE\x51(,,,)"},
        {Product(Leaf("k"), Leaf("k"), Leaf("1"), Leaf("5")), "\xEE\x52(k,k,1,5)"},
        {Integral(Leaf("f"), Leaf(""), Leaf(""), Leaf("")), "\xEE\x53(f)"},
        {Integral(Leaf("f"), Leaf(""), Leaf(""), Leaf("x")), "\xEE\x53(f,x)"},
        {Integral(Leaf("f"), Leaf("a"), Leaf("b"), Leaf("x")), "\xEE\x53(f,x,a,b)"},
        {Integral(Leaf("f"), Leaf("a"), Leaf(""), Leaf("x")), "\xEE\x53(f,x,a,)"},
        {Limit(Leaf("f"), Leaf("x"), Leaf("0")), " lim(f,x,0)"},
        {Limit(Leaf("f"), Leaf("x"), Leaf("0+")), " lim(f,x,0,+1)"},
        {Limit(Leaf("f"), Leaf("x"), Leaf("-")), " lim(f,x,,-1)"},
        {Limit(Leaf("f"), Leaf("x"), Leaf("2\xEC\xEA")), " lim(f,x,2,+1)"},
        {Limit(Leaf("f"), Leaf("x"), Leaf("1\xED\xFB")), " lim(f,x,1,-1)"},
        {Limit(Leaf(""), Leaf(""), Leaf("")), " lim(,,)"},
        {Dms(Leaf("12"), Leaf("30"), Leaf("")), " dms(12,30,0)"},
        {Dms(Leaf(""), Leaf(""), Leaf("")), " dms(0,0,0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.object), c.text);
    // The result is the sign written as the limit's fourth argument, and 0 means two-sided.
    // Two-byte characters are passed as one number with the lead byte high, so the bytes EC EB
    // become 0xECEB.
    EXPECT_EQ(LimitMathObject::GetLimitType('+'), 1);
    EXPECT_EQ(LimitMathObject::GetLimitType('-'), -1);
    EXPECT_EQ(LimitMathObject::GetLimitType(0xEDFA), 1);
    EXPECT_EQ(LimitMathObject::GetLimitType(0xECEB), -1);
    EXPECT_EQ(LimitMathObject::GetLimitType('x'), 0);
}

// Guards the places the one-sided limit's pieces map back to: a CAS error
// in the side argument lands at the end of the approach point.
TEST(CalculusForms, OneSidedLimitMapsItsSideToTheApproachPoint) {
    kittest::Toolkit kit;
    CLinearMathObject point = Leaf("0+");
    CLinearMathObject lim = Limit(Leaf("f"), Leaf("x"), point);
    const QDString text = lim->ConvertToText();
    ASSERT_EQ(text, QDString(" lim(f,x,0,+1)"));
    // Counting from the leading blank at 0, the point's "0" is at 9, the comma at 10 and the "+"
    // at 11. Index 11 maps to position 2, the end of "0+", because the side argument was made from
    // the point's last character. Index 1 lies in the command name and belongs to the limit
    // itself.
    EXPECT_EQ(lim->TextIndexToCursorLocation(9, false), CursorLocation(point, 0));
    EXPECT_EQ(lim->TextIndexToCursorLocation(11, false), CursorLocation(point, 2));
    EXPECT_EQ(lim->TextIndexToCursorLocation(1, false), CursorLocation(lim, 0));
}

// Guards the derivative's parentheses wrapper: rebuilt around a replaced
// operand, so what is drawn is always the current operand.
TEST(CalculusForms, DerivativeRebuildsItsParenthesesAfterAnEdit) {
    MathScreen s;
    CLinearMathObject operand = Leaf("");
    CLinearMathObject d = Derivative(operand, Leaf("x"));
    auto* derivative = static_cast<DerivativeMathObject*>(d.Get());
    // Taken as a copy: a reference could follow the wrapper when it is replaced, and the
    // inequality below would then compare the new wrapper with itself.
    const CLinearMathObject before = derivative->Operand();
    CursorLocation cursor(operand, 0);
    CLinearMathObject box = Box(10, 20);
    d->Insert(cursor, box);
    // Inserting into an empty leaf replaces it, so the first slot no longer holds the object the
    // derivative was built with.
    EXPECT_NE(derivative->First().Get(), operand.Get());
    // The wrapper is read again after this Layout, when it has to enclose the new operand.
    s.Layout(d, QDPoint(0, 0));
    const CLinearMathObject& after = derivative->Operand();
    EXPECT_NE(after.Get(), before.Get());
    // Being a different wrapper is not enough; it must also hold the object now in the first slot.
    // The next check ties the two together on screen, with the operand 11 pixels inside the
    // wrapper's left edge.
    EXPECT_TRUE(static_cast<UnaryMathObject*>(after.Get())->HasChild(derivative->First()));
    EXPECT_EQ(derivative->First()->m_boundingBox.left, after->m_boundingBox.left + 10 + 1);
}

// Guards the derivative's layout: d over d and the variable with a bar as
// wide as that row, then the parenthesised operand on the common baseline.
TEST(CalculusForms, DerivativeLayoutAndBar) {
    MathScreen s;
    CLinearMathObject f = Leaf("f");
    CLinearMathObject x = Leaf("x");
    CLinearMathObject d = Derivative(f, x);
    s.Layout(d, QDPoint(10, 20));
    s.Draw(d);
    const QDPoint c = D();
    // The variable's leaf has the letter's metrics, so the row is d then x.
    ASSERT_EQ(H(x), c.y + 10);
    // The lower row is the letter d followed by the variable. With a d 6 wide and a variable 7
    // wide it is 13, and the operand's wrapper then starts at 10 + 13 + 4 = 27.
    const int rowWidth = c.x + W(x);
    EXPECT_EQ(x->m_boundingBox.left, 10 + 2 + c.x);
    EXPECT_EQ(x->m_boundingBox.top, 20 + c.y + 6);
    auto* derivative = static_cast<DerivativeMathObject*>(d.Get());
    EXPECT_EQ(derivative->Operand()->m_boundingBox.left, 10 + rowWidth + 4);
    // Baseline() counts upwards from the bottom of the box. With a character height of 12 the
    // variable is 22 high, so the baseline lies 22 - 6 = 16 above the bottom.
    EXPECT_EQ(d->Baseline(), (c.y + 10) - c.y / 2);
    // The bar lies one pixel above the variable's box, whose top is at 20 + c.y + 6.
    const int y = 20 + c.y + 5;
    EXPECT_EQ(s.At(12, y), 0x0000);
    EXPECT_EQ(s.At(12 + W(x) + c.x, y), 0x0000);
    // Paper just outside both ends pins the bar's length: it runs from column 12 to 12 + rowWidth
    // inclusive, no further.
    EXPECT_EQ(s.At(11, y), MathScreen::kPaper);
    EXPECT_EQ(s.At(13 + W(x) + c.x, y), MathScreen::kPaper);
    // Both letters d are drawn: ink above the bar and beside the variable.
    EXPECT_GT(s.Ink(10, 20, 10 + rowWidth + 4, y - 1), 0);
    // The rectangle stops at 12 + c.x, where the variable begins, so ink found here belongs to the
    // lower d and not to the variable.
    EXPECT_GT(s.Ink(12, y + 1, 12 + c.x, y + c.y + 12), 0);
}

// Guards the cursor order of derivative and logarithm (second slot, then
// the first) and the hit tests beside their slots.
TEST(CalculusForms, DerivativeAndLogarithmCursorOrder) {
    MathScreen s;
    CLinearMathObject argument = Leaf("8");
    CLinearMathObject base = Leaf("");
    CLinearMathObject log = Log(argument, base);
    s.Layout(log, QDPoint(0, 0));
    // The base is empty, so position 0 is both its start and its end, and a single Right or Left
    // leaves it. The steps are therefore before the log, base, argument, and the same way back.
    CursorLocation at(log, 0);
    EXPECT_EQ(log->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(base, 0));
    EXPECT_EQ(log->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(argument, 0));
    EXPECT_EQ(log->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(base, 0));
    EXPECT_EQ(log->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(log, 0));
    // From behind the log, Left enters the argument at its end, position 1 after the "8", and
    // Right from there comes out behind the log again.
    at = CursorLocation(log, 1);
    EXPECT_EQ(log->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(argument, 1));
    EXPECT_EQ(log->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(log, 1));

    // "log", the base lowered after it, then the parenthesised argument.
    const QDPoint logSize = LinearMathObject::TextSize("log", -1, nullptr);
    EXPECT_EQ(base->m_boundingBox.left, logSize.x + 1);
    // The border between "before the log" and "in the base" is halfway between the log's left
    // edge, 0 here, and the base's left edge. With the base at 19 the split is 9: a hit at 8 gives
    // the log, one at 9 the base.
    const short split = static_cast<short>((base->m_boundingBox.left + 0) / 2);
    EXPECT_EQ(log->ClosestCursorLocation(QDPoint(static_cast<short>(split - 1), 10)), CursorLocation(log, 0));
    EXPECT_EQ(log->ClosestCursorLocation(QDPoint(split, 10)).m_object.Get(), base.Get());
    EXPECT_EQ(log->ClosestCursorLocation(QDPoint(static_cast<short>(log->m_boundingBox.right - 12), 10)).m_object.Get(),
              argument.Get());
    s.Draw(log);
    EXPECT_GT(s.Ink(1, 0, logSize.x + 1, H(log)), 0);

    CLinearMathObject f = Leaf("f");
    CLinearMathObject x = Leaf("x");
    CLinearMathObject d = Derivative(f, x);
    s.Layout(d, QDPoint(0, 0));
    // The derivative follows the same order, with its second slot x visited before the operand f
    // although f was passed first.
    at = CursorLocation(d, 0);
    d->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(x, 0));
    at = CursorLocation(x, 1);
    d->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(f, 0));
    EXPECT_EQ(d->ClosestCursorLocation(QDPoint(5, 30)).m_object.Get(), x.Get());
    // The cursor is in f at this point. Nothing lies above the operand, so Up reports the edge
    // instead of moving.
    EXPECT_EQ(d->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);
}

// Guards the sum's layout: the bounds and variable row stacked with the
// symbol, the operand after them on the bounds' level, its baseline the
// object's; a tall operand pushes the rest down.
TEST(CalculusForms, SumLayout) {
    MathScreen s;
    CLinearMathObject operand = Leaf("k");
    CLinearMathObject variable = Leaf("k");
    CLinearMathObject lower = Leaf("1");
    CLinearMathObject upper = Leaf("n");
    CLinearMathObject sum = Sum(operand, variable, lower, upper);
    s.Layout(sum, QDPoint(10, 20));
    auto* o = static_cast<SumMathObject*>(sum.Get());
    const int equals = LinearMathObject::CharacterSize('=', nullptr).x;
    // The row under the symbol reads variable, equals sign, lower bound. It sets the width that
    // the upper bound and the symbol are centred in.
    const int rowWidth = W(variable) + equals + W(lower);
    // The expectations below hold when the row is wider than the 13 used for the symbol; otherwise
    // the row would not decide the width.
    ASSERT_GT(rowWidth, 13);
    EXPECT_EQ(upper->m_boundingBox.top, 20);
    // Centring inside the row, which starts one pixel in from the origin. With a row of 21 and an
    // upper bound 7 wide, the bound starts at 11 + 7 = 18 and the symbol at 11 + 4 = 15.
    EXPECT_EQ(upper->m_boundingBox.left, 11 + (rowWidth - W(upper)) / 2);
    EXPECT_EQ(o->SymbolOrigin(), QDPoint(static_cast<short>(11 + (rowWidth - 13) / 2),
                                         static_cast<short>(20 + H(upper) - 5)));
    EXPECT_EQ(variable->m_boundingBox.left, 11);
    EXPECT_EQ(lower->m_boundingBox.left, 11 + W(variable) + equals);
    EXPECT_EQ(variable->m_boundingBox.top, 20 + H(upper) + 20 - 8);
    const CLinearMathObject& wrapper = o->Operand();
    EXPECT_EQ(wrapper->m_boundingBox.left, 11 + rowWidth + 1 - 3);
    // The operand comes down by (upper height + 20) less its ascent.
    const int ascent = H(wrapper) - wrapper->Baseline();
    // Adding the ascent back puts the operand's baseline at 35 + H(upper), whatever the operand's
    // height, until it grows too tall. With an upper bound 16 high and an ascent of 14 the
    // wrapper's top is at 37.
    EXPECT_EQ(wrapper->m_boundingBox.top, 20 - 5 + H(upper) + 20 - ascent);
    EXPECT_EQ(sum->m_boundingBox.right, wrapper->m_boundingBox.right + 2);
    // The sum's baseline falls on the same screen line as the wrapper's, so neighbours line up
    // with the operand and not with the stacked bounds.
    EXPECT_EQ(sum->Baseline(), sum->m_boundingBox.bottom - (wrapper->m_boundingBox.bottom - wrapper->Baseline()));

    // An operand taller above its baseline than the upper bound plus 20.
    CLinearMathObject tall = Box(10, 80);
    CLinearMathObject upper2 = Leaf("n");
    CLinearMathObject big = Sum(tall, Leaf("k"), Leaf("1"), upper2);
    s.Layout(big, QDPoint(0, 0));
    // The box counts as having no depth below its baseline, so its full 80 is ascent.
    const int a = 80 - 0;
    const int b = H(upper2) + 20;
    // Checks that the fixture really is the tall case before the shifted positions are compared.
    ASSERT_GT(a, b);
    // By the ordinary rule the operand would start above the object. With an upper bound 16 high,
    // b is 36 and the top would be 36 - 5 - 80 = -49. Everything moves down by 49 instead, which
    // leaves the operand at 0 and the upper bound at 80 - 36 + 5 = 49.
    EXPECT_EQ(static_cast<SumMathObject*>(big.Get())->Operand()->m_boundingBox.top, 0);
    EXPECT_EQ(upper2->m_boundingBox.top, a - b + 5);
}

// Guards the drawn sigma and pi: their strokes at the symbol's place.
TEST(CalculusForms, SigmaAndPiStrokes) {
    MathScreen s;
    CLinearMathObject sum = Sum(Leaf("k"), Leaf("k"), Leaf("1"), Leaf("n"));
    s.Layout(sum, QDPoint(10, 20));
    s.Draw(sum);
    // SymbolOrigin() is read from the laid-out object, so the stroke checks below are relative and
    // stay valid if the layout moves the symbol.
    QDPoint p = static_cast<SumMathObject*>(sum.Get())->SymbolOrigin();
    int x = p.x, y = p.y;
    // Both ends count: the top stroke covers fourteen columns, x to x + 13. Column x + 14 is
    // checked below to be paper.
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(s.At(x + i, y + 1), 0x0000) << i;
    EXPECT_EQ(s.At(x + 13, y + 3), 0x0000);
    EXPECT_EQ(s.At(x + 12, y + 2), 0x0000);
    EXPECT_EQ(s.At(x + 9, y + 10), 0x0000);
    EXPECT_EQ(s.At(x + 8, y + 10), 0x0000);
    EXPECT_EQ(s.At(x + 13, y + 16), 0x0000);
    EXPECT_EQ(s.At(x + 12, y + 17), 0x0000);
    EXPECT_EQ(s.At(x, y + 19), 0x0000);
    EXPECT_EQ(s.At(x + 14, y + 1), MathScreen::kPaper);
    EXPECT_EQ(s.At(x + 11, y + 3), MathScreen::kPaper);
    // After drawing, the window's line width must be 1, so that later drawing does not inherit a
    // thicker pen.
    EXPECT_EQ(s.window->lineWidth, 1);

    // A fresh screen, because the product is laid out at the same origin and ink left by the sigma
    // could pass for its strokes.
    MathScreen t;
    CLinearMathObject product = Product(Leaf("k"), Leaf("k"), Leaf("1"), Leaf("n"));
    t.Layout(product, QDPoint(10, 20));
    t.Draw(product);
    // The product, and the integral further down, are read through SumMathObject. A static_cast
    // checks nothing at run time, so this relies on both classes deriving from it.
    p = static_cast<SumMathObject*>(product.Get())->SymbolOrigin();
    x = p.x, y = p.y;
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(t.At(x + i, y + 1), 0x0000) << i;
    // Two legs, each two columns wide, run down to y + 19. The paper at column 7 proves that the
    // space between them stays open.
    for (int j = 2; j <= 19; ++j) {
        EXPECT_EQ(t.At(x + 2, y + j), 0x0000) << j;
        EXPECT_EQ(t.At(x + 3, y + j), 0x0000) << j;
        EXPECT_EQ(t.At(x + 11, y + j), 0x0000) << j;
        EXPECT_EQ(t.At(x + 12, y + j), 0x0000) << j;
        EXPECT_EQ(t.At(x + 7, y + j), MathScreen::kPaper) << j;
    }
    // Samples the outer and inner ends of both feet on the bottom row; column 6 between them must
    // stay paper.
    for (const int i : {0, 4, 10, 14})
        EXPECT_EQ(t.At(x + i, y + 19), 0x0000) << i;
    EXPECT_EQ(t.At(x + 6, y + 19), MathScreen::kPaper);
}

// Guards the cursor path through a sum: in at the variable, on to the
// lower bound, up to the upper, right into the operand, out at its end.
TEST(CalculusForms, SumCursorPath) {
    MathScreen s;
    CLinearMathObject operand = Leaf("k");
    CLinearMathObject variable = Leaf("k");
    CLinearMathObject lower = Leaf("1");
    CLinearMathObject upper = Leaf("n");
    CLinearMathObject sum = Sum(operand, variable, lower, upper);
    s.Layout(sum, QDPoint(0, 0));
    CursorLocation at(sum, 0);
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(variable, 0));
    // The test sets the cursor to the end of the slot itself, after the single character, because
    // only leaving the slot is the sum's concern here.
    at = CursorLocation(variable, 1);
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(lower, 0));
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(variable, 1));
    // Up from the variable reaches the upper bound, and Down returns to the variable rather than
    // the lower bound. Only the object is compared, so the position inside it is left open.
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorUp, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), upper.Get());
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorDown, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), variable.Get());
    at = CursorLocation(upper, 1);
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), operand.Get());
    // Not the mirror image of the way in: Right from the upper bound enters the operand, but Left
    // from the operand's start goes to the end of the lower bound.
    at = CursorLocation(operand, 0);
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(lower, 1));
    at = CursorLocation(operand, 1);
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(sum, 1));
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(operand, 1));
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);
    at = CursorLocation(upper, 0);
    EXPECT_EQ(sum->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(sum, 0));
    // This leaf sits in no slot of the sum. The answer must be CursorNotHere, distinct from
    // CursorAtEdge, which means the cursor is inside but has nowhere to go.
    CursorLocation elsewhere(Leaf("z"), 0);
    EXPECT_EQ(sum->MoveCursorLocation(elsewhere, CursorUp, true), CursorNotHere);

    // Hits: right of the operand's left edge the operand; high up the upper
    // bound; low, the variable or the lower bound by the middle between them.
    const short bottom = sum->m_boundingBox.bottom;
    // The operand's left edge itself already counts as the operand.
    EXPECT_EQ(sum->ClosestCursorLocation(QDPoint(static_cast<short>(operand->m_boundingBox.left), 10)).m_object.Get(),
              operand.Get());
    EXPECT_EQ(sum->ClosestCursorLocation(QDPoint(upper->m_boundingBox.left, 2)).m_object.Get(), upper.Get());
    EXPECT_EQ(sum->ClosestCursorLocation(QDPoint(variable->m_boundingBox.left, static_cast<short>(bottom - 2)))
                  .m_object.Get(),
              variable.Get());
    EXPECT_EQ(sum->ClosestCursorLocation(QDPoint(static_cast<short>(lower->m_boundingBox.left + 1),
                                                 static_cast<short>(bottom - 2)))
                  .m_object.Get(),
              lower.Get());
}

// Guards that sums, products, integrals and limits never land in a bound
// or the variable of a sum, nor in the variable of a limit.
TEST(CalculusForms, NestedStructuresGoToTheOperand) {
    kittest::Toolkit kit;
    CLinearMathObject operand = Leaf("");
    CLinearMathObject upper = Leaf("");
    CLinearMathObject variable = Leaf("");
    CLinearMathObject sum = Sum(operand, variable, Leaf(""), upper);
    // The cursor is in the upper bound, but the nested sum must end up in the operand slot. That
    // slot is empty, so the inserted object takes the leaf's place and the bound keeps its own
    // leaf.
    CursorLocation cursor(upper, 0);
    CLinearMathObject inner = Sum(Leaf("j"), Leaf("j"), Leaf("1"), Leaf("2"));
    sum->Insert(cursor, inner);
    auto* o = static_cast<SumMathObject*>(sum.Get());
    EXPECT_EQ(o->OperandSlot().Get(), inner.Get());
    EXPECT_EQ(o->UpperBound().Get(), upper.Get());
    cursor = CursorLocation(variable, 0);
    CLinearMathObject lim = Limit(Leaf(""), Leaf(""), Leaf(""));
    sum->Insert(cursor, lim);
    EXPECT_EQ(o->Variable().Get(), variable.Get());
    // The operand already held the inner sum, so the limit joins it and the slot turns into a row
    // instead of losing its content.
    EXPECT_EQ(o->OperandSlot()->Type(), LinearMathObject::KindVectoredRow);
    // Ordinary objects go where the cursor is.
    cursor = CursorLocation(upper, 0);
    CLinearMathObject frac(new DivideMathObject(Leaf("1"), Leaf("2")));
    sum->Insert(cursor, frac);
    EXPECT_EQ(o->UpperBound().Get(), frac.Get());

    CLinearMathObject limVariable = Leaf("");
    CLinearMathObject point = Leaf("");
    CLinearMathObject limit = Limit(Leaf(""), limVariable, point);
    auto* l = static_cast<LimitMathObject*>(limit.Get());
    cursor = CursorLocation(limVariable, 0);
    CLinearMathObject nested = Limit(Leaf("g"), Leaf("y"), Leaf("0"));
    limit->Insert(cursor, nested);
    EXPECT_EQ(l->OperandSlot().Get(), nested.Get());
    EXPECT_EQ(l->Variable().Get(), limVariable.Get());
    // The approach point is the exception: a nested limit inserted there stays there, unlike one
    // inserted at the variable.
    cursor = CursorLocation(point, 0);
    CLinearMathObject again = Limit(Leaf("h"), Leaf("z"), Leaf("1"));
    limit->Insert(cursor, again);
    EXPECT_EQ(l->ApproachPoint().Get(), again.Get());
}

// Guards the integral's layout (sign block at least 11 wide, everything
// right of it shifted by the sign), its strokes and its cursor paths.
TEST(CalculusForms, IntegralLayoutSignAndCursor) {
    MathScreen s;
    CLinearMathObject operand = Leaf("f");
    CLinearMathObject lower = Leaf("");
    CLinearMathObject upper = Leaf("");
    CLinearMathObject variable = Leaf("x");
    CLinearMathObject integral = Integral(operand, lower, upper, variable);
    s.Layout(integral, QDPoint(10, 20));
    // The empty bounds must be narrower than 11, so that the minimum width and not a bound's own
    // width decides the positions below.
    ASSERT_LT(W(lower), 11);
    // The block of bounds starts 11 after the sign's left edge at 11, and the operand 11 after
    // that, at 33.
    EXPECT_EQ(operand->m_boundingBox.left, 11 + 22);
    EXPECT_EQ(upper->m_boundingBox.left, 11 + 11);
    // The gap of one character width between operand and variable leaves room for the d of the
    // differential.
    EXPECT_EQ(variable->m_boundingBox.left, operand->m_boundingBox.right + D().x);
    EXPECT_EQ(integral->m_boundingBox.right, variable->m_boundingBox.right + 11 - 11 + 2);
    s.Draw(integral);
    const QDPoint p = static_cast<SumMathObject*>(integral.Get())->SymbolOrigin();
    const int x = p.x, y = p.y;
    EXPECT_EQ(s.At(x + 7, y), 0x0000);
    EXPECT_EQ(s.At(x + 8, y), 0x0000);
    EXPECT_EQ(s.At(x + 10, y + 1), 0x0000);
    // The sign's upper part is upright in column 7 and its lower part in column 3, so the two
    // loops also fix how far the sign leans.
    for (int j = 1; j <= 8; ++j)
        EXPECT_EQ(s.At(x + 7, y + j), 0x0000) << j;
    for (int j = 27; j <= 34; ++j)
        EXPECT_EQ(s.At(x + 3, y + j), 0x0000) << j;
    EXPECT_EQ(s.At(x, y + 34), 0x0000);
    EXPECT_EQ(s.At(x + 3, y + 35), 0x0000);
    EXPECT_EQ(s.At(x + 9, y + 4), MathScreen::kPaper);

    // Right from before enters the wider bound (the upper on a tie).
    CursorLocation at(integral, 0);
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(upper, 0));
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorDown, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), lower.Get());
    // The lower bound is empty, so one Right leaves it, and it leads to the operand just as it
    // would from the upper bound.
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), operand.Get());
    at = CursorLocation(operand, 0);
    // Going back from the operand's start enters the upper bound, the one chosen on the way in
    // when the widths are equal.
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), upper.Get());
    at = CursorLocation(operand, 1);
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), variable.Get());
    at = CursorLocation(variable, 1);
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(integral, 1));
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(variable, 1));
    at = CursorLocation(lower, 0);
    EXPECT_EQ(integral->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(integral, 0));

    // A wider lower bound is the one entered.
    CLinearMathObject wideLower = Leaf("-1000");
    CLinearMathObject g = Integral(Leaf("f"), wideLower, Leaf("1"), Leaf("x"));
    // Layout must come first, since the bound to enter is chosen by comparing widths.
    s.Layout(g);
    at = CursorLocation(g, 0);
    g->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(wideLower, 0));
}

// Guards the limit's layout: a narrow row centred under "lim", a wide one
// with "lim" centred over it, and the arrow's strokes.
TEST(CalculusForms, LimitLayoutAndArrow) {
    MathScreen s;
    const QDPoint lim = LinearMathObject::TextSize("lim", -1, nullptr);
    const QDPoint d = D();
    // Boxes one pixel wide keep the row narrower than the word "lim", which the assertion below
    // confirms.
    CLinearMathObject variable = Box(1, 20);
    CLinearMathObject point = Box(1, 20);
    CLinearMathObject narrow = Limit(Leaf("f"), variable, point);
    s.Layout(narrow, QDPoint(10, 20));
    auto* l = static_cast<LimitMathObject*>(narrow.Get());
    // The arrow takes one and a half character widths, and the two boxes add one each. With
    // characters 6 wide the row is 11; under a "lim" 18 wide the variable starts at 15 + 3 = 18.
    const int rowWidth = d.x * 3 / 2 + 2;
    ASSERT_LT(rowWidth, lim.x);
    EXPECT_EQ(variable->m_boundingBox.left, 11 + 4 + (lim.x - rowWidth) / 2);
    EXPECT_EQ(l->LimOrigin().x, 11 + 4);
    EXPECT_EQ(point->m_boundingBox.left, variable->m_boundingBox.left - 4 + d.x * 3 / 2 + 1);
    CLinearMathObject wideVariable = Leaf("xxxxxxxxxx");
    CLinearMathObject widePoint = Leaf("0");
    CLinearMathObject wide = Limit(Leaf("f"), wideVariable, widePoint);
    s.Layout(wide, QDPoint(10, 20));
    auto* w = static_cast<LimitMathObject*>(wide.Get());
    const int wideRow = d.x * 3 / 2 + W(wideVariable) + W(widePoint);
    ASSERT_GT(wideRow, lim.x);
    EXPECT_EQ(wideVariable->m_boundingBox.left, 11 + 4);
    // Now the row starts at the margin and the word is the part that gets centred. The operand
    // follows where the row ends, since both are offset by the same 11 + 4.
    EXPECT_EQ(w->LimOrigin().x, 11 + 4 + (wideRow - lim.x) / 2);
    EXPECT_EQ(w->Operand()->m_boundingBox.left, 11 + wideRow + 4);

    s.Draw(wide);
    const int x = w->ArrowOrigin().x, y = w->ArrowOrigin().y;
    // With characters 6 by 12, t is 4 and the tip is at x + 8. The shaft then fills rows y + 3 and
    // y + 4 from x + 5 to the tip, and the head's back corners are at x + 4 in rows y and y + 7.
    // Column x + 4 stays paper on the shaft's upper row.
    const int t = d.y / 3;
    const int tip = x + d.x * 3 / 2 - 1;
    for (int i = x + 5; i <= tip; ++i) {
        EXPECT_EQ(s.At(i, y + t - 1), 0x0000) << i;
        EXPECT_EQ(s.At(i, y + t), 0x0000) << i;
    }
    EXPECT_EQ(s.At(tip - t, y), 0x0000);
    EXPECT_EQ(s.At(tip - t, y + 2 * t - 1), 0x0000);
    EXPECT_EQ(s.At(x + 4, y + t - 1), MathScreen::kPaper);
}

// Guards the limit's cursor order: variable, approach point, operand.
TEST(CalculusForms, LimitCursorOrder) {
    MathScreen s;
    CLinearMathObject operand = Leaf("f");
    CLinearMathObject variable = Leaf("x");
    CLinearMathObject point = Leaf("0");
    CLinearMathObject limit = Limit(operand, variable, point);
    s.Layout(limit);
    // Going right, a slot is entered at its start; going left, at its end. The walk back therefore
    // visits the same slots in reverse order, with position 1 where the walk out had 0.
    CursorLocation at(limit, 0);
    limit->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(variable, 0));
    at = CursorLocation(variable, 1);
    limit->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(point, 0));
    at = CursorLocation(point, 1);
    limit->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(operand, 0));
    at = CursorLocation(operand, 1);
    limit->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(limit, 1));
    limit->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(operand, 1));
    at = CursorLocation(operand, 0);
    limit->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(point, 1));
    at = CursorLocation(point, 0);
    limit->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(variable, 1));
    at = CursorLocation(variable, 0);
    limit->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(limit, 0));
    at = CursorLocation(point, 0);
    EXPECT_EQ(limit->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);

    EXPECT_EQ(limit->ClosestCursorLocation(QDPoint(static_cast<short>(operand->m_boundingBox.left), 10)).m_object.Get(),
              operand.Get());
    EXPECT_EQ(limit->ClosestCursorLocation(QDPoint(point->m_boundingBox.left, 30)).m_object.Get(), point.Get());
    EXPECT_EQ(limit->ClosestCursorLocation(QDPoint(variable->m_boundingBox.left, 30)).m_object.Get(), variable.Get());
}

// Guards the angle's layout on one baseline (a taller slot sets it), its
// marks, and the cursor through degrees, minutes and seconds.
TEST(CalculusForms, AngleLayoutMarksAndCursor) {
    MathScreen s;
    CLinearMathObject degrees = Leaf("12");
    CLinearMathObject fraction(new DivideMathObject(Leaf("1"), Leaf("2")));
    CLinearMathObject seconds = Leaf("5");
    CLinearMathObject angle = Dms(degrees, fraction, seconds);
    s.Layout(angle, QDPoint(10, 20));
    // The shared baseline as a screen coordinate. The fraction is the tallest slot, so it touches
    // the top at 20 and the plain numbers are lowered to meet its line.
    const int line = fraction->m_boundingBox.bottom - fraction->Baseline();
    EXPECT_EQ(degrees->m_boundingBox.bottom - degrees->Baseline(), line);
    EXPECT_EQ(seconds->m_boundingBox.bottom - seconds->Baseline(), line);
    EXPECT_EQ(fraction->m_boundingBox.top, 20);
    EXPECT_EQ(degrees->m_boundingBox.left, 11 + 3);
    const QDPoint degree = LinearMathObject::TextSize("\xEE\x06", -1, nullptr);
    // The mark's box stands with its bottom on the common baseline.
    EXPECT_EQ(static_cast<DMSMathObject*>(angle.Get())->MarkOrigin().y, line - degree.y);
    // Degrees start at 14, so the gap between their right edge and the next slot is the mark's
    // width plus 2. The ink check after drawing searches that gap.
    EXPECT_EQ(fraction->m_boundingBox.left, 11 + degree.x + W(degrees) + 5);
    EXPECT_EQ(angle->m_boundingBox.bottom, fraction->m_boundingBox.bottom);
    EXPECT_EQ(angle->Baseline(), fraction->Baseline());
    s.Draw(angle);
    EXPECT_GT(s.Ink(degrees->m_boundingBox.right + 2, 20, fraction->m_boundingBox.left - 1, line), 0);

    CursorLocation at(angle, 0);
    angle->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(degrees, 0));
    // Position 2 is the end of "12". The fraction, as a composite object, is entered at 0 and has
    // its far side at 1.
    at = CursorLocation(degrees, 2);
    angle->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(fraction, 0));
    at = CursorLocation(fraction, 0);
    angle->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(degrees, 2));
    at = CursorLocation(seconds, 1);
    angle->MoveCursorLocation(at, CursorRight, true);
    EXPECT_EQ(at, CursorLocation(angle, 1));
    angle->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(seconds, 1));
    at = CursorLocation(seconds, 0);
    angle->MoveCursorLocation(at, CursorLeft, true);
    EXPECT_EQ(at, CursorLocation(fraction, 1));
}

// Guards the templates of this group: argument slot and cursor slot.
TEST(CalculusForms, TemplatesPlaceArgumentAndCursor) {
    kittest::Toolkit kit;
    // CreateObject takes these flags, the selection and the cursor together. The cursor is shared
    // by the blocks below, and each CreateObject call must set it anew.
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    {
        // The argument becomes the operand and the cursor goes to the slot still to be filled, the
        // variable. The text shows no variable because that slot is empty.
        DerivativeTemplate t;
        t.SetArgument(Leaf("f"));
        CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(o), " diff(f)");
        EXPECT_EQ(cursor, CursorLocation(static_cast<DerivativeMathObject*>(o.Get())->Second(), 0));
    }
    {
        // As with the derivative, the argument fills the first slot and the cursor waits in the
        // empty base.
        LogTemplate t;
        t.SetArgument(Leaf("8"));
        CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(o), " log(,8)");
        EXPECT_EQ(cursor, CursorLocation(static_cast<LogMathObject*>(o.Get())->Second(), 0));
    }
    {
        // Without an argument the four slots stay empty, and the cursor starts in the variable
        // rather than the operand.
        ProductTemplate t;
        CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(o), "\xEE\x52(,,,)");
        EXPECT_EQ(cursor, CursorLocation(static_cast<SumMathObject*>(o.Get())->Variable(), 0));
    }
    {
        // Here the cursor goes to the start of the argument itself, not to an empty slot; the
        // angle template further down does the same with its degrees.
        IntegralTemplate t;
        CLinearMathObject argument = Leaf("g");
        t.SetArgument(argument);
        CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(o), "\xEE\x53(g)");
        EXPECT_EQ(cursor, CursorLocation(argument, 0));
    }
    {
        LimitTemplate t;
        CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(o), " lim(,,)");
        EXPECT_EQ(cursor, CursorLocation(static_cast<LimitMathObject*>(o.Get())->Variable(), 0));
    }
    {
        DMSTemplate t;
        CLinearMathObject argument = Leaf("30");
        t.SetArgument(argument);
        CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(o), " dms(30,0,0)");
        EXPECT_EQ(cursor, CursorLocation(argument, 0));
    }
}

// Guards routing of deletion, selection and visiting through the slots of
// the multi-slot kinds.
TEST(CalculusForms, SlotRoutingForEditingAndVisiting) {
    kittest::Toolkit kit;
    CLinearMathObject operand = Leaf("abc");
    CLinearMathObject variable = Leaf("k");
    CLinearMathObject sum = Sum(operand, variable, Leaf("1"), Leaf("n"));
    CursorLocation cursor;
    CursorSelection inOperand(operand, 1, 2);
    // The selection covers the "b" of "abc". The deletion happens inside the slot, so the sum
    // returns itself and not a replacement.
    EXPECT_EQ(sum->Delete(inOperand, cursor).Get(), sum.Get());
    EXPECT_EQ(Text(sum), "\xEE\x51(ac,k,1,n)");
    CursorLocation a(variable, 0);
    CursorLocation b(operand, 1);
    CursorSelection out;
    // The two ends lie in different slots, and no selection inside one slot could cover both, so
    // it widens to the whole sum, from 0 to 1.
    EXPECT_EQ(sum->GetSelection(a, b, out), 3);
    EXPECT_EQ(out, CursorSelection(sum, 0, 1));
    // Starts as DeleteNotFound, so the value checked afterwards must have been set by the call.
    // Deleting a slot's own object only reports DeleteIsTarget; the variable stays in place.
    DeleteResult r = DeleteNotFound;
    sum->Delete(variable, CursorLeft, cursor, r);
    EXPECT_EQ(r, DeleteIsTarget);
    EXPECT_TRUE(sum->Contains(variable.Get()));
    MathObjectStatistics stats;
    sum->GatherStatistics(stats);
    // The sum itself and its four slots make five objects. The characters are those of the leaves,
    // with "ac" counting two after the deletion above; the sum's symbol adds none.
    EXPECT_EQ(stats.m_objects, 5);
    EXPECT_EQ(stats.m_characters, 2 + 1 + 1 + 1);

    CLinearMathObject seconds = Leaf("9");
    CLinearMathObject angle = Dms(Leaf("1"), Leaf("2"), seconds);
    cursor = CursorLocation(seconds, 1);
    angle->InsertText(cursor, "0");
    EXPECT_EQ(Text(angle), " dms(1,2,90)");
    // The copy has the same text but must own separate slots, so the original's seconds leaf is
    // not found in it.
    CLinearMathObject copy(angle->Clone());
    EXPECT_EQ(Text(copy), " dms(1,2,90)");
    EXPECT_FALSE(copy->Contains(seconds.Get()));
}

} // namespace calculus_forms_tests
