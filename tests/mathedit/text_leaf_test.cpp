/*
 * Builds small text leaves of a math object tree and checks their sizes, pixels, cursor answers
 * and edits. Expected widths come from the loaded fonts at run time, and drawn text is compared
 * with the same string put straight on the screen 100 pixels lower. Tests that measure or draw
 * create a MathScreen first and lay a leaf out before reading its box or drawing it; those for
 * insertion and formatting need just the toolkit. An edit may return the leaf itself or a new row
 * around its pieces, so the checks follow the returned object and the cursor passed in.
 */
#include <gtest/gtest.h>

#include <string>

#include "MathTestSupport.h"
#include "system/SetupFlags.h"

namespace text_leaf_tests {

using namespace mathtest;

// Copies by the stated byte length, so the result does not depend on finding a terminating zero.
std::string Str(const QDString& s) { return std::string(s.Text(), static_cast<size_t>(s.ByteLength())); }

short Width(MathScreen& s, const char* text, KitFont* font) { return s.kit.screen->TextWidth(text, font, -1); }

// Returns a bare pointer that callers put into a CLinearMathObject at once. The font is left at
// its default, which the size checks show to be the regular one; bold has to be set afterwards.
StringMathObject* Made(const char* text, int emptyStyle = 0, bool hide = false) {
    return new StringMathObject(QDString(text), 0, emptyStyle, hide ? 1 : 0);
}

// Guards the sizes every layout builds on: they come from the real fonts,
// with 5 pixels of air above and below, and an empty leaf keeps the size of
// the placeholder "d" unless told to take no room.
TEST(MathTextLeaf, LaysOutFromTheFonts) {
    MathScreen s;
    const short height = s.kit.screen->TextHeight("d", MathFontOfRole(RegularTextFontRole));
    // The expected width is what the user can see: "xy\r" with its last character hidden is as
    // wide as "xy". Empty style 2 has no width but keeps the 5 + 5 pixels of air, hence 0 by 10.
    const struct {
        const char* text;
        bool bold;
        int style;
        bool hide;
        short width;
        short height;
    } cases[] = {
        {"ab", false, 0, false, Width(s, "ab", MathFontOfRole(RegularTextFontRole)), static_cast<short>(height + 10)},
        {"ab", true, 0, false, Width(s, "ab", MathFontOfRole(BoldTextFontRole)), static_cast<short>(MathFontOfRole(BoldTextFontRole)->height + 10)},
        {"", false, 0, false, Width(s, "d", MathFontOfRole(RegularTextFontRole)), static_cast<short>(height + 10)},
        {"", false, 1, false, Width(s, "d", MathFontOfRole(RegularTextFontRole)), static_cast<short>(height + 10)},
        {"", false, 2, false, 0, 10},
        {"xy\r", false, 0, true, Width(s, "xy", MathFontOfRole(RegularTextFontRole)), static_cast<short>(height + 10)},
    };
    for (const auto& c : cases) {
        CLinearMathObject leaf(Made(c.text, c.style, c.hide));
        // The font must be in place before the layout, which takes the box size from it.
        if (c.bold)
            AsLeaf(leaf)->SetFont(MathFontOfRole(BoldTextFontRole));
        // An origin with two different, nonzero coordinates shows up swapped or ignored positions,
        // which (0, 0) would hide.
        s.Layout(leaf, QDPoint(7, 9));
        const QDCompactRect& box = leaf->m_boundingBox;
        EXPECT_EQ(box.left, 7);
        EXPECT_EQ(box.top, 9);
        EXPECT_EQ(box.right - box.left, c.width) << c.text << " style " << c.style;
        EXPECT_EQ(box.bottom - box.top, c.height) << c.text << " style " << c.style;
        // The box starts at y 9 and the baseline still reads 5, so it does not include the
        // position of the leaf.
        EXPECT_EQ(leaf->Baseline(), 5);
    }
    KitFont* math = MathFontOfRole(MathFontRole);
    // Without a font the static helpers fall back to the math font, not to the regular one a new
    // leaf uses. A character of -1 is sized like the placeholder "d".
    EXPECT_EQ(LinearMathObject::CharacterSize(-1, nullptr),
              QDPoint(Width(s, "d", math), s.kit.screen->TextHeight("d", math)));
    // The count limits the measuring: 2 characters of "abc" are as wide as "ab".
    EXPECT_EQ(LinearMathObject::TextSize("abc", 2, nullptr).x, Width(s, "ab", math));
}

// Guards the hidden trailing line break of wrapped lines: it counts as a
// cursor step but is neither shown nor measured.
TEST(MathTextLeaf, HiddenLastCharacterCountsButDoesNotShow) {
    MathScreen s;
    CLinearMathObject leaf(Made("xy\r", 0, true));
    EXPECT_EQ(leaf->m_length, 3);
    EXPECT_EQ(AsLeaf(leaf)->VisibleLength(), 2);
    EXPECT_EQ(AsLeaf(leaf)->VisibleByteLength(), 2);
    s.Layout(leaf);
    // Between letters the bar stands at the advance; after the last shown
    // one a blank column further on, clear of its ink.
    EXPECT_EQ(leaf->CursorLine(1).start.x, Width(s, "x", MathFontOfRole(RegularTextFontRole)));
    // Index 3 lies behind the hidden line break and index 2 before it. As the break has no width
    // on screen, both put the bar at the same x.
    EXPECT_EQ(leaf->CursorLine(3).start.x, Width(s, "xy", MathFontOfRole(RegularTextFontRole)) + 1);
    EXPECT_EQ(leaf->CursorLine(2).start.x, Width(s, "xy", MathFontOfRole(RegularTextFontRole)) + 1);
    EXPECT_EQ(AsLeaf(leaf)->GetWidthIncludingHidden(), Width(s, "xy\r", MathFontOfRole(RegularTextFontRole)));
    // A tab put into a leaf reads back as one blank.
    CLinearMathObject tab = Leaf("a\tb");
    EXPECT_EQ(Str(AsLeaf(tab)->Text()), "a b");
}

// Guards what the user sees: the placeholder outline, nothing for the
// quiet empty styles, and the text in the window's colour at the stated
// place (compared with the font drawn directly).
TEST(MathTextLeaf, DrawsThePlaceholderAndTheText) {
    MathScreen s;
    CLinearMathObject empty = Leaf("");
    s.Layout(empty, QDPoint(5, 5));
    s.Draw(empty);
    const short dw = Width(s, "d", MathFontOfRole(RegularTextFontRole));
    const short bottom = static_cast<short>(5 + MathFontOfRole(RegularTextFontRole)->height + 10);
    // The outline sits inside the laid-out box, which starts at (5, 5). With a "d" 8 wide and a
    // font 12 high, bottom is 27 and the outline runs from x 7 to 12 and from y 11 to 19.
    const int left = 7, top = 11, right = 5 + dw - 1, lower = bottom - 8;
    EXPECT_EQ(s.At(left, top), 0x0000);
    EXPECT_EQ(s.At(right, lower), 0x0000);
    EXPECT_EQ(s.At(left, lower), 0x0000);
    EXPECT_EQ(s.At((left + right) / 2, top), 0x0000);
    EXPECT_EQ(s.At(left + 1, top + 1), MathScreen::kPaper);
    // The two horizontal edges include the corners, so the vertical ones leave them out. In the 8
    // by 12 example that is 2 * 6 + 2 * 7 = 26 pixels, and any stray pixel elsewhere breaks the
    // equality.
    EXPECT_EQ(s.Ink(), 2 * (right - left + 1) + 2 * (lower - top - 1));

    for (int style : {1, 2}) {
        // A fresh screen for each style keeps earlier drawing out of the ink count.
        MathScreen quiet;
        CLinearMathObject leaf(Made("", style));
        quiet.Layout(leaf, QDPoint(5, 5));
        quiet.Draw(leaf);
        EXPECT_EQ(quiet.Ink(), 0) << style;
    }

    MathScreen t;
    CLinearMathObject text(Made("ab\r", 0, true));
    t.Layout(text, QDPoint(0, 0));
    t.Draw(text);
    KitColor black(0x0000, 0xFFFF);
    t.kit.Begin();
    // A leaf laid out at (0, 0) draws its text 1 pixel in and 5 down, the air above it. The
    // reference goes to the same offset, 100 rows lower, so that pixel (x, y) must match (x, y +
    // 100).
    t.kit.screen->DrawText(t.window, KitPoint(t.window->clientRect.left + 1, t.window->clientRect.top + 100 + 5),
                           "ab", black, MathFontOfRole(RegularTextFontRole), -1);
    t.kit.End();
    const QDCompactRect& box = text->m_boundingBox;
    // Without a minimum of ink, two blank areas would pass the comparison below.
    EXPECT_GT(t.Ink(0, 0, box.right + 1, box.bottom), 10);
    EXPECT_EQ(t.Ink(box.right + 2, 0, 279, 99), 0);
    // The columns run one past the box because the text is drawn one pixel to the right of its
    // left edge.
    for (int y = 0; y <= box.bottom; ++y)
        for (int x = 0; x <= box.right + 1; ++x)
            ASSERT_EQ(t.At(x, y), t.At(x, y + 100)) << x << "," << y;
}

// Guards geometry annotations: a measurement shows its unit (squared for
// an area) in the annotation's colour.
TEST(MathTextLeaf, AnnotationShowsItsUnit) {
    MathScreen s;
    // The unit is a program-wide setting, so the old value is kept and put back right after
    // drawing. That has to happen before the pixel loop, where a failing ASSERT leaves the test at
    // once and would pass the changed unit on to later tests.
    const int saved = GetGSETUP_FLAG(GSETUP_GEOMETRY_LENGTH_UNIT);
    SetGSETUP_FLAG(GSETUP_GEOMETRY_LENGTH_UNIT, 2);
    CLinearMathObject leaf = Leaf("5");
    QDString title("Area: ");
    leaf->SetColorAndTitle(0xF800, title, 0);
    s.Layout(leaf, QDPoint(0, 0));
    s.Draw(leaf);
    KitColor red(0xF800, 0xFFFF);
    s.kit.Begin();
    // The reference uses the math font: a leaf with an annotation is drawn in it, while plain text
    // uses the regular one.
    s.kit.screen->DrawText(s.window, KitPoint(s.window->clientRect.left + 1, s.window->clientRect.top + 105),
                           "5cm\xED\xF2", red, MathFontOfRole(MathFontRole), -1);
    s.kit.End();
    SetGSETUP_FLAG(GSETUP_GEOMETRY_LENGTH_UNIT, saved);
    const int wide = Width(s, "5cm\xED\xF2", MathFontOfRole(MathFontRole));
    int red_pixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x <= wide + 1; ++x) {
            ASSERT_EQ(s.At(x, y), s.At(x, y + 100)) << x << "," << y;
            red_pixels += s.At(x, y) == 0xF800;
        }
    // Shows that the matching pixels hold text in the annotation's colour and not just paper.
    EXPECT_GT(red_pixels, 10);
    // The name is stored without the colon and blank that end the title "Area: ".
    EXPECT_EQ(leaf->m_measureNames[5], QDString("Area"));
}

// Guards the cursor steps inside a leaf and the answers at its edges.
TEST(MathTextLeaf, CursorMovesAndHitTests) {
    MathScreen s;
    CLinearMathObject leaf = Leaf("ab");
    s.Layout(leaf, QDPoint(0, 0));
    // Answer 0 means the cursor moved within the leaf, 1 that it would have to leave it. With 1
    // the index stays as it was: from 2 in "ab" a step right answers 1 and remains at 2. Up and
    // down have nowhere to go in a single leaf.
    const struct {
        short from;
        CursorDirection direction;
        int answer;
        short to;
    } moves[] = {{0, CursorRight, 0, 1}, {2, CursorRight, 1, 2}, {0, CursorLeft, 1, 0},
                 {2, CursorLeft, 0, 1},  {1, CursorUp, 1, 1},    {1, CursorDown, 1, 1}};
    for (const auto& m : moves) {
        // MoveCursorLocation changes the location it is given, so each row needs its own.
        CursorLocation at(leaf, m.from);
        EXPECT_EQ(leaf->MoveCursorLocation(at, m.direction, true), m.answer) << m.from << " " << m.direction;
        EXPECT_EQ(at.m_index, m.to);
    }
    // Answer 2 tells that the cursor does not stand in the leaf that was asked.
    CursorLocation elsewhere(Leaf("z"), 0);
    EXPECT_EQ(leaf->MoveCursorLocation(elsewhere, CursorRight, true), 2);

    const short wa = Width(s, "a", MathFontOfRole(RegularTextFontRole));
    const short wb = Width(s, "b", MathFontOfRole(RegularTextFontRole));
    const short y = 12;
    // The switch to the next index comes just past the middle of a letter. With an "a" 8 wide, x 4
    // still gives 0 and x 5 gives 1.
    EXPECT_EQ(leaf->ClosestCursorIndex(QDPoint(wa / 2, y)), 0);
    EXPECT_EQ(leaf->ClosestCursorIndex(QDPoint(wa / 2 + 1, y)), 1);
    EXPECT_EQ(leaf->ClosestCursorIndex(QDPoint(wa + wb, y)), 2);
    // The left index is the last cursor place at or before the point, the right one the first
    // place strictly after it. A point exactly between "a" and "b" therefore gives 1 on the left
    // and 2 on the right.
    EXPECT_EQ(leaf->LeftCursorIndex(QDPoint(wa - 1, y)), 0);
    EXPECT_EQ(leaf->LeftCursorIndex(QDPoint(wa, y)), 1);
    EXPECT_EQ(leaf->RightCursorIndex(QDPoint(wa, y)), 2);
    // A point below the box hits no letter, whatever its x; the two searches then answer -1 and 0.
    EXPECT_EQ(leaf->LeftCursorIndex(QDPoint(wa, 200)), -1);
    EXPECT_EQ(leaf->RightCursorIndex(QDPoint(wa, 200)), 0);
    EXPECT_EQ(leaf->ClosestCursorLocation(QDPoint(wa + 1, y)), CursorLocation(leaf, 1));
    const QDRect sel = leaf->SelectionBox(1, 2);
    EXPECT_EQ(sel.left, wa);
    EXPECT_EQ(sel.right, wa + wb);
    EXPECT_EQ(sel.top, 0);
    EXPECT_EQ(sel.bottom, leaf->m_boundingBox.bottom);

    CLinearMathObject zero(Made("", 2));
    s.Layout(zero, QDPoint(0, 0));
    // A leaf without width cannot be hit, even at a height inside its 10 pixels.
    EXPECT_EQ(zero->ClosestCursorIndex(QDPoint(0, 5)), -1);
    CLinearMathObject empty = Leaf("");
    s.Layout(empty, QDPoint(0, 0));
    // Selecting an empty leaf marks the placeholder's box with a margin of one pixel, so the
    // selection has an area although it spans no characters.
    QDRect around = AsLeaf(empty)->EmptyBox();
    around.Expand(1);
    EXPECT_EQ(empty->SelectionBox(0, 0), around);
}

// Guards cutting and joining inside a leaf: pieces keep the format, and an
// object inserted into text splits it or merges with it.
TEST(MathTextLeaf, SubObjectsDeletionAndInsertion) {
    kittest::Toolkit kit;
    CLinearMathObject leaf = BoldLeaf("abcd");
    // An interval runs from one cursor place to another, so {1, 3} takes the characters at 1 and
    // 2. Taking a piece leaves the source whole, as the later deletion from "abcd" shows.
    CLinearMathObject middle = leaf->GetSubObject(SCInterval{1, 3});
    EXPECT_EQ(Describe(middle), "'bc'b");
    EXPECT_EQ(Describe(leaf->GetSubObject(SCInterval{2, 2})), "''b");
    EXPECT_EQ(leaf->Delete(SCInterval{1, 3}).Get(), leaf.Get());
    EXPECT_EQ(Describe(leaf), "'ad'b");
    EXPECT_EQ(leaf->m_length, 2);

    CLinearMathObject hidden(Made("ab\r", 0, true));
    // The hidden mark goes along only when the piece ends with the hidden character. Carried over
    // to "ab", it would hide the "b".
    EXPECT_TRUE(AsLeaf(hidden->GetSubObject(SCInterval{1, 3}))->IsLastCharHidden());
    EXPECT_FALSE(AsLeaf(hidden->GetSubObject(SCInterval{0, 2}))->IsLastCharHidden());

    // Text of equal weight merges into the leaf; other weight splits it into a row. No empty piece
    // is left at either end, and an empty target gives way to the piece. The cursor ends behind
    // the inserted text, counted in the result: inserting 2 characters at 4 gives 6.
    const struct {
        const char* into;
        short index;
        bool bold;
        const char* result;
        short cursor;
    } inserts[] = {
        {"abcd", 2, false, "'abxycd'", 4},
        {"abcd", 2, true, "row['ab' 'xy'b 'cd']", 4},
        {"abcd", 0, true, "row['xy'b 'abcd']", 2},
        {"abcd", 4, true, "row['abcd' 'xy'b]", 6},
        {"", 0, true, "'xy'b", 2},
    };
    for (const auto& c : inserts) {
        CLinearMathObject target = Leaf(c.into);
        CLinearMathObject piece = c.bold ? BoldLeaf("xy") : Leaf("xy");
        CursorLocation cursor(target, c.index);
        CLinearMathObject result = target->Insert(piece, c.index, cursor);
        EXPECT_EQ(Describe(result), c.result);
        // The result may be a new row, so a cursor still pointing at the old target would carry an
        // index that belongs to another object.
        EXPECT_EQ(cursor.m_object.Get(), result.Get()) << c.result;
        EXPECT_EQ(cursor.m_index, c.cursor) << c.result;
    }
    CLinearMathObject text = Leaf("ad");
    CursorLocation cursor(text, 1);
    // The literal is split because "\x41c" would be read as one longer hex escape. The two bytes
    // form one character, so the cursor moves from 1 to 3 and the length becomes 4, though the
    // text has 5 bytes.
    EXPECT_EQ(text->InsertText(cursor, "\xEC\x41" "c").Get(), text.Get());
    EXPECT_EQ(Describe(text), "'a\xEC\x41" "cd'");
    EXPECT_EQ(text->m_length, 4);
    EXPECT_EQ(cursor, CursorLocation(text, 3));
}

// Guards the break search that wraps text into lines, and the single-line
// form that turns line breaks into spaces.
TEST(MathTextLeaf, LineBreaksAndSingleLine) {
    MathScreen s;
    CLinearMathObject word = Leaf("abcdef");
    s.Layout(word);
    // Both outputs start with values the search must overwrite, so leaving them untouched fails
    // the test.
    bool found = true;
    int ch = 7;
    EXPECT_EQ(word->LineBreakLocationBefore(5, found, ch).m_object.Get(), nullptr);
    EXPECT_FALSE(found);
    EXPECT_EQ(ch, 0);

    CLinearMathObject words = Leaf("ab cd ef");
    const short upToCd = Width(s, "ab cd", MathFontOfRole(RegularTextFontRole));
    // The index lies behind the blank: 6 is after "ab cd ". The blank itself need not fit, since
    // the width of "ab cd" is enough. When no word fits, the first break is still returned, with
    // found set to false.
    const struct {
        short limit;
        short at;
        bool found;
        int ch;
    } cases[] = {
        {1000, 6, true, ' '},                        // the last space when everything fits
        {upToCd, 6, true, ' '},                      // the space after the last word that fits
        {static_cast<short>(upToCd - 1), 3, true, ' '}, // one pixel less: after "ab "
        {1, 3, false, ' '},                          // not even the first word fits
    };
    for (const auto& c : cases) {
        const CursorLocation at = words->LineBreakLocationBefore(c.limit, found, ch);
        EXPECT_EQ(at.m_object.Get(), words.Get()) << c.limit;
        EXPECT_EQ(at.m_index, c.at) << c.limit;
        EXPECT_EQ(found, c.found) << c.limit;
        EXPECT_EQ(ch, c.ch) << c.limit;
    }
    CLinearMathObject hard = Leaf("ab\rcd ef");
    // A line break in the text ends the search even though the rest would fit and a later blank
    // exists.
    EXPECT_EQ(hard->LineBreakLocationBefore(1000, found, ch).m_index, 3);
    EXPECT_TRUE(found);
    EXPECT_EQ(ch, 0x0D);

    // Breaks at the two ends disappear and the one between the letters becomes a blank, so 5
    // characters shrink to 3 and the end cursor moves from 5 to 3. The hidden mark must go with
    // the last break, or the "b" would be hidden instead.
    CLinearMathObject lines(Made("\ra\rb\r", 0, true));
    CursorLocation end(lines, 5);
    EXPECT_EQ(lines->ConvertToSingleLine(end).Get(), lines.Get());
    EXPECT_EQ(Describe(lines), "'a b'");
    EXPECT_EQ(lines->m_length, 3);
    EXPECT_FALSE(AsLeaf(lines)->IsLastCharHidden());
    EXPECT_EQ(end.m_index, 3);

    CLinearMathObject spaced = Leaf("\ra\r");
    CursorLocation at(spaced, 2);
    // Each break is replaced one for one, so neither the length nor the cursor changes.
    spaced->ConvertLineBreaksToSpaces(at, 0);
    EXPECT_EQ(Describe(spaced), "' a '");
    EXPECT_EQ(spaced->m_length, 3);
    EXPECT_EQ(at.m_index, 2);
    CLinearMathObject only = Leaf("\r\r");
    CursorLocation inside(only, 1);
    // With 2 as the second argument both breaks vanish, and the cursor between them falls back to
    // 0.
    only->ConvertLineBreaksToSpaces(inside, 2);
    EXPECT_EQ(Describe(only), "''");
    EXPECT_EQ(inside.m_index, 0);
}

// Guards bold formatting of part of a leaf: the leaf splits into pieces of
// their own weight and the selection follows the new object.
TEST(MathTextLeaf, FormatsSelections) {
    kittest::Toolkit kit;
    LinearMathObject::Format bold;
    bold.SetBold();
    CLinearMathObject leaf = Leaf("abcd");
    // The selection is passed by address because formatting rewrites it. The indices 1 and 3 stay
    // valid since the row counts the characters of its pieces just as the leaf did.
    CursorSelection part(leaf, 1, 3);
    CLinearMathObject result = leaf->FormatSelection(&part, bold);
    EXPECT_EQ(Describe(result), "row['a' 'bc'b 'd']");
    EXPECT_EQ(part, CursorSelection(result, 1, 3));

    CursorSelection none(leaf, 2, 2);
    EXPECT_EQ(leaf->FormatSelection(&none, bold).Get(), leaf.Get());
    EXPECT_EQ(leaf->FormatSelection(nullptr, LinearMathObject::Format()).Get(), leaf.Get());
    // A null selection stands for the whole leaf, which can then change its weight in place
    // without a row.
    EXPECT_EQ(leaf->FormatSelection(nullptr, bold).Get(), leaf.Get());
    EXPECT_TRUE(AsLeaf(leaf)->IsBold());

    LinearMathObject::Format at;
    EXPECT_TRUE(leaf->GetFormatAt(CursorLocation(leaf, 0), at));
    EXPECT_TRUE(at.IsBold());
    // A location in another leaf is refused, as is a selection in one further down.
    EXPECT_FALSE(leaf->GetFormatAt(CursorLocation(Leaf("x"), 0), at));
    EXPECT_TRUE(leaf->CanFormatAt(CursorLocation(leaf, 1)));
    EXPECT_FALSE(leaf->CanFormatSelection(CursorSelection(Leaf("x"), 0, 1)));
    LinearMathObject::Format regular;
    regular.SetUnBold();
    // Opposite weights have nothing in common, which leaves a format that states nothing.
    EXPECT_TRUE(bold.Intersection(regular).IsNull());
    EXPECT_EQ(bold.Intersection(bold), bold);
}

} // namespace text_leaf_tests
