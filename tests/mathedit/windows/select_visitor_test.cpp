#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathedit/windows/SelectVisitor.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitTestSupport.h"

namespace select_visitor_tests {

// Five one-line math windows of 30 rows each, stacked from y = 10, each
// holding "abcdefgh".
struct Lines {
    Lines() {
        parent = new kittest::Recorder(KitRect(0, 0, 319, 300));
        parent->status |= KitThing::StatusVisible;
        kit.pm->Add(parent, 0);
        for (int i = 0; i < 5; ++i) {
            KitRect r(10, static_cast<short>(10 + 30 * i), 250, static_cast<short>(10 + 30 * i + 29));
            auto* w = new MathWindowQD(r, false, static_cast<unsigned short>(7 + i), false, MathWindowSingleLine,
                                       0x7800, 0x7800, 0, 0, 0);
            parent->AddToEnd(w, 0);
            w->SetMathObject(QDString("abcdefgh"), false);
            lines.push_back(w);
        }
    }
    int IndexOf(MathWindowQD* w) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == w)
                return static_cast<int>(i) + 1;
        return 0;
    }
    KitPoint Mid(int line) const {
        const KitRect& r = lines[static_cast<size_t>(line - 1)]->fullRect;
        return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
    }
    kittest::Toolkit kit;
    kittest::Recorder* parent = nullptr;
    std::vector<MathWindowQD*> lines;
};

// Records the order of the three actions by line number.
class Recording : public SelectVisitor {
public:
    Recording(const Lines& l, KitPoint a, KitPoint b) : SelectVisitor(a, b), lines(l) {}
    void ActionBefore(MathWindowQD* w) override { calls.push_back("before " + std::to_string(lines.IndexOf(w))); }
    void Action(MathWindowQD* w) override { calls.push_back("act " + std::to_string(lines.IndexOf(w))); }
    void ActionAfter(MathWindowQD* w) override { calls.push_back("after " + std::to_string(lines.IndexOf(w))); }
    const Lines& lines;
    std::vector<std::string> calls;
};

// The walk sorts the lines above, in and below the range, whichever end
// the drag started from; it stops at the first line below.
TEST(SelectVisitor, ActionsComeInLineOrder) {
    Lines l;
    const KitPoint below(100, 290);
    const struct {
        KitPoint a, b;
        std::vector<std::string> calls;
        int visited;
        bool single;
    } cases[] = {
        {l.Mid(2), l.Mid(4), {"before 1", "act 2", "act 3", "act 4", "after 5"}, 5, false},
        {l.Mid(4), l.Mid(2), {"before 1", "act 2", "act 3", "act 4", "after 5"}, 5, false},
        {l.Mid(3), KitPoint(200, l.Mid(3).y), {"before 2", "act 3", "after 4"}, 4, true},
        {l.Mid(1), KitPoint(40, l.Mid(1).y), {"act 1", "after 2"}, 2, true},
        {l.Mid(4), below, {"before 3", "act 4", "act 5"}, 5, false},
    };
    for (const auto& c : cases) {
        Recording v(l, c.a, c.b);
        std::vector<KitThing*> things(l.lines.begin(), l.lines.end());
        EXPECT_EQ(v.Walk(things.data(), 5), c.visited);
        EXPECT_EQ(v.calls, c.calls);
        EXPECT_EQ(v.singleLine, c.single);
    }
}

// The range finder gives the first and last line in it and acts on none.
TEST(SelectRangeVisitor, FindsTheEnds) {
    Lines l;
    SelectRangeVisitor v(l.Mid(4), l.Mid(2));
    std::vector<KitThing*> things(l.lines.begin(), l.lines.end());
    v.Walk(things.data(), 5);
    EXPECT_EQ(v.FirstLine(), l.lines[1]);
    EXPECT_EQ(v.LastLine(), l.lines[3]);
    for (MathWindowQD* w : l.lines)
        EXPECT_EQ(w->hasSelection, 0);
}

// The base selects: the middle line whole, the first line from the start
// point to its end, the last from its beginning to the end point; the lines
// outside keep no selection. Two ends on one cursor place clear it.
TEST(SelectVisitor, SelectsTheCoveredText) {
    Lines l;
    // Points inside the text, about three letters in.
    const short x = static_cast<short>(l.lines[0]->clientRect.left + 24);
    SelectVisitor v(KitPoint(x, l.Mid(2).y), KitPoint(x, l.Mid(4).y));
    std::vector<KitThing*> things(l.lines.begin(), l.lines.end());
    v.Walk(things.data(), 5);
    EXPECT_TRUE(l.lines[2]->IsSelectAll());
    const std::string first = l.lines[1]->GetRawText(true).Text();
    const std::string last = l.lines[3]->GetRawText(true).Text();
    EXPECT_EQ(first, "defgh");
    EXPECT_EQ(last, "abc");
    EXPECT_EQ(l.lines[0]->hasSelection, 0);
    EXPECT_EQ(l.lines[4]->hasSelection, 0);

    SelectVisitor same(l.Mid(3), l.Mid(3));
    same.Action(l.lines[2]);
    EXPECT_EQ(l.lines[2]->hasSelection, 0);
}

} // namespace select_visitor_tests
