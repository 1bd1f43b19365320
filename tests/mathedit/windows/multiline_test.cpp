#include <gtest/gtest.h>

#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/MultiLineMathInput.h"

namespace multiline_tests {

using namespace mathtest;
using Container = VectoredCompoundLinearMathObject::Container;

StringMathObject* Hidden(const char* text) { return new StringMathObject(QDString(text), 0, 0, 1); }

CLinearMathObject Lines(std::initializer_list<CLinearMathObject> lines) {
    Container c;
    for (const CLinearMathObject& l : lines)
        c.InsertAt(l, -1);
    return CLinearMathObject(new MultiLineMathInput(c));
}

MultiLineMathInput* AsLines(const CLinearMathObject& o) { return static_cast<MultiLineMathInput*>(o.Get()); }

// Guards wrapping to a width: lines break after a space, every line but the
// last hides its break, the text stays whole, and the cursor keeps its
// character; a wider width joins the lines again.
TEST(MathMultiLine, WrapsAndRewraps) {
    MathScreen s;
    const short width = s.kit.screen->TextWidth("aaa aaa", MathFontOfRole(MathFontRole), -1);
    CLinearMathObject leaf = Leaf("aaa aaa aaa aaa");
    CursorLocation cursor(leaf, 9);
    CLinearMathObject wrapped = leaf->WrapLines(cursor, width);
    ASSERT_EQ(wrapped->Type(), LinearMathObject::KindMultiLineText);
    EXPECT_EQ(Describe(wrapped), "lines['aaa aaa ' 'aaa aaa']");
    EXPECT_TRUE(static_cast<StringMathObject*>(AsLines(wrapped)->Member(0))->IsLastCharHidden());
    EXPECT_FALSE(static_cast<StringMathObject*>(AsLines(wrapped)->Member(1))->IsLastCharHidden());
    EXPECT_EQ(Text(wrapped), "aaa aaa aaa aaa");
    EXPECT_EQ(cursor, CursorLocation(wrapped, 9));
    EXPECT_EQ(wrapped->m_length, 15);

    s.Layout(wrapped);
    const QDCompactRect& box = wrapped->m_boundingBox;
    EXPECT_EQ(box.right - box.left, width);
    const int lineHeight = MathFontOfRole(RegularTextFontRole)->height + 10;
    EXPECT_EQ(box.bottom - box.top, 2 * lineHeight);
    EXPECT_EQ(AsLines(wrapped)->Member(1)->m_boundingBox.top, lineHeight);

    CLinearMathObject joined = wrapped->WrapLines(cursor, 1000);
    EXPECT_EQ(Describe(joined), "'aaa aaa aaa aaa'");
    EXPECT_FALSE(AsLeaf(joined)->IsLastCharHidden());
    EXPECT_EQ(cursor, CursorLocation(joined, 9));

    CLinearMathObject box2 = Box(30, 10);
    CursorLocation none;
    EXPECT_EQ(box2->WrapLines(none, 10).Get(), box2.Get());
}

// Guards paragraph ends: re-wrapping never joins a line ending with a line
// break to the next, and clearing such a line keeps the break.
TEST(MathMultiLine, ParagraphEndsStay) {
    MathScreen s;
    CLinearMathObject text = Lines({Leaf("ab\r"), Leaf("cd")});
    CursorLocation cursor(text, 4);
    CLinearMathObject wrapped = text->WrapLines(cursor, 1000);
    EXPECT_EQ(Describe(wrapped), "lines['ab\r' 'cd']");
    EXPECT_TRUE(static_cast<StringMathObject*>(AsLines(wrapped)->Member(0))->IsLastCharHidden());

    CLinearMathObject hard = Leaf("ab\rcd");
    cursor = CursorLocation(hard, 0);
    EXPECT_EQ(Describe(hard->WrapLines(cursor, 1000)), "lines['ab\r' 'cd']");

    s.Layout(wrapped);
    cursor = CursorLocation(wrapped, 1);
    CLinearMathObject cleared = wrapped->ClearLine(cursor);
    EXPECT_EQ(Describe(cleared), "lines['\r' 'cd']");
    EXPECT_EQ(cursor, CursorLocation(cleared, 0));
    s.Layout(cleared);
    cursor = CursorLocation(cleared, 2);
    cleared = cleared->ClearLine(cursor);
    EXPECT_EQ(Describe(cleared), "lines['\r']");
    EXPECT_EQ(cursor, CursorLocation(cleared, 1));
}

// Guards unwrapping: the lines become one plain row again with the breaks
// shown, and a cursor in the multi-line object keeps its index.
TEST(MathMultiLine, UnwrapsIntoAPlainRow) {
    kittest::Toolkit kit;
    CLinearMathObject box = Box();
    CLinearMathObject text = Lines({CLinearMathObject(Hidden("ab\r")), RowOf({Leaf("cd"), box})});
    CursorLocation cursor(text, 4);
    CLinearMathObject plain = text->UnwrapLines(cursor);
    EXPECT_EQ(plain->Type(), LinearMathObject::KindVectoredRow);
    EXPECT_EQ(Describe(plain), "row['ab\rcd' box]");
    EXPECT_FALSE(static_cast<StringMathObject*>(AsRow(plain)->Member(0))->IsLastCharHidden());
    EXPECT_EQ(cursor, CursorLocation(plain, 4));

    CLinearMathObject lines = Lines({CLinearMathObject(Hidden("ab ")), CLinearMathObject(Hidden("cd\r")), Leaf("ef")});
    cursor = CursorLocation(lines, 7);
    CLinearMathObject single = lines->ConvertToSingleLine(cursor);
    EXPECT_EQ(Describe(single), "'ab cd ef'");
    EXPECT_EQ(cursor, CursorLocation(single, 7));
}

// Guards moving between lines: up and down go to the nearest place of the
// neighbouring line, and stop with 1 at the first and last line.
TEST(MathMultiLine, CursorMovesBetweenLines) {
    MathScreen s;
    CLinearMathObject text = Lines({CLinearMathObject(Hidden("aa ")), Leaf("aa")});
    s.Layout(text);
    const struct {
        short from;
        CursorDirection direction;
        bool deep;
        int answer;
        short to;
    } moves[] = {{4, CursorUp, true, 0, 1},   {1, CursorUp, true, 1, 1},    {1, CursorDown, false, 0, 4},
                 {4, CursorDown, true, 1, 4}, {3, CursorLeft, false, 0, 2}, {2, CursorRight, true, 0, 3}};
    for (const auto& m : moves) {
        CursorLocation at(text, m.from);
        EXPECT_EQ(text->MoveCursorLocation(at, m.direction, m.deep), m.answer) << m.from << " " << m.direction;
        EXPECT_EQ(at, CursorLocation(text, m.to)) << m.from << " " << m.direction;
    }
    CLinearMathObject first(AsLines(text)->Member(0));
    CursorLocation inLine(first, 1);
    EXPECT_EQ(text->MoveCursorLocation(inLine, CursorDown, true), 0);
    EXPECT_EQ(inLine, CursorLocation(text, 4));
}

// Guards the line and paragraph selections and the hidden breaks at the
// ends of lines that selections must not cover.
TEST(MathMultiLine, LinesParagraphsAndTrimming) {
    MathScreen s;
    CLinearMathObject text =
        Lines({CLinearMathObject(Hidden("ab ")), CLinearMathObject(Hidden("cd\r")), Leaf("ef")});
    s.Layout(text);
    auto* lines = AsLines(text);
    EXPECT_EQ(lines->GetLineSelection(CursorLocation(text, 4)), CursorSelection(text, 3, 5));
    EXPECT_EQ(lines->GetParagraphSelection(CursorLocation(text, 1)), CursorSelection(text, 0, 6));
    EXPECT_EQ(lines->GetParagraphSelection(CursorLocation(text, 7)), CursorSelection(text, 6, 8));
    EXPECT_EQ(text->GetLineOrParagraphSelection(CursorLocation(text, 4), true, 0), CursorSelection(text, 0, 6));
    EXPECT_EQ(text->GetLineOrParagraphSelection(CursorLocation(text, 4), false, 2), CursorSelection(text, 3, 6));

    const SCInterval whole = text->TrimLineInterval(0, 3);
    EXPECT_EQ(whole.start, 0);
    EXPECT_EQ(whole.end, 2);
    EXPECT_EQ(text->TrimLineStart(2), 3);
    EXPECT_EQ(text->TrimLineStart(1), 1);
    EXPECT_EQ(text->TrimLineEnd(6), 5);
    EXPECT_EQ(text->TrimLineEnd(8), 8);
    const SCInterval empty = text->TrimLineInterval(2, 2);
    EXPECT_EQ(empty.start, 2);
}

// Guards selections over several lines: one rectangle per line, tested one
// after the other for a point, and points ordered line by line.
TEST(MathMultiLine, SelectionRectanglesPerLine) {
    MathScreen s;
    CLinearMathObject text = Lines({CLinearMathObject(Hidden("abc ")), Leaf("def")});
    s.Layout(text);
    CLinearMathObject first(AsLines(text)->Member(0));
    CLinearMathObject second(AsLines(text)->Member(1));
    const CursorSelection selection(text, 1, 6);
    bool last = true;
    EXPECT_EQ(selection.MultiSelectionBox(0, last), first->SelectionBox(1, 4));
    EXPECT_FALSE(last);
    EXPECT_EQ(selection.MultiSelectionBox(1, last), second->SelectionBox(0, 2));
    EXPECT_TRUE(last);
    EXPECT_EQ(selection.MultiSelectionBox(2, last), QDRect());
    EXPECT_TRUE(last);

    const QDPoint inSecond = second->GetCursorLocation(1);
    const QDPoint beforeSelection = first->GetCursorLocation(0);
    EXPECT_TRUE(selection.IsInside(inSecond));
    EXPECT_TRUE(selection.IsInside(first->GetCursorLocation(2)));
    EXPECT_FALSE(selection.IsInside(QDPoint(static_cast<short>(beforeSelection.x - 1), beforeSelection.y)));

    const QDPoint lateOnFirst = first->GetCursorLocation(3);
    EXPECT_TRUE(text->IsPointBefore(lateOnFirst, inSecond));
    EXPECT_FALSE(text->IsPointBefore(inSecond, lateOnFirst));
    EXPECT_TRUE(text->IsPointBefore(QDPoint(1, 5), QDPoint(2, 5)));
}

// Guards editing inside multi-line text: its rows stay whole as lines, and
// a multi-line object joined into a row is spliced like a row.
TEST(MathMultiLine, EditsKeepTheLines) {
    kittest::Toolkit kit;
    CLinearMathObject second = Leaf("cd");
    CLinearMathObject text = Lines({CLinearMathObject(Hidden("ab ")), RowOf({second, Box()})});
    CursorLocation cursor(second, 1);
    CLinearMathObject result = text->InsertText(cursor, "x");
    EXPECT_EQ(result.Get(), text.Get());
    EXPECT_EQ(Describe(result), "lines['ab ' row['cxd' box]]");
    EXPECT_EQ(cursor, CursorLocation(text, 5));
    EXPECT_EQ(text->m_length, 7);

    CLinearMathObject joined = LinearMathObject::Concatenate(Box(), text, nullptr);
    EXPECT_EQ(Describe(joined), "row[box 'ab cxd' box]");
    EXPECT_EQ(joined->m_length, 8);
    EXPECT_FALSE(static_cast<StringMathObject*>(AsRow(joined)->Member(1))->IsLastCharHidden());
}

} // namespace multiline_tests
