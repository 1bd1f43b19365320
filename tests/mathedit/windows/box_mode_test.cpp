#include <gtest/gtest.h>

#include "mathedit/DivideMathObject.h"
#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/BoxMode.h"
#include "toolkit/kit/KitInputCursor.h"

namespace box_mode_tests {

using mathtest::AsLeaf;
using mathtest::Leaf;
using mathtest::RowOf;

// A row "a", (num / den), "" whose texts all start in mode start.
struct Tree {
    explicit Tree(unsigned char start) {
        num = Leaf("");
        den = Leaf("x");
        first = Leaf("a");
        last = Leaf("");
        row = RowOf({first, CLinearMathObject(new DivideMathObject(num, den)), last});
        for (auto* t : {&num, &den, &first, &last})
            AsLeaf(*t)->SetEmptyStyle(start);
    }
    std::string modes() const {
        std::string out;
        for (auto* t : {&first, &last, &num, &den})
            out += static_cast<char>('0' + AsLeaf(*t)->EmptyStyle());
        return out;
    }
    CLinearMathObject num, den, first, last, row;
};

// Guards how far each mode reaches: through sequences only unless all
// levels are asked or the mode is 2; mode 1 over all levels keeps the
// boxes inside two-dimensional objects.
TEST(BoxMode, ReachOfEachMode) {
    const struct { unsigned char start; int mode; bool all; const char* after; } cases[] = {
        {1, 0, false, "0011"}, // the fraction's texts keep what they had
        {0, 1, false, "1100"}, {0, 2, false, "2222"}, {0, 2, true, "2222"},
        {2, 1, true, "1100"},  {2, 0, true, "0000"},
    };
    for (const auto& c : cases) {
        Tree t(c.start);
        SetBoxMode(t.row, c.mode, c.all);
        EXPECT_EQ(t.modes(), c.after) << int(c.start) << " " << c.mode << " " << c.all;
    }
    CLinearMathObject text = Leaf("");
    SetBoxMode(text, 2, false);
    EXPECT_EQ(AsLeaf(text)->EmptyStyle(), 2);
    CLinearMathObject none;
    SetBoxMode(none, 2, true); // the null object is left alone
    if (CLinearMathObject::NullObject()) {
        EXPECT_EQ(CLinearMathObject::NullObject()->EmptyStyle(), 0);
    }
}

// Guards the width of an empty text by mode: read-only (2) takes no room,
// mode 1 keeps the placeholder's room.
TEST(BoxMode, EmptyTextWidthByMode) {
    mathtest::MathScreen s;
    int widths[3] = {};
    for (int mode = 0; mode < 3; ++mode) {
        CLinearMathObject text = Leaf("");
        SetBoxMode(text, mode, false);
        s.Layout(text);
        widths[mode] = text->m_boundingBox.right - text->m_boundingBox.left;
    }
    EXPECT_GT(widths[0], 0);
    EXPECT_EQ(widths[1], widths[0]);
    EXPECT_EQ(widths[2], 0);
}

// Guards the shared caret's lifetime: it lives while any math window's
// registration does and goes with the last.
TEST(BoxMode, CaretLivesWithTheLastUser) {
    kittest::Toolkit kit;
    auto* first = new SingleKitTextInputCursor;
    auto* second = new SingleKitTextInputCursor;
    KitTextInputCursor::Instance();
    delete first;
    EXPECT_TRUE(KitTextInputCursor::CursorExists());
    delete second;
    EXPECT_FALSE(KitTextInputCursor::CursorExists());
}

} // namespace box_mode_tests
