/*
 * Builds small rows of text leaves and box objects and checks how line breaks in them are found,
 * hidden, turned into spaces and used for wrapping. Positions are row indices in which a box
 * counts as one and a text leaf as its length, so expected cursors come from adding member
 * lengths. Tests that compare widths or search for wrap points lay the row out first, since both
 * work on measured members.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace line_breaks_tests {

using namespace mathtest;

// The last argument makes the leaf start with its final character hidden. The caller must wrap the
// raw pointer in a CLinearMathObject.
StringMathObject* Hidden(const char* text) { return new StringMathObject(QDString(text), 0, 0, 1); }

// Guards the paragraph split of documents and the row's hidden trailing
// line break.
TEST(MathRowLineBreaks, ParagraphEndsAndHiddenBreaks) {
    MathScreen s;
    CLinearMathObject row = RowOf({Leaf("ab"), BoldLeaf("cd\r"), Leaf("ef")});
    // The index is the one just after the break: 2 for "ab" plus 3 for "cd\r". A row without a
    // break gives its full length, 2 + 1 = 3.
    EXPECT_EQ(AsRow(row)->GetLineBreakIndex(), 5);
    EXPECT_EQ(AsRow(RowOf({Leaf("ab"), Box()}))->GetLineBreakIndex(), 3);
    EXPECT_EQ(AsRow(row)->GetLastChar(), 'f');
    EXPECT_EQ(AsRow(RowOf({Leaf("ab"), Box()}))->GetLastChar(), 0);

    CLinearMathObject ending = RowOf({Box(), Leaf("ab")});
    CLinearMathObject boxed = RowOf({Leaf("ab"), Box()});
    const std::string before = Describe(boxed);
    // The last member is a box, which has no character to hide, so the call reports false and
    // changes nothing.
    EXPECT_FALSE(AsRow(boxed)->HideLastChar(true));
    EXPECT_EQ(Describe(boxed), before);
    EXPECT_EQ(AsRow(boxed)->VisibleLength(), 3);

    CLinearMathObject broken = RowOf({Box(), CLinearMathObject(Hidden("ab\r"))});
    EXPECT_EQ(broken->m_length, 4);
    EXPECT_EQ(AsRow(broken)->VisibleLength(), 3);
    s.Layout(broken);
    const short boxWidth = 10;
    // The laid-out width leaves the hidden break out, while GetWidthIncludingHidden still counts
    // it.
    EXPECT_EQ(broken->m_boundingBox.right - broken->m_boundingBox.left,
              boxWidth + s.kit.screen->TextWidth("ab", MathFontOfRole(MathFontRole), -1));
    EXPECT_EQ(AsRow(broken)->GetWidthIncludingHidden(), boxWidth + s.kit.screen->TextWidth("ab\r", MathFontOfRole(MathFontRole), -1));
    EXPECT_TRUE(AsRow(broken)->HideLastChar(false));
    EXPECT_EQ(AsRow(broken)->VisibleLength(), 4);

    EXPECT_TRUE(AsRow(ending)->HideLastChar(true));
    EXPECT_TRUE(static_cast<StringMathObject*>(AsRow(ending)->Member(1))->IsLastCharHidden());
}

// Guards the single-line form: only the row's own leading and trailing
// breaks go, inner ones become spaces, and the cursor keeps its place.
TEST(MathRowLineBreaks, SingleLineTurnsBreaksIntoSpaces) {
    kittest::Toolkit kit;
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({Leaf("\ra\rb\r"), box});
    CursorLocation cursor(row, 6);
    // The break before the box is inside the row, so it becomes a space. Only the leading one is
    // dropped, which moves the end cursor from 6 to 5.
    CLinearMathObject result = row->ConvertToSingleLine(cursor);
    EXPECT_EQ(Describe(result), "row['a b ' box]");
    EXPECT_EQ(cursor, CursorLocation(result, 5));

    row = RowOf({Box(), Leaf("x\r\r")});
    cursor = CursorLocation(row, 4);
    // Both trailing breaks go, so a cursor at 4 is pulled back to the new end, 1 + 1 = 2.
    result = row->ConvertToSingleLine(cursor);
    EXPECT_EQ(Describe(result), "row[box 'x']");
    EXPECT_EQ(cursor, CursorLocation(result, 2));

    row = RowOf({Leaf("a\rb"), Box(), Leaf("\rc")});
    cursor = CursorLocation(row, 0);
    // The qualified name bypasses virtual dispatch. This form only replaces breaks, so the leaf
    // after the box keeps a leading space.
    result = row->LinearMathObject::ConvertLineBreaksToSpaces(cursor, 0);
    EXPECT_EQ(Text(result), "a bF c");

    EXPECT_TRUE(VectoredCompoundLinearMathObject::ContainsLineBreakChars("ab\rc"));
    // 0x0D here is the second byte of a two-byte character, not a break; a plain byte search would
    // get this wrong.
    EXPECT_FALSE(VectoredCompoundLinearMathObject::ContainsLineBreakChars("ab\xEC\x0D"));
    EXPECT_FALSE(VectoredCompoundLinearMathObject::ContainsLineBreakChars(nullptr));
    QDString text("a\rb\xEC\x0D\r");
    VectoredCompoundLinearMathObject::StripLineBreakChars(text);
    EXPECT_EQ(text, QDString("ab\xEC\x0D"));
}

// Guards the break search of wrapping across members: an earlier break
// position wins once the width runs out, and a line without one breaks at
// the first position the following members offer.
TEST(MathRowLineBreaks, BreakPositionsAcrossMembers) {
    MathScreen s;
    auto width = [&](const char* t) { return s.kit.screen->TextWidth(t, MathFontOfRole(MathFontRole), -1); };
    CLinearMathObject first = Leaf("ab cd");
    CLinearMathObject row = RowOf({first, Box(200, 20), Leaf("ef")});
    s.Layout(row);
    bool found = false;
    int ch = 0;
    // The text fits but the 200-wide box does not, so the break falls back to just after the
    // space, index 3.
    CursorLocation at = row->LineBreakLocationBefore(static_cast<short>(width("ab cd") + 50), found, ch);
    EXPECT_EQ(at, CursorLocation(row, 3));
    EXPECT_TRUE(found);
    EXPECT_EQ(ch, ' ');

    CLinearMathObject word = RowOf({Leaf("hello world"), Box()});
    s.Layout(word);
    // No break position fits within "hel", so the line overruns to the one after "hello ", and
    // found turns false.
    at = word->LineBreakLocationBefore(static_cast<short>(width("hel")), found, ch);
    EXPECT_EQ(at, CursorLocation(word, 6));
    EXPECT_FALSE(found);

    CLinearMathObject late = RowOf({Box(100, 20), BoldLeaf("xy z")});
    s.Layout(late);
    // The box alone exceeds 50; the next chance is after "xy ", at 1 + 3 = 4.
    at = late->LineBreakLocationBefore(50, found, ch);
    EXPECT_EQ(at, CursorLocation(late, 4));

    CLinearMathObject hard = RowOf({Leaf("a\rb"), Box()});
    s.Layout(hard);
    // A hard break ends the line even though everything would fit in 1000.
    at = hard->LineBreakLocationBefore(1000, found, ch);
    EXPECT_EQ(at, CursorLocation(hard, 2));
    EXPECT_EQ(ch, 0x0D);

    at = row->LineBreakLocationBefore(-1, found, ch);
    EXPECT_EQ(at, CursorLocation(row, 3));
    // An empty row has no position to offer and returns a location without an object.
    EXPECT_FALSE(AsRow(RowOf({}))->LineBreakLocationBefore(10, found, ch).m_object.Get());
}

// Guards the test the windows use to tell plain text at the row's level
// from a place inside a two-dimensional object.
TEST(MathRowLineBreaks, TopLevelTextTest) {
    kittest::Toolkit kit;
    CLinearMathObject part = Leaf("n");
    CLinearMathObject box = BoxWith(part);
    CLinearMathObject leaf = Leaf("ab");
    CLinearMathObject row = RowOf({leaf, box});
    EXPECT_TRUE(row->InTopLevelCompoundOrString(CursorLocation(row, 1)));
    EXPECT_TRUE(row->InTopLevelCompoundOrString(CursorLocation(leaf, 1)));
    // Index 1 of the box itself already counts as inside it, unlike the same spot expressed in the
    // row's indices.
    EXPECT_FALSE(row->InTopLevelCompoundOrString(CursorLocation(box, 1)));
    EXPECT_FALSE(row->InTopLevelCompoundOrString(CursorLocation(part, 0)));
    // A text leaf answers true even for a location in another object.
    EXPECT_TRUE(leaf->InTopLevelCompoundOrString(CursorLocation(part, 0)));
    EXPECT_FALSE(box->InTopLevelCompoundOrString(CursorLocation(box, 0)));
}

} // namespace line_breaks_tests
