#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/PieceWiseMathObject.h"

namespace piecewise_tests {

using namespace mathtest;

constexpr uint16_t kInk = 0x0000;

// Rows of (value, condition) leaves.
CLinearMathObject PieceWise(short rows, std::vector<std::string> texts, short columns = 2) {
    auto* a = new SMathInputArray(rows, columns);
    for (size_t i = 0; i < texts.size(); ++i)
        a->SetElement(static_cast<short>(i / columns), static_cast<short>(i % columns), Leaf(texts[i].c_str()));
    return CLinearMathObject(new PieceWiseMathObject(CLinearMathObject(a)));
}

CLinearMathObject Cell(const CLinearMathObject& p, short r, short c) { return p->GetArray()->GetElement(r, c); }

// Guards the nested piecewise text: one row with its trailing ",)", an
// empty last condition as the remaining case, a set one ending in 1/0.
TEST(PieceWise, LinearTexts) {
    kittest::Toolkit kit;
    const struct {
        CLinearMathObject object;
        const char* text;
    } cases[] = {
        {PieceWise(1, {"x+1", "x<0"}), "piecewise(x<0,x+1,)"},
        {PieceWise(2, {"x+1", "x<0", "x", ""}), "piecewise(x<0,x+1,x)"},
        {PieceWise(2, {"x+1", "x<0", "x", "x>=0"}), "piecewise(x<0,x+1,piecewise(x>=0,x,1/0))"},
        {PieceWise(3, {"a", "p", "b", "q", "c", ""}), "piecewise(p,a,piecewise(q,b,c))"},
        {PieceWise(3, {"a", "p", "b", "q", "c", "r"}), "piecewise(p,a,piecewise(q,b,piecewise(r,c,1/0)))"},
        // Without the condition column the conditions are left out.
        {PieceWise(2, {"a", "b"}, 1), "piecewise(,a,b)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.object), c.text);
}

// Guards the cursor tags of the separators the object writes itself.
TEST(PieceWise, CursorTagsOfTheText) {
    kittest::Toolkit kit;
    CLinearMathObject p = PieceWise(2, {"v", "c", "w", "d"});
    LinearMathObject* array = p->GetArray();
    LinearMathObject* v = Cell(p, 0, 0).Get();
    LinearMathObject* w = Cell(p, 1, 0).Get();
    RecordingStream out;
    p->ConvertToText(out, nullptr);
    const std::vector<Piece> expected = {
        {"piecewise(", p.Get(), 0, false}, {"c", Cell(p, 0, 1).Get(), 0, true},
        {",", array, 0, false},            {"v", v, 0, true},
        {",piecewise(", v, 1, false},      {"d", Cell(p, 1, 1).Get(), 0, true},
        {",", array, 0, false},            {"w", w, 0, true},
        {",1/0", w, 1, false},             {")", array, 2, false},
        {")", array, 2, false}};
    EXPECT_EQ(out.pieces, expected);
}

// Guards the brace: its point and hooks for a tall array, none of the point
// and hooks nearer the stem for a low one, and no square brackets.
TEST(PieceWise, BraceAndCommas) {
    for (const short rows : {1, 2}) {
        MathScreen s;
        // Low cells give a brace under 13 pixels.
        CLinearMathObject p = PieceWise(rows, {});
        for (short i = 0; i < rows; ++i)
            for (short j = 0; j < 2; ++j)
                p->GetArray()->SetElement(i, j, rows == 1 ? Box(6, 8) : Leaf(j ? "y" : "x"));
        s.Layout(p, QDPoint(10, 20));
        s.Draw(p);
        auto* o = static_cast<PieceWiseMathObject*>(p.Get());
        const QDRect c = o->ContentBox();
        const int h = p->GetArray()->m_boundingBox.bottom - p->GetArray()->m_boundingBox.top;
        const int x0 = c.left + 2, y0 = c.top + 4, y1 = c.top + h - 4;
        const int mid = (y0 + y1) / 2;
        const bool big = y1 - y0 + 1 >= 13;
        EXPECT_EQ(big, rows == 2) << h;
        const int b = big ? 1 : 0;
        EXPECT_EQ(s.At(x0, mid), big ? kInk : MathScreen::kPaper) << rows;
        EXPECT_EQ(s.At(x0 + 1, mid - b), kInk);
        EXPECT_EQ(s.At(x0 + 2, mid + b), kInk);
        EXPECT_EQ(s.At(x0 + 2, y0 + 2), kInk);
        EXPECT_EQ(s.At(x0 + 2, y1 - 2), kInk);
        const int xh = big ? x0 + 3 : x0 + 2;
        for (int x = xh; x <= xh + 2; ++x) {
            EXPECT_EQ(s.At(x, y0 + 1), kInk) << x;
            EXPECT_EQ(s.At(x, y1 - 1), kInk) << x;
        }
        EXPECT_EQ(s.At(xh + 3, y0 + 1), MathScreen::kPaper);
        // The right side stays empty: no bracket.
        EXPECT_EQ(s.Ink(c.right - 8, c.top, c.right, c.bottom), 0);
        // A comma after each value.
        for (short i = 0; i < rows; ++i) {
            LinearMathObject* value = Cell(p, i, 0).Get();
            const int commaLeft = value->m_boundingBox.right;
            const int condition = Cell(p, i, 1)->m_boundingBox.left;
            EXPECT_GT(s.Ink(commaLeft, value->m_boundingBox.top, condition - 1, value->m_boundingBox.bottom), 0) << i;
        }
        EXPECT_EQ(s.window->lineWidth, 1);
    }
}

// Guards the cursor among the cells: out at the value's left and the
// condition's right, up from the first row and down from the last at the
// edge, entering from either side.
TEST(PieceWise, CursorMoves) {
    MathScreen s;
    CLinearMathObject p = PieceWise(2, {"a", "p", "b", "q"});
    s.Layout(p, QDPoint(0, 0));
    const CLinearMathObject a = Cell(p, 0, 0), cp = Cell(p, 0, 1), b = Cell(p, 1, 0), cq = Cell(p, 1, 1);
    CursorLocation at(p, 0);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(a, 0));
    at = CursorLocation(a, 1);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), cp.Get());
    at = CursorLocation(cp, 1);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorRight, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(p, 1));
    at = CursorLocation(b, 0);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at, CursorLocation(p, 0));
    at = CursorLocation(cq, 0);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), b.Get());
    at = CursorLocation(a, 1);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorUp, true), CursorAtEdge);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorDown, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), b.Get());
    EXPECT_EQ(p->MoveCursorLocation(at, CursorDown, true), CursorAtEdge);
    at = CursorLocation(p, 1);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorLeft, true), CursorMoved);
    EXPECT_EQ(at.m_object.Get(), cp.Get());
    at = CursorLocation(p, 1);
    EXPECT_EQ(p->MoveCursorLocation(at, CursorLeft, false), CursorMoved);
    EXPECT_EQ(at, CursorLocation(p, 0));
    CursorLocation elsewhere(Leaf("z"), 0);
    EXPECT_EQ(p->MoveCursorLocation(elsewhere, CursorLeft, true), CursorNotHere);
    // Hits: left of the array before the object, far right after it.
    EXPECT_EQ(p->ClosestCursorLocation(QDPoint(static_cast<short>(p->GetArray()->m_boundingBox.left), 5)),
              CursorLocation(p, 0));
    EXPECT_EQ(p->ClosestCursorLocation(QDPoint(static_cast<short>(p->m_boundingBox.right - 2), 5)),
              CursorLocation(p, 1));
}

// Guards the template: a new piecewise object around the argument, and one
// more empty row below a piecewise argument with the cursor in it.
TEST(PieceWise, TemplateAddsARow) {
    kittest::Toolkit kit;
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    PieceWiseTemplate t(2, 2);
    CLinearMathObject argument = Leaf("x");
    t.SetArgument(argument);
    CLinearMathObject o = t.CreateObject(cursor, cursorShown, selection, selectionShown);
    ASSERT_EQ(o->Type(), LinearMathObject::KindPieceWise);
    EXPECT_EQ(Text(o), "piecewise(,x,)");
    EXPECT_EQ(cursor, CursorLocation(argument, 0));

    PieceWiseTemplate grow(2, 2);
    grow.SetArgument(PieceWise(2, {"a", "p", "b", "q"}));
    CLinearMathObject grown = grow.CreateObject(cursor, cursorShown, selection, selectionShown);
    ASSERT_EQ(grown->GetArray()->Rows(), 3);
    EXPECT_EQ(grown->GetArray()->Columns(), 2);
    EXPECT_EQ(Text(grown), "piecewise(p,a,piecewise(q,b,))");
    EXPECT_EQ(cursor, CursorLocation(Cell(grown, 2, 0), 0));
}

// Guards the annotation colour: every cell takes it, the brace uses it.
TEST(PieceWise, ColourGoesToTheCells) {
    MathScreen s;
    CLinearMathObject p = PieceWise(2, {"x", "y", "z", "w"});
    QDString title("t");
    p->SetColorAndTitle(0xF800, title, 0);
    EXPECT_TRUE(Cell(p, 1, 1)->m_hasColorAndTitle);
    EXPECT_FALSE(p->GetArray()->m_hasColorAndTitle);
    s.Layout(p, QDPoint(0, 0));
    s.Draw(p);
    const QDRect c = static_cast<PieceWiseMathObject*>(p.Get())->ContentBox();
    EXPECT_EQ(s.At(c.left + 4, c.top + 6), 0xF800);
    CLinearMathObject copy(p->Clone());
    EXPECT_EQ(copy->Type(), LinearMathObject::KindPieceWise);
    EXPECT_EQ(Text(copy), Text(p));
}

} // namespace piecewise_tests
