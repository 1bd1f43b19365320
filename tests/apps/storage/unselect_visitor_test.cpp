// The unselecting walk over document lines: the lines a drag covers lose
// their selection, the ones outside keep it.
#include <gtest/gtest.h>

#include <vector>

#include "apps/storage/UnSelectVisitor.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitTestSupport.h"

namespace unselect_visitor_tests {

TEST(UnSelectVisitor, ClearsOnlyTheCoveredLines) {
    kittest::Toolkit kit;
    auto* parent = new kittest::Recorder(KitRect(0, 0, 319, 300));
    parent->status |= KitThing::StatusVisible;
    kit.pm->Add(parent, 0);
    std::vector<KitThing*> lines;
    for (int i = 0; i < 4; ++i) {
        // Rows are 30 apart and include their bottom pixel, so they touch without overlapping: i =
        // 1 gives 40 to 69, i = 2 gives 70 to 99.
        KitRect r(10, static_cast<short>(10 + 30 * i), 250, static_cast<short>(10 + 30 * i + 29));
        auto* w = new MathWindowQD(r, false, static_cast<unsigned short>(7 + i), false, MathWindowSingleLine, 0x7800,
                                   0x7800, 0, 0, 0);
        parent->AddToEnd(w, 0);
        w->SetMathObject(QDString("abcdefgh"), false);
        // Every line starts selected, otherwise a cleared line could not be told from one never
        // selected.
        w->SelectAll();
        lines.push_back(w);
    }
    // Centre points keep the drag's ends off the shared row borders; a rectangle from 40 to 69
    // gives y = 54.
    const auto mid = [&](int i) {
        const KitRect& r = lines[static_cast<size_t>(i)]->fullRect;
        return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
    };
    // Dragged upwards over the second and third line.
    UnSelectVisitor v(mid(2), mid(1));
    v.Walk(lines.data(), 4);
    // The downcast holds because the loop above stored only MathWindowQD objects.
    const auto selected = [&](int i) { return static_cast<MathWindowQD*>(lines[static_cast<size_t>(i)])->hasSelection != 0; };
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    EXPECT_FALSE(selected(2));
    EXPECT_TRUE(selected(3));
}

} // namespace unselect_visitor_tests
