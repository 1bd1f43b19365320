#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDListBox.h"
#include "toolkit/kit/KitSignal.h"

namespace listbox_tests {

using widgettest::KeyMessage;
using widgettest::WidgetKit;

// Thirty lines "Line 0" .. "Line 29" and a null end.
const char* const* ThirtyLines() {
    static std::vector<std::string> texts;
    static std::vector<const char*> items;
    if (items.empty()) {
        for (int i = 0; i < 30; ++i) texts.push_back("Line " + std::to_string(i));
        for (const std::string& t : texts) items.push_back(t.c_str());
        items.push_back(nullptr);
    }
    return items.data();
}

constexpr unsigned short kId = 12;
constexpr unsigned short kChosen = SignalType(kId);
constexpr unsigned short kThin = KitThing::BorderThin;

struct ListKit : WidgetKit {
    // Ten whole lines from y 51 (client 21-218 x 51-238 before the bar).
    QDListBox* Make(const char* const* items, unsigned short style = 0x8000 | kThin) {
        QDListBoxConstantContents source(items);
        auto* list = new QDListBox(KitRect(20, 50, 219, 239), &source, kId, style);
        frame->Add(list, 1);
        Drain();
        return list;
    }
    void LineClick(QDListBox* list, int line) { Click(60, list->clientRect.top + 18 * line + 9); }
    void KeyTo(KitThing* t, unsigned short key) {
        KitMessage m = KeyMessage(key);
        m.target = t;
        Run({m});
    }
    int Chosen() {
        int n = 0;
        for (const widgettest::Seen& s : frame->seen) n += s.type == kChosen;
        frame->seen.clear();
        return n;
    }
    bool Inverted(QDListBox* list, int row) { return At(list->clientRect.left + 60, list->clientRect.top + 18 * row + 8) == 0x569F; }
};

// Guards the source: indices outside the array read nothing, the list keeps
// its own copy, and an empty source marks nothing.
TEST(QDListBox, ContentsAreReadOnlyWithinTheirLength) {
    QDListBoxConstantContents source(ThirtyLines());
    EXPECT_EQ(source.GetTotalItems(), 30);
    EXPECT_STREQ(source.GetItemAt(29), "Line 29");
    EXPECT_EQ(source.GetItemAt(30), nullptr);
    EXPECT_EQ(source.GetItemAt(-1), nullptr);
    QDListBoxContents* copy = source.Clone();
    EXPECT_STREQ(copy->GetItemAt(3), "Line 3");
    delete copy;
    QDListBoxConstantContents none(nullptr);
    EXPECT_EQ(none.GetTotalItems(), 0);
    EXPECT_EQ(none.GetItemAt(0), nullptr);

    ListKit kit;
    const char* const empty[] = {nullptr};
    QDListBox* list = kit.Make(empty);
    kit.LineClick(list, 2);
    EXPECT_EQ(list->markedLine, -1);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
    KitScrollInfo info;
    list->GetVScrollInfo(&info);
    EXPECT_EQ(info.maximum, 1);
    EXPECT_EQ(list->vScroll, nullptr);
}

// Guards the mark and the view: keys move the mark within the list and
// scroll it into view, a top line never leaves lines unused, Enter and a
// release signal the parent.
TEST(QDListBox, KeysAndPenMoveTheMark) {
    ListKit kit;
    QDListBox* list = kit.Make(ThirtyLines());
    EXPECT_EQ(list->type, 154);
    EXPECT_EQ(list->visibleLines, 10);
    ASSERT_NE(list->vScroll, nullptr);
    EXPECT_EQ(list->clientRect.right, 218 - 25);
    EXPECT_EQ(list->markedLine, -1);

    kit.LineClick(list, 3);
    EXPECT_EQ(list->markedLine, 3);
    EXPECT_STREQ(list->GetSelectedItem(), "Line 3");
    EXPECT_EQ(kit.Chosen(), 1);
    kit.Click(60, list->clientRect.top + 18);
    EXPECT_EQ(list->markedLine, 0);
    kit.Chosen();

    struct Case {
        short top, marked;
        unsigned short key;
        short wantMarked, wantTop;
    };
    const std::vector<Case> cases = {
        {0, 0, 606, 0, 0},    {0, 0, 607, 1, 0},     {0, 9, 607, 10, 1},  {16, 25, 605, 29, 20},
        {20, 29, 604, 19, 19}, {20, 29, 607, 29, 20}, {5, 5, 606, 4, 4},   {0, 3, 605, 13, 4},
    };
    for (const Case& c : cases) {
        list->SetTopLine(c.top);
        list->markedLine = c.marked;
        kit.KeyTo(list, c.key);
        EXPECT_EQ(list->markedLine, c.wantMarked) << c.top << " " << c.marked << " " << c.key;
        EXPECT_EQ(list->topLine, c.wantTop) << c.top << " " << c.marked << " " << c.key;
        EXPECT_EQ(list->vScroll->info.current, list->topLine);
    }
    kit.KeyTo(list, 13);
    EXPECT_EQ(kit.Chosen(), 1);

    list->SetTopLine(50);
    EXPECT_EQ(list->topLine, 20);
    // Static: the list keeps pointing at the items until the kit goes.
    static const char* const three[] = {"a", "b", "c", nullptr};
    QDListBoxConstantContents few(three);
    list->SetContents(few);
    EXPECT_EQ(list->markedLine, 2);
    list->SetTopLine(2);
    EXPECT_EQ(list->topLine, 0);
    EXPECT_EQ(list->vScroll, nullptr);
}

// Guards two-click mode: the first release on a line only marks it.
TEST(QDListBox, TwoClickMode) {
    ListKit kit;
    QDListBox* list = kit.Make(ThirtyLines());
    list->listFlags = QDListBox::TwoClickMode;
    struct Step {
        int line;
        int signals;
    };
    for (const Step& s : std::vector<Step>{{2, 0}, {2, 1}, {4, 0}, {2, 0}, {2, 1}}) {
        kit.LineClick(list, s.line);
        EXPECT_EQ(list->markedLine, s.line);
        EXPECT_EQ(kit.Chosen(), s.signals) << s.line;
    }
}

// Guards scrolling: the bar's arrows move the top line by one; LineUp and
// LineDown stop at the ends.
TEST(QDListBox, ScrollBarMovesTheTopLine) {
    ListKit kit;
    QDListBox* list = kit.Make(ThirtyLines());
    kit.ClickAt(list->vScroll->secondArrow);
    EXPECT_EQ(list->topLine, 1);
    EXPECT_TRUE(list->LineUp());
    EXPECT_EQ(list->topLine, 0);
    EXPECT_FALSE(list->LineUp());
    int downs = 0;
    while (list->LineDown()) ++downs;
    EXPECT_EQ(downs, 20);
    EXPECT_EQ(list->topLine, 20);
    kit.Paint(list);
    EXPECT_GT(kit.Count(KitRect(25, 51, 190, 68), 0x0000), 0);
}

// Guards the look: the sunken frame, and the marked line's inverted row
// only while a focusable list has the focus (a list that takes no focus
// always shows it).
TEST(QDListBox, MarkedLineLookFollowsTheFocus) {
    ListKit kit;
    QDListBox* list = kit.Make(ThirtyLines());
    auto* other = new kittest::Recorder(KitRect(250, 400, 300, 420));
    kit.frame->Add(other, 1);
    kit.Drain();
    kit.LineClick(list, 1);
    kit.Paint(list);
    EXPECT_TRUE(kit.Inverted(list, 1));
    EXPECT_FALSE(kit.Inverted(list, 0));
    EXPECT_EQ(kit.At(20, 50), 0x8410);
    EXPECT_EQ(kit.At(100, 51), 0xEF3D);
    EXPECT_EQ(kit.At(100, 53), 0xF7BE);
    EXPECT_EQ(kit.At(21, 150), 0xDEFB);
    EXPECT_EQ(kit.At(100, 238), 0xEF3D);
    kit.ClickAt(other);
    kit.Paint(list);
    EXPECT_FALSE(kit.Inverted(list, 1));

    QDListBox* plain = kit.Make(ThirtyLines(), kThin);
    EXPECT_FALSE(plain->status & KitThing::StatusAcceptsFocus);
    EXPECT_EQ(plain->markedLine, 0);
    kit.Paint(plain);
    EXPECT_TRUE(kit.Inverted(plain, 0));
}

// Guards alignment: right-aligned lines end at the client's right edge,
// left-aligned ones start 4 pixels in.
TEST(QDListBox, Alignment) {
    const char* const one[] = {"Wide text", nullptr};
    struct Case {
        unsigned short style;
        bool nearLeft, nearRight;
    };
    for (const Case& c : std::vector<Case>{{kThin, true, false}, {kThin | 0x20, false, true}, {kThin | 0x80, false, false}}) {
        ListKit kit;
        QDListBox* list = kit.Make(one, c.style);
        kit.Paint(list);
        const KitRect& cr = list->clientRect;
        EXPECT_EQ(kit.Count(KitRect((short)(cr.left + 4), cr.top, (short)(cr.left + 12), (short)(cr.top + 17)), 0) > 0,
                  c.nearLeft)
            << c.style;
        EXPECT_EQ(kit.Count(KitRect((short)(cr.right - 8), cr.top, cr.right, (short)(cr.top + 17)), 0) > 0, c.nearRight)
            << c.style;
        EXPECT_EQ(kit.Count(KitRect(cr.left, cr.top, (short)(cr.left + 3), (short)(cr.top + 17)), 0), 0);
    }
}

// Guards the combo box's list: no frame, grey shadowed text.
TEST(QDListBox, BorderlessComboList) {
    ListKit kit;
    QDListBoxConstantContents source(ThirtyLines());
    auto* list = new QDSoftKeyComboListBox(KitRect(20, 300, 219, 399), &source, 1001, 0x8048);
    kit.frame->Add(list, 1);
    kit.Drain();
    EXPECT_EQ(list->clientRect.left, 20);
    EXPECT_EQ(list->clientRect.top, 300);
    ASSERT_NE(list->vScroll, nullptr);
    EXPECT_EQ(list->clientRect.right, 219 - 25);
    kit.Paint(list);
    EXPECT_EQ(kit.At(20, 300), 0xFFFF);
    EXPECT_GT(kit.Count(KitRect(20, 318, 190, 335), 0x5ACB), 0);
    EXPECT_GT(kit.Count(KitRect(20, 318, 190, 335), 0xE71C), 0);
}

} // namespace listbox_tests
