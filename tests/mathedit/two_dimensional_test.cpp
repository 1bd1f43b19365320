#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "system/SetupFlags.h"

namespace two_dimensional_tests {

using namespace mathtest;

CLinearMathObject Fraction(const char* n, const char* d) {
    return CLinearMathObject(new DivideMathObject(Leaf(n), Leaf(d)));
}

// Guards the object's own level: removing or copying it whole, and
// nothing for a stretch that only touches its edge.
TEST(TwoDimensionalObject, WholeObjectDeletionAndCopy) {
    kittest::Toolkit kit;
    CLinearMathObject f = Fraction("1", "2");
    CLinearMathObject gone = f->Delete(SCInterval{0, 1});
    EXPECT_EQ(gone->Type(), LinearMathObject::KindText);
    EXPECT_EQ(gone->m_length, 0);
    EXPECT_EQ(f->Delete(SCInterval{0, 0}).Get(), f.Get());
    EXPECT_EQ(f->Delete(SCInterval{1, 1}).Get(), f.Get());
    EXPECT_EQ(f->GetSubObject(SCInterval{0, 1}).Get(), f.Get());
    EXPECT_EQ(f->GetSubObject(SCInterval{1, 1})->Type(), LinearMathObject::KindText);

    // The range text: the whole object, or an empty piece at its start.
    RecordingStream s;
    f->ConvertToText(s, 0, 0);
    ASSERT_EQ(s.pieces.size(), 1u);
    EXPECT_EQ(s.pieces[0], (Piece{"", f.Get(), 0, false}));
    MathTextStringStream whole;
    f->ConvertToText(whole, 0, 1);
    EXPECT_EQ(whole.Text(), QDString("((1)/(2))"));
    EXPECT_EQ(f->m_length, 1);
}

// Guards insertion beside the object: before it the cursor stands between
// the new object and it, after it at the end of the new row.
TEST(TwoDimensionalObject, InsertionBesideTheObject) {
    kittest::Toolkit kit;
    CLinearMathObject f = Fraction("1", "2");
    CursorLocation cursor;
    CLinearMathObject ab = Leaf("ab");
    CLinearMathObject before = f->Insert(ab, 0, cursor);
    EXPECT_EQ(Text(before), "ab((1)/(2))");
    EXPECT_EQ(cursor, CursorLocation(before, 2));

    CLinearMathObject g = Fraction("3", "4");
    CLinearMathObject after = g->InsertText("xyz", 1, cursor);
    EXPECT_EQ(Text(after), "((3)/(4))xyz");
    EXPECT_EQ(cursor, CursorLocation(after, 4));

    // An empty insertion leaves the object alone.
    CLinearMathObject h = Fraction("5", "6");
    CLinearMathObject same = h->InsertText("", 1, cursor);
    EXPECT_EQ(same.Get(), h.Get());
    EXPECT_EQ(cursor, CursorLocation(h, 1));

    // Through the cursor form at the object's own level.
    CLinearMathObject k = Fraction("7", "8");
    CursorLocation at(k, 0);
    CLinearMathObject joined = k->InsertText(at, "-");
    EXPECT_EQ(Text(joined), "-((7)/(8))");
    EXPECT_EQ(at, CursorLocation(joined, 1));
}

// Guards the cursor steps at the object's own level in a row and the
// answers for places beyond its two positions.
TEST(TwoDimensionalObject, OwnLevelSteps) {
    kittest::Toolkit kit;
    CLinearMathObject f = Fraction("1", "2");
    CursorLocation at(f, 1);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorLeft, false), CursorMoved);
    EXPECT_EQ(at, CursorLocation(f, 0));
    EXPECT_EQ(f->MoveCursorLocation(at, CursorLeft, false), CursorAtEdge);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorLeft, true), CursorAtEdge);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorUp, false), CursorAtEdge);
    at = CursorLocation(f, 2);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorLeft, false), CursorNotHere);
    EXPECT_EQ(at.m_index, 1);
    at = CursorLocation(f, -1);
    EXPECT_EQ(f->MoveCursorLocation(at, CursorRight, false), CursorNotHere);
    EXPECT_EQ(at.m_index, 0);

    // In a row: a fraction first, the row steps over it shallowly.
    CLinearMathObject row = RowOf({f, Leaf("x")});
    CursorLocation r(row, 1);
    EXPECT_EQ(row->MoveCursorLocation(r, CursorLeft, false), CursorMoved);
    EXPECT_EQ(r, CursorLocation(row, 0));
    EXPECT_EQ(row->MoveCursorLocation(r, CursorLeft, false), CursorAtEdge);
}

// Guards the geometry at the object's own level: the cursor bars at its
// edges, its whole box as any selection, and which side a point is on.
TEST(TwoDimensionalObject, OwnLevelGeometry) {
    MathScreen s;
    CLinearMathObject f = Fraction("12", "3");
    s.Layout(f, QDPoint(10, 20));
    const QDCompactRect& b = f->m_boundingBox;
    EXPECT_EQ(f->GetCursorLocation(0), QDPoint(b.left, static_cast<short>((b.top + b.bottom) / 2)));
    EXPECT_EQ(f->GetCursorLocation(1).x, b.right);
    EXPECT_EQ(f->CursorLine(1).start, QDPoint(b.right, b.top));
    EXPECT_EQ(f->CursorLine(1).end, QDPoint(b.right, b.bottom));
    EXPECT_EQ(QDCompactRect(f->SelectionBox(0, 0)), b);
    const short mid = static_cast<short>((b.left + b.right) / 2);
    EXPECT_EQ(f->ClosestCursorIndex(QDPoint(mid, 0)), 0);
    EXPECT_EQ(f->ClosestCursorIndex(QDPoint(static_cast<short>(mid + 1), 0)), 1);
    EXPECT_EQ(f->LeftCursorIndex(QDPoint(static_cast<short>(b.right - 1), 0)), 0);
    EXPECT_EQ(f->LeftCursorIndex(QDPoint(b.right, 0)), 1);
    EXPECT_EQ(f->RightCursorIndex(QDPoint(b.left, 0)), 0);
    EXPECT_EQ(f->RightCursorIndex(QDPoint(static_cast<short>(b.left + 1), 0)), 1);

    // A click 1 pixel left of the content box is before the object; one on
    // the content's right edge goes inside.
    const short inside = static_cast<short>(b.top + 2);
    EXPECT_EQ(f->ClosestCursorLocation(QDPoint(b.left, inside)), CursorLocation(f, 0));
    EXPECT_NE(f->ClosestCursorLocation(QDPoint(static_cast<short>(b.right - 1), inside)).m_object.Get(), f.Get());
}

// Guards the content box of a measurement annotation: it widens for the
// unit suffix only while a unit is set.
TEST(TwoDimensionalObject, ContentBoxWidensForAUnit) {
    MathScreen s;
    const int saved = GetGSETUP_FLAG(53);
    CLinearMathObject f = Fraction("1", "2");
    s.Layout(f, QDPoint(10, 20));
    auto* twoD = static_cast<TwoDMathObject*>(f.Get());
    EXPECT_EQ(twoD->ContentBox().left, 11);
    EXPECT_EQ(twoD->ContentBox().right, f->m_boundingBox.right - 1);
    QDString title("Length");
    f->SetColorAndTitle(0x001F, title, 12);
    SetGSETUP_FLAG(53, 2); // cm
    EXPECT_EQ(twoD->ContentBox().right, f->m_boundingBox.right + 12 - 1);
    SetGSETUP_FLAG(53, 0); // no unit
    EXPECT_EQ(twoD->ContentBox().right, f->m_boundingBox.right - 1);
    SetGSETUP_FLAG(53, saved);
}

// Guards the template scheme's first step: a selection lying at an array's
// own level narrows to the array's first element.
TEST(Templates, SelectedArrayNarrowsToItsFirstElement) {
    kittest::Toolkit kit;
    auto* cells = new SMathInputArray(2, 2);
    cells->SetElement(0, 0, Leaf("ab"));
    CLinearMathObject array(cells);
    unsigned char selectionShown = 1, cursorShown = 0;
    CursorSelection selection(array, 0, 2);
    CursorLocation cursor;
    SumTemplate t;
    t.AdjustSelectionAndCursor(CLinearMathObject(new MatrixMathObject(array)), selectionShown, selection,
                               cursorShown, cursor);
    const CLinearMathObject first = cells->GetElement(0, 0);
    EXPECT_EQ(selection, CursorSelection(first, 0, 2));
    EXPECT_EQ(cursor, CursorLocation(first, 0));

    // Any other selection stays.
    CLinearMathObject leaf = Leaf("xy");
    CursorSelection other(leaf, 0, 1);
    t.AdjustSelectionAndCursor(leaf, selectionShown, other, cursorShown, cursor);
    EXPECT_EQ(other, CursorSelection(leaf, 0, 1));
}

// Guards where each template leaves the cursor, with and without an
// argument.
TEST(Templates, CursorWaitsInTheStatedSlot) {
    kittest::Toolkit kit;
    unsigned char cursorShown = 1, selectionShown = 1;
    CursorSelection selection;
    CursorLocation cursor;
    {
        SumTemplate t;
        CLinearMathObject sum = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(cursor, CursorLocation(static_cast<SumMathObject*>(sum.Get())->Variable(), 0));
        EXPECT_EQ(Text(sum), "\xEE\x51(,,,)");
        EXPECT_EQ(selectionShown, 0);
    }
    {
        ParenthesesTemplate t;
        CLinearMathObject argument = Leaf("a+b");
        t.SetArgument(argument);
        CLinearMathObject p = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(p), "(a+b)");
        EXPECT_EQ(cursor, CursorLocation(argument, 0));
    }
    {
        ExpTemplate t;
        CLinearMathObject argument = Leaf("2");
        t.SetArgument(argument);
        CLinearMathObject e = t.CreateObject(cursor, cursorShown, selection, selectionShown);
        EXPECT_EQ(Text(e), "\xEE\x02^(2)");
        EXPECT_EQ(cursor, CursorLocation(argument, 0));
    }
}

// A leaf that counts how often its text is asked for.
class CountingLeaf : public StringMathObject {
public:
    CountingLeaf(const char* text, int* count) : StringMathObject(text), m_count(count) {}
    using StringMathObject::ConvertToText;
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override {
        ++*m_count;
        StringMathObject::ConvertToText(stream, selection);
    }
    int* m_count;
};

// Guards the text of deeply nested powers, fractions and roots against work
// that grows with depth times size: at hundreds of levels every part's text
// is made exactly once, and each slot still gets the ")" its text lacks.
TEST(TwoDimensionalObject, DeeplyNestedSlotsWriteEachPartOnce) {
    kittest::Toolkit kit;
    for (const int levels : {300, 1000}) {
        SCOPED_TRACE(levels);
        std::vector<int> counts(static_cast<size_t>(levels) + 1, 0);
        // The innermost leaf lacks a ")"; the others are whole.
        CLinearMathObject tree(new CountingLeaf("(a", &counts[0]));
        std::string open = "(a)";
        for (int i = 1; i <= levels; ++i) {
            int& count = counts[static_cast<size_t>(i)];
            CLinearMathObject other(new CountingLeaf("b", &count));
            switch (i % 3) {
            case 0:
                tree = CLinearMathObject(new PowerMathObject(tree));
                open = "^(" + open + ")";
                count = 1; // a power has no second part
                break;
            case 1:
                tree = CLinearMathObject(new DivideMathObject(tree, other));
                open = "((" + open + ")/(b))";
                break;
            default:
                tree = CLinearMathObject(new RootMathObject(tree, other));
                open = "((" + open + ")^(1/(b)))";
                break;
            }
        }
        EXPECT_EQ(Text(tree), open);
        for (size_t i = 0; i < counts.size(); ++i)
            ASSERT_EQ(counts[i], 1) << "part " << i;
        // Mapping a text index back (the place of a CAS error) walks the same
        // way: the character after the innermost "(a" is found.
        MathTextIndexStream index(static_cast<int32_t>(open.find("(a") + 1), false);
        tree->ConvertToText(index, nullptr);
        EXPECT_TRUE(index.Found());
    }
}

} // namespace two_dimensional_tests
