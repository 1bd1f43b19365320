#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathTestSupport.h"

namespace text_output_tests {

using namespace mathtest;

std::string Bytes(const QDString& s) { return std::string(s.Text(), static_cast<size_t>(s.ByteLength())); }

// Guards the pieces the CAS text is made of: each must carry the place it
// came from, and a selection must be wrapped in "select(...)" exactly once.
TEST(MathText, SelectionIsMarkedInThePieces) {
    kittest::Toolkit kit;
    CLinearMathObject leaf = Leaf("abcd");
    LinearMathObject* l = leaf.Get();
    CursorSelection inner(leaf, 1, 3);
    RecordingStream marked;
    leaf->ConvertToText(marked, &inner);
    EXPECT_EQ(marked.pieces, (std::vector<Piece>{{"a", l, 0, true},
                                                 {"select(", l, 0, false},
                                                 {"bc", l, 1, true},
                                                 {")", l, 0, false},
                                                 {"d", l, 3, true}}));
    EXPECT_EQ(Bytes(leaf->ConvertToText(&inner)), "aselect(bc)d");

    CursorSelection empty(leaf, 2, 2);
    EXPECT_EQ(Bytes(leaf->ConvertToText(&empty)), "abcd");
    CursorSelection whole(leaf, 0, 4);
    EXPECT_EQ(Bytes(leaf->ConvertToText(&whole)), "select(abcd)");

    // Whole members of a row are marked once, at the row.
    CLinearMathObject box = Box();
    CLinearMathObject row = RowOf({Leaf("xy"), box, BoldLeaf("z")});
    CursorSelection members(row, 1, 4);
    EXPECT_EQ(Bytes(row->ConvertToText(&members)), "xselect(yFz)");
    CursorSelection deep(leaf, 0, 1);
    EXPECT_EQ(Bytes(row->ConvertToText(&deep)), "xyFz");
    EXPECT_EQ(Bytes(row->ConvertToText()), "xyFz");
}

// Guards mapping a CAS error position back into the tree, counting
// characters or bytes.
TEST(MathText, TextIndexMapsToACursorLocation) {
    kittest::Toolkit kit;
    CLinearMathObject first = Leaf("ab");
    CLinearMathObject box = Box();
    CLinearMathObject last = Leaf("\xEC\x41" "cd");
    static_cast<StringMathObject*>(last.Get())->SetFont(MathFontOfRole(BoldTextFontRole));
    CLinearMathObject row = RowOf({first, box, last});
    const struct {
        short index;
        bool bytes;
        LinearMathObject* object;
        short at;
    } cases[] = {
        {0, false, first.Get(), 0}, {1, false, first.Get(), 1}, {2, false, box.Get(), 0},
        {3, false, last.Get(), 0},  {4, false, last.Get(), 1},  {5, false, last.Get(), 2},
        // In bytes the two-byte character takes two positions.
        {3, true, last.Get(), 0},   {5, true, last.Get(), 1},   {6, true, last.Get(), 2},
        {6, false, row.Get(), 6},   {99, true, row.Get(), 6},
    };
    for (const auto& c : cases) {
        const CursorLocation at = row->TextIndexToCursorLocation(c.index, c.bytes);
        EXPECT_EQ(at.m_object.Get(), c.object) << c.index << (c.bytes ? " bytes" : "");
        EXPECT_EQ(at.m_index, c.at) << c.index << (c.bytes ? " bytes" : "");
    }
}

// Guards taking back provisional pieces: the string loses exactly their
// characters, and a target found in a taken-back piece is found again later.
TEST(MathText, RewindTakesBackThePiece) {
    kittest::Toolkit kit;
    MathTextStringStream text;
    CursorLocation nowhere;
    text.Write(nowhere, "ab");
    text.Write(nowhere, "\xEC\x41z");
    text.Rewind("12");
    EXPECT_EQ(Bytes(text.Text()), "ab");
    text.Rewind("longer than it");
    EXPECT_EQ(Bytes(text.Text()), "");

    CLinearMathObject a = Leaf("abc");
    CLinearMathObject b = Leaf("xyz");
    MathTextIndexStream index(4, false);
    index.WriteFlat(CursorLocation(a, 0), "abc");
    index.Write(CursorLocation(b, 1), "(()");
    EXPECT_EQ(index.m_location, CursorLocation(b, 1));
    index.Rewind("(()");
    EXPECT_FALSE(index.Found());
    EXPECT_EQ(index.m_position, 3);
    index.WriteFlat(CursorLocation(b, 0), "xyz");
    EXPECT_EQ(index.m_location, CursorLocation(b, 1));
}

// Guards the texts a caller gets whole: an empty entry reads as 0, and RTF
// output encloses bold stretches in the two format codes.
TEST(MathText, WholeTextsAndRtf) {
    kittest::Toolkit kit;
    EXPECT_EQ(Bytes(RowOf({})->ConvertToTextNullBecomesZero()), "0");
    EXPECT_EQ(Bytes(Leaf("x")->ConvertToTextNullBecomesZero()), "x");
    EXPECT_EQ(Bytes(BoldLeaf("ab")->ConvertToRTF()), "\xEF\x01" "ab\xEF\x02");
    EXPECT_EQ(Bytes(Leaf("ab")->ConvertToRTF()), "ab");
    CLinearMathObject row = RowOf({Leaf("a"), BoldLeaf("b"), Box(), Leaf("c")});
    EXPECT_EQ(Bytes(row->ConvertToRTF()), "a\xEF\x01" "b\xEF\x02" "Fc");
}

} // namespace text_output_tests
